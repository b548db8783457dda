/*
 * Moves the personal busts and the element bank between the working state and one fixed record,
 * which is what the disk file holds. A load fills the record and then applies it; a save packs the
 * busts and the elements into the record and then writes it. Applying and packing mirror each
 * other, so a change to how a value is stored has to be made on both sides. The inner save step
 * only returns success or failure, and the public save functions built on it show the warning.
 */
#include "texts/texts_state.h"
#include "bust/personal_bank.h"

#include <QDir>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "bust/bust_measures.h"
#include "canvas/figure_model.h"
#include "elements/element_bank.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace talven {

namespace {

QString inCurrentFolder(const QString& fileName) { return QDir::current().filePath(fileName); }

// Row 13 is stored as the value truncated toward zero; a value that is not a
// number or does not fit is stored as 0 or the nearest limit.
std::int32_t storedCurve(float v) {
  // NaN has to be caught first, because it would pass both limit tests and reach the cast.
  if (std::isnan(v)) return 0;
  const double t = std::trunc(static_cast<double>(v));
  // The limits are tested in double, which holds both exactly, and before the cast, since
  // converting an out-of-range value to an integer is undefined. For example -7.9 gives -7 and 3e9
  // gives 2147483647.
  if (t <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (t >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(t);
}

bool saveTo(const QString& fileName) {
  // The names come from the panel's list at the moment of saving, bounded by both the list length
  // and the capacity. Busts and elements are packed anew for each file, so the record matches the
  // working state when it is written.
  PackPersonalBusts([] {
    QStringList names;
    const BustPanel& panel = bustPanel();
    for (int i = 0; i < panel.personalCount() && i < PersonalBustCapacity; ++i) names << panel.personalText(i);
    return names;
  }());
  PackPersonalBankElements();
  return WritePersonalBankRecord(fileName);
}

// The backup copy always goes to "old_buste_person.bin": PersonalBankFileName
// only names the file a restore read, which must stay the history point it is.
QString backupFileName() { return QLatin1String(PersonalBankBackupFile); }

bool saveReported(const QString& fileName) {
  const bool ok = saveTo(fileName);
  if (!ok) ReportPersonalBankNotSaved();
  return ok;
}

}  // namespace

plat::ReadStatus LoadPersonalBank() {
  const plat::ReadStatus status = plat::readRecord(inCurrentFolder(QLatin1String(PersonalBankFile)), PersonalBankRecord);
  // Only Missing and Error count as an empty record; with another status the element part is read
  // from the record as it stands.
  ApplyPersonalBankRecord(status == plat::ReadStatus::Missing || status == plat::ReadStatus::Error);
  return status;
}

plat::ReadStatus LoadPersonalBankCopy(const QString& fileName) {
  // The name is checked before it is joined to the folder, so a rejected name never reaches the
  // file system.
  if (!plat::isSafeName(fileName)) return plat::ReadStatus::Missing;
  // Read aside first: a file that cannot be read leaves everything as it was.
  auto image = std::make_unique<TPersonalBankFile>();
  const plat::ReadStatus status = plat::readRecord(inCurrentFolder(fileName), *image);
  if (status == plat::ReadStatus::Missing || status == plat::ReadStatus::Error) return status;
  // From here on the restore replaces the shared record, and the working state follows from it
  // just as at start-up.
  std::memcpy(&PersonalBankRecord, image.get(), sizeof PersonalBankRecord);
  ApplyPersonalBankRecord();
  return status;
}

void ApplyPersonalBankRecord(bool zeroRecord) {
  const TPersonalBankFile& r = PersonalBankRecord;
  for (int k = 0; k < PersonalBustValues; ++k)
    for (int i = 0; i < PersonalBustCapacity; ++i) {
      // The curve row is read as a signed integer and the other rows as float bits. A stored
      // 0xFFFFFFF9 is -7 in the curve row, but the same bits taken as a float would be NaN.
      float v = k == PersonalBustCurveValue ? static_cast<float>(static_cast<std::int32_t>(r.BustValue[k][i]))
                                            : std::bit_cast<float>(r.BustValue[k][i]);
      PersonalBustValue[k][i] = std::isfinite(v) ? v : 0.0f;
    }
  for (int i = 0; i < PersonalBustCapacity; ++i) {
    std::memcpy(PersonalBustName[i], r.BustName[i], PersonalBustNameSize - 1);
    PersonalBustName[i][PersonalBustNameSize - 1] = 0;  // at most 29 characters
  }
  // The count is clamped because it comes from the file and must not exceed the size of the
  // arrays.
  PersonalBustCount = plat::clampTo(r.BustCount, 0, PersonalBustCapacity);
  if (zeroRecord) {
    ClearElementBank();
    LoadBankElementCount(0);
  } else {
    ApplyPersonalBankElements();
  }
}

void PackPersonalBankElements() {
  TPersonalBankFile& r = PersonalBankRecord;
  // This is a raw copy of sizeof r.Elements bytes, so ElementBank must keep the same layout as the
  // record's element part.
  std::memcpy(&r.Elements, &ElementBank, sizeof r.Elements);
  r.ElementCount = CountAllBankElements();
  r.FormatMarker = 5;
}

void ApplyPersonalBankElements() {
  LoadElementBank(PersonalBankRecord.Elements);
  LoadBankElementCount(PersonalBankRecord.ElementCount);
}

void PackPersonalBusts(const QStringList& names) {
  TPersonalBankFile& r = PersonalBankRecord;
  for (int k = 0; k < PersonalBustValues; ++k)
    for (int i = 0; i < PersonalBustCapacity; ++i) {
      const float v = PersonalBustValue[k][i];
      // The cast to unsigned keeps the bit pattern of a negative curve: -7 is stored as
      // 0xFFFFFFF9, which ApplyPersonalBankRecord turns back into -7.
      r.BustValue[k][i] = k == PersonalBustCurveValue ? static_cast<std::uint32_t>(storedCurve(v))
                                                      : std::bit_cast<std::uint32_t>(v);
    }
  // The stored count follows the list of names, not PersonalBustCount: three names give a count of
  // 3, even though the value slots were written for the full capacity.
  const int count = std::min(static_cast<int>(names.size()), PersonalBustCapacity);
  for (int i = 0; i < count; ++i) plat::putField(r.BustName[i], names[i]);
  r.BustCount = count;
  r.FormatMarker = 5;
}

bool WritePersonalBankRecord(const QString& fileName, QString* error) {
  return plat::writeRecord(inCurrentFolder(fileName), PersonalBankRecord, error);
}

void ReportPersonalBankNotSaved() {
  plat::inform(plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
               plat::localText({"La banque personnelle n'a pas pu être enregistrée.",
                                "The personal bank could not be saved."},
                               LanguageIndex),
               plat::Icon::Warning);
}

QString PersonalBankCopyName() {
  // Day and month are not padded with zeros, and the name holds no time, so a second save on the
  // same day goes to the same file name.
  const QDate d = plat::today();
  return QStringLiteral("%1-%2-%3").arg(d.day()).arg(d.month()).arg(d.year());
}

bool SavePersonalBank() { return saveReported(QLatin1String(PersonalBankFile)); }
bool SavePersonalBankCopy() { return saveReported(PersonalBankCopyName() + QStringLiteral(".bin")); }
bool SavePersonalBankBackup() { return saveReported(backupFileName()); }

bool SavePersonalBankFiles() {
  bool ok = saveTo(QLatin1String(PersonalBankFile));
  // saveTo stands to the left of && so that it still runs after an earlier failure; the other way
  // round, one failed file would skip the remaining ones.
  ok = saveTo(PersonalBankCopyName() + QStringLiteral(".bin")) && ok;
  ok = saveTo(backupFileName()) && ok;
  if (!ok) ReportPersonalBankNotSaved();
  return ok;
}

BankRestoreOutcome RestoreBankFile(const QString& fileName) {
  const plat::ReadStatus status = LoadPersonalBankCopy(fileName);
  if (status == plat::ReadStatus::Missing || status == plat::ReadStatus::Error) return BankRestoreOutcome::Unreadable;
  return BankRestoreOutcome::Restored;
}

}  // namespace talven
