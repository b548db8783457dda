/*
 * Takes an export archive from its typed name to the program that sends it. A name that passes the
 * checks and is kept in the state opens up the staging folder and the ZIP path; both are empty
 * strings until then, and the functions that copy, delete or write test for that before they touch
 * the disk. Files are copied into staging, the checked items are written from there, and
 * sendArchive puts the finished file's name into the request before it starts the sending program.
 */
#include "libs/exchange/export_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

#include "libs/exchange/listings.h"
#include "libs/exchange/records.h"
#include "libs/exchange/shared_texts.h"
#include "libs/exchange/state.h"
#include "libs/zip/zipnames.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/shell.h"

namespace exchange {
namespace {

// The folder of this library's own file.
QString ownFolder() {
  Dl_info info{};
  // dladdr looks up which loaded file contains this function's address and returns 0 when it finds
  // none; the folder is then an empty string.
  if (dladdr(reinterpret_cast<void*>(&ownFolder), &info) == 0 || !info.dli_fname) return {};
  const QString file = QFile::decodeName(info.dli_fname);
  // Linked into a program started by a relative path, the name is relative
  // to a folder that may have changed since.
  if (QFileInfo(file).isRelative()) return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
  return QFileInfo(file).absolutePath();
}

// A file name as a program argument: "./name" when it could pass for an option.
QString asFileArgument(const QString& name) {
  // A name such as "-a.zip" becomes "./-a.zip", which names the same file relative to the folder
  // the program is started in.
  return name.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + name : name;
}

}  // namespace

QString exportYearFolder(const State& s) {
  // The year is read from the clock on each call and is not kept in the state.
  return s.workFolder + QStringLiteral("/Archives_E/") + QString::number(plat::currentYear());
}

bool nameIsAccepted(const State& s) {
  // The flag alone is not enough: the name is checked again here because the staging and archive
  // paths are built from it.
  return s.nameAccepted == 1 && zipio::isSafeArchiveName(s.archiveName);
}

// Callers must test for the empty result before adding a file name, since "/" plus a name would
// otherwise point to the root folder.
QString stagingFolder(const State& s) {
  return nameIsAccepted(s) ? exportYearFolder(s) + QLatin1Char('/') + s.archiveName : QString();
}

QString exportArchivePath(const State& s) {
  return nameIsAccepted(s) ? stagingFolder(s) + QStringLiteral(".zip") : QString();
}

// At 09:05 on the third of February the name starts with "3_2_" and ends with "_9_5". Names are
// only as fine as a minute, so two made within the same minute are equal.
QString newArchiveName(const QDateTime& when) {
  const QDate d = when.date();
  const QTime t = when.time();
  return QStringLiteral("%1_%2_%3_%4_%5").arg(d.day()).arg(d.month()).arg(d.year()).arg(t.hour()).arg(t.minute());
}

QString withoutBlanks(const QString& typed) { return plat::replaceChar(typed, QLatin1Char(' '), QLatin1Char('_')); }

// The first rule that fails decides the message. "Utilisateur" has 11 characters and would pass
// the length test, so it is refused by name; the shortest accepted length is 8.
ArchiveNameCheck checkArchiveNameRules(const QString& name) {
  if (name.isEmpty()) return ArchiveNameCheck::Empty;
  if (name == QLatin1String("Utilisateur")) return ArchiveNameCheck::Reserved;
  if (name.size() <= 7) return ArchiveNameCheck::TooShort;
  if (name.contains(QLatin1Char('-'))) return ArchiveNameCheck::Dash;
  // The name becomes a folder, a file and the request's 260-byte field.
  if (!zipio::isSafeArchiveName(name) || !isValidArchiveName(name)) return ArchiveNameCheck::Unsafe;
  return ArchiveNameCheck::Accepted;
}

// The rules come first, so the name is known to be fit for a path before the disk is asked about
// it. Recalled archives use the rules alone, as their folder may exist.
ArchiveNameCheck checkArchiveName(const QString& name, const QString& yearFolder) {
  const ArchiveNameCheck rules = checkArchiveNameRules(name);
  if (rules != ArchiveNameCheck::Accepted) return rules;
  if (QFileInfo::exists(yearFolder + QLatin1Char('/') + name)) return ArchiveNameCheck::InUse;
  return ArchiveNameCheck::Accepted;
}

plat::MessageRequest nameRefusal(ArchiveNameCheck check, const QString& name, int language,
                                 const NameRefusalTexts& own) {
  using plat::localText;
  switch (check) {
    case ArchiveNameCheck::Empty:
    case ArchiveNameCheck::Unsafe:
      return {localText(own.emptyTitle, language), localText(own.empty, language)};
    case ArchiveNameCheck::Reserved:
      return {localText(texts::kReservedNameTitle, language), localText(texts::kReservedName, language)};
    case ArchiveNameCheck::TooShort:
      return {localText(own.shortTitle, language), localText(texts::kShortName, language)};
    case ArchiveNameCheck::Dash:
      return {localText(own.dashTitle, language), localText(own.dash, language)};
    case ArchiveNameCheck::InUse:
      // The refused name is appended to the title, not placed in the message text.
      return {QString::fromUtf8(texts::kNameInUseTitle) + name, localText(texts::kNameInUse, language)};
    case ArchiveNameCheck::Accepted:
      break;
  }
  return {};
}

// Items outside the list are pulled to its ends: 0 gives 95, 3 gives 65, 7 and above give 25, and
// a negative item gives 95.
int jpegQualityOfItem(int item) { return 95 - 10 * std::clamp(item, 0, kCompressionChoices - 1); }

// The division drops the remainder, so 1,999 bytes give 1 and 999 give 0. The limit is applied
// before the cast, which keeps a huge size from overflowing int.
int sizeInKB(qint64 bytes) { return static_cast<int>(std::min<qint64>(bytes / 1000, INT32_MAX)); }

// The unit changes at 10,000: 9,999 is shown as "9999 KB" and 12,900 as "12 MB", with the
// remainder dropped.
QString archiveSizeText(const QString& fileName, int sizeKB) {
  if (sizeKB < 10000) return fileName + QStringLiteral(" [ ") + QString::number(sizeKB) + QStringLiteral(" KB]");
  return fileName + QStringLiteral(" [ ") + QString::number(sizeKB / 1000) + QStringLiteral(" MB]");
}

bool stageCopy(const State& s, const QString& sourcePath) {
  const QString staging = stagingFolder(s);
  const QString file = fileNamePart(sourcePath);
  // The file name is checked before it is joined to the folder, so that the copy stays directly
  // inside staging.
  if (staging.isEmpty() || !plat::isSafeName(file)) return false;
  return plat::copyFileNoOverwrite(sourcePath, staging + QLatin1Char('/') + file);
}

// Reduces the item's text to its file name as stageCopy does with the path, so both reach the same
// staged file. False can mean no staging folder, a refused name, a missing file or a failed
// deletion; callers that need to know which must look at the disk.
bool removeStagedCopy(const State& s, const QString& name) {
  const QString staging = stagingFolder(s);
  const QString file = fileNamePart(name);
  if (staging.isEmpty() || !plat::isSafeName(file)) return false;
  return QFile::remove(staging + QLatin1Char('/') + file);
}

std::vector<zipio::WriteItem> archiveEntries(const QString& staging, const std::vector<ArchiveListItem>& items,
                                             int jpegQuality) {
  std::vector<zipio::WriteItem> entries;
  for (const ArchiveListItem& item : items) {
    if (!item.checked) continue;
    const QString entry = fileNamePart(item.text);
    zipio::WriteItem w;
    w.sourcePath = staging + QLatin1Char('/') + entry;
    w.entryName = entry;
    // The name is lowered first, so "Photo.JPG" is matched as well. A quality outside 0 to 100,
    // such as -1, leaves w.jpegQuality at its default for every entry.
    if (jpegQuality >= 0 && jpegQuality <= 100 && entry.toLower().contains(QLatin1String("jpg")))
      w.jpegQuality = jpegQuality;
    entries.push_back(w);
  }
  return entries;
}

zipio::WriteResult writeExportArchive(const State& s, const std::vector<ArchiveListItem>& items, int jpegQuality,
                                      const std::function<void(int, int)>& progress) {
  const QString path = exportArchivePath(s);
  // Without an accepted name there is no path to write to; the caller gets an ordinary failed
  // result and nothing on disk is touched.
  if (path.isEmpty()) {
    zipio::WriteResult r;
    r.error = zipio::WriteError::CannotCreate;
    r.failedItem = s.archiveName + QStringLiteral(".zip");
    return r;
  }
  // The archive is created directly in the year folder, which may not exist yet for the first
  // archive of a year.
  plat::makeFolder(exportYearFolder(s));
  zipio::WriteOptions options;
  options.progress = progress;
  return zipio::writeArchive(path, archiveEntries(stagingFolder(s), items, jpegQuality), options);
}

QString failureReason(const zipio::WriteResult& result) {
  QString reason = zipio::describe(result.error);
  // The detail follows in brackets only when there is one, so no empty pair is shown.
  if (!result.detail.isEmpty()) reason += QStringLiteral(" (") + result.detail + QLatin1Char(')');
  return reason;
}

QStringList programSearchFolders(const State& s) { return {s.workFolder, ownFolder()}; }

bool startSendingProgram(const State& s, const QString& archiveFileName) {
  return plat::startProgram(QStringLiteral("tarvosk.exe"), {asFileArgument(archiveFileName)}, s.workFolder,
                            programSearchFolders(s));
}

bool startViewer(const State& s, const QString& fileName, const QString& folder) {
  return plat::startProgram(QStringLiteral("drumvelt.exe"), {asFileArgument(fileName)}, folder,
                            programSearchFolders(s));
}

bool writeSentArchive(State& s, const QString& archiveFileName) {
  // A name that putField refuses stops here, so no record is written with it. When only the
  // writing fails, the request in the state already holds the new name.
  if (!plat::putField(s.request.FilePath, archiveFileName)) return false;
  return writeExchangeRecord(s);
}

void sendArchive(State& s, const SendTexts& texts) {
  if (s.archiveReady != 1 || s.archiveFileName.isEmpty()) return;
  // The size was cut to whole thousands, so the question starts at 5,001,000 bytes; 5,000,999
  // still count as 5000. Any answer but Yes leaves the request unwritten.
  if (s.archiveSizeKB > 5000) {
    const plat::Answer a = plat::messages().show({plat::localText(texts.largeAttachmentTitle, s.languageIndex),
                                                  plat::localText(texts.largeAttachment, s.languageIndex),
                                                  plat::Buttons::YesNo, plat::Icon::Question});
    if (a != plat::Answer::Yes) return;
  }
  enter(s.workFolder);
  // The request has to be complete before the program starts, so a failed write ends the sending
  // here.
  if (!writeSentArchive(s, s.archiveFileName)) {
    plat::messages().show({plat::localText(texts.messageTitle, s.languageIndex),
                           plat::localText(texts.requestNotWritten, s.languageIndex).arg(QStringLiteral("donnees.inf")),
                           plat::Buttons::Ok, plat::Icon::Warning});
    return;
  }
  startSendingProgram(s, s.archiveFileName);
}

}  // namespace exchange
