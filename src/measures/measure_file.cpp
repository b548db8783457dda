/*
 * Moves the measurement table between memory and disk and keeps the list of table files in
 * Historique. A name becomes a path through MeasurementFilePath, the record passes through a
 * zeroed local image, and CopyMeasurementFields carries the fields across, so a failed read leaves
 * the target table alone. The listing depends on the current folder: ListMeasurementFileEntries
 * enters Historique, and ListMeasurementFiles lists whatever folder is current and then goes back
 * to WorkspaceFolder.
 */
#include "measures/measure_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "canvas/figure_model.h"
#include "program/program_state.h"
#include "program/state_reset.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "measures/measure_messages.h"
#include "measures/measure_table_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"

namespace talven {

namespace {

// The shared N makes the compiler refuse fields of different widths. `to` is cleared before `from`
// is read, so the two must not be the same array. Stopping at N - 1 leaves the last byte 0 even
// when `from` has no terminator.
template <std::size_t N>
void copyField(const char (&from)[N], char (&to)[N]) {
  std::memset(to, 0, N);
  const std::size_t n = strnlen(from, N - 1);
  std::memcpy(to, from, n);
}

QString tableName() { return plat::getField(MeasurementFileName); }

}  // namespace

void CopyMeasurementFields(const TMeasurementFile& from, TMeasurementFile& to) {
  for (int r = 0; r < MeasureRows; ++r) {
    copyField(from.BaseCalculation[r], to.BaseCalculation[r]);
    copyField(from.MeasureName[r], to.MeasureName[r]);
    for (int k = 0; k < MeasureSizes; ++k) copyField(from.SizeValue[k][r], to.SizeValue[k][r]);
  }
  copyField(from.ComplementaryCalculation, to.ComplementaryCalculation);
}

QString HistoryFolderPath() { return WorkspaceFolder + QStringLiteral("/Historique"); }

QString MeasureFilePart(const QString& name) {
  // The later of the two separators wins, so mixed paths work: in C:\a/b.txt they stand at 2 and
  // 4, and the text from 5 on, b.txt, is returned. A name that ends in a separator gives an empty
  // part.
  const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
  return cut < 0 ? name : name.mid(cut + 1);
}

QString MeasurementFilePath(const QString& name) {
  // The match is on the exact text, so a chosen path must be remembered in the same spelling that
  // is later stored as the table's name; otherwise it is reduced to its file part and looked up in
  // Historique.
  if (!name.isEmpty() && ChosenMeasureSavePaths.contains(name)) return name;
  const QString part = MeasureFilePart(name);
  if (!plat::isSafeName(part)) return QString();
  return HistoryFolderPath() + QLatin1Char('/') + part;
}

void RememberChosenSavePath(const QString& path) {
  if (!path.isEmpty() && !ChosenMeasureSavePaths.contains(path)) ChosenMeasureSavePaths.append(path);
}

bool HasMeasurementFile(int minChars) {
  return int(strnlen(MeasurementFileName, sizeof MeasurementFileName)) >= minChars;
}

int MeasureFileTypeFromName(const QString& name, int current) {
  static const char* const kFamilies[] = {"fem", "fil", "hom", "gar", "per"};
  int type = current;
  // The last match in the order of kFamilies counts, not the last in the name: both fem_per.txt
  // and per_fem.txt give 5. The search is case-sensitive, so FEM matches nothing.
  for (int i = 0; i < 5; ++i)
    if (name.contains(QLatin1String(kFamilies[i]))) type = i + 1;
  return type;
}

QString MeasureFamilySuffix(int family) {
  static const char* const kSuffixes[] = {"_fem.txt", "_fil.txt", "_hom.txt", "_gar.txt", "_per.txt"};
  return QLatin1String(family >= 1 && family <= 5 ? kSuffixes[family - 1] : kSuffixes[4]);
}

QString SuffixedMeasureFileName(const QString& chosen, int family) {
  // QString::left returns the whole string for a negative count, so the clamp matters for names
  // under four characters: "abc" with family 5 gives "_per.txt", not "abc_per.txt".
  return chosen.left(std::max<qsizetype>(0, chosen.size() - 4)) + MeasureFamilySuffix(family);
}

QString ReloadMeasureFileName(const QString& name) {
  return name.size() < 8 ? QStringLiteral("mesure.txt") : name;
}

bool ReadMeasurementFileInto(const QString& name, TMeasurementFile& table) {
  const QString path = MeasurementFilePath(name);
  TMeasurementFile image{};
  // An empty path, meaning a refused name, is treated like a failed read, so the user hears of
  // both in the same way. Other statuses go on to the copy, which also ends each field with a zero
  // whatever the file holds.
  const plat::ReadStatus status =
      path.isEmpty() ? plat::ReadStatus::Error : plat::readRecord(path, image);
  if (status == plat::ReadStatus::Error) {
    plat::inform(VardelisTitle(),
                 plat::localText({"Le fichier de mesure n'a pas pu être lu : ",
                                  "The measurement file could not be read: "},
                                 LanguageIndex) +
                     name);
    return false;
  }
  CopyMeasurementFields(image, table);
  return true;
}

bool LoadMeasurementFile() {
  if (!HasMeasurementFile(MeasureFileMinChars)) return false;
  return ReadMeasurementFileInto(tableName(), MeasurementTable);
}

bool SaveMeasurementFile() {
  const QString name = tableName();
  // An empty name fails without a message, unlike the failures below; a caller that wants the user
  // told must check the name first, as WriteBackMeasurementTable does.
  if (name.isEmpty()) return false;
  const QString path = MeasurementFilePath(name);
  TMeasurementFile image{};
  CopyMeasurementFields(MeasurementTable, image);
  // Historique is created just when the target lies in it; a path chosen elsewhere in the save
  // dialog gets no folder made for it.
  if (path.startsWith(HistoryFolderPath() + QLatin1Char('/'))) plat::makeFolder(HistoryFolderPath());
  if (!path.isEmpty() && plat::writeRecord(path, image)) return true;
  ReportMeasureSaveFailure(name);
  return false;
}

void ReportMeasureSaveFailure(const QString& name) {
  plat::inform(VardelisTitle(),
               plat::localText({"Le fichier de mesure n'a pas pu être enregistré : ",
                                "The measurement file could not be saved: "},
                               LanguageIndex) +
                   name);
}

bool TakeLastChosenMeasureFileName() {
  if (MeasurementFileName[0] == '\0' && !LastChosenMeasureSavePath.isEmpty())
    plat::putField(MeasurementFileName, LastChosenMeasureSavePath);
  return MeasurementFileName[0] != '\0';
}

void ReportNoMeasurementFileOpen() {
  plat::inform(QStringLiteral("Message from Vardelis"), QStringLiteral("No measurement file open !"));
}

QStringList MeasurementFileEntries(const QString& folder, int capacity) {
  QStringList names = plat::listFiles(folder, QStringLiteral("*.txt"));
  if (names.size() > capacity) names = names.mid(0, capacity);
  return names;
}

void ListMeasurementFiles() {
  constexpr int rows = int(sizeof(HistoryFileList) / sizeof(HistoryFileList[0]));
  // The names are taken from the current folder, so the caller must have entered the right one
  // before the call; the last line of this function leaves it again.
  const QStringList names = MeasurementFileEntries(plat::currentFolder(), rows);
  ZeroState(HistoryFileList);
  HistoryFileCount = int(names.size());
  for (int i = 0; i < HistoryFileCount; ++i) plat::putField(HistoryFileList[i], sizeof HistoryFileList[i], names[i]);
  plat::setCurrentFolder(WorkspaceFolder);
}

QStringList ListMeasurementFileEntries() {
  const QString history = HistoryFolderPath();
  plat::makeFolder(history);
  QStringList names;
  if (plat::setCurrentFolder(history)) {
    ListMeasurementFiles();
  } else {
    // Without this reset the names of an earlier listing would be returned as if they were still
    // there.
    ZeroState(HistoryFileList);
    HistoryFileCount = 0;
    plat::setCurrentFolder(WorkspaceFolder);
  }
  constexpr int rows = int(sizeof HistoryFileList / sizeof HistoryFileList[0]);
  const int count = plat::clampTo(HistoryFileCount, 0, rows);
  for (int i = 0; i < count; ++i) {
    const QString name = plat::getField(HistoryFileList[i]);
    if (!name.isEmpty()) names.append(name);
  }
  // The same counter holds the number of table rows in the row code; here it counts files until
  // the next refill sets it again.
  MeasurementRowCount = int(names.size());
  return names;
}

MeasureFileDeletion DeleteMeasurementFile(const QString& name) {
  const plat::Answer answer = plat::ask(
      QStringLiteral(" Message of TALVEN "),
      plat::localText({"Etes vous sure de vouloir supprimer ce fichier mesure ?",
                       "Are you sure you want to delete this measurement file?"},
                      LanguageIndex),
      plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes || name.isEmpty()) return MeasureFileDeletion::Kept;
  // A file that is not deleted keeps its entry, and the user is told.
  auto refused = [&name] {
    plat::inform(QStringLiteral(" Message of TALVEN "),
                 plat::localText({"Le fichier %1 n'a pas pu être supprimé.", "The file %1 could not be deleted."},
                                 LanguageIndex)
                     .arg(name));
    return MeasureFileDeletion::Refused;
  };
  if (!plat::isSafeName(name)) return refused();
  const QString path = HistoryFolderPath() + QLatin1Char('/') + name;
  const QFileInfo info(path);
  // isFile follows a link to its target, so a link to a folder or to a missing target would fail
  // that test; isSymLink catches these.
  if (info.isSymLink() || info.isFile()) {
    // QFile::remove unlinks the name itself: a link goes, its target stays.
    if (!QFile::remove(path)) return refused();
  } else if (info.exists()) {
    return refused();  // a folder or a device: not a table file
  }
  // A name that no longer exists on disk also arrives here: it counts as Deleted, and the refresh
  // drops its entry. The refresh sets MeasurementRowCount to the number of files, so the reset to
  // 0 has to follow it.
  ListMeasurementFileEntries();
  MeasurementRowCount = 0;
  return MeasureFileDeletion::Deleted;
}

}  // namespace talven
