/*
 * Derives the library's folder paths from the work folder, fills the name tables in State from
 * folder listings, and empties scratch folders. Each listing replaces the whole content of its
 * table, and the import listings all share importSourceTable, so only the latest one remains.
 * Deletion is kept apart from listing and first checks where the folder lies.
 */
#include "libs/exchange/listings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "libs/kit/listing.h"
#include "libs/exchange/state.h"
#include "platform/paths.h"

namespace exchange {

bool enter(const QString& folder) { return plat::setCurrentFolder(folder); }

namespace {

const QStringList& importSkips() {
  static const QStringList skips{QStringLiteral("prov.bmp"), QStringLiteral("pstat7.000")};
  return skips;
}

// Needs exactly four characters, all digits: "2024" passes, "24" and "202a" do not.
bool isYearName(const QString& name) {
  if (name.size() != 4) return false;
  for (QChar c : name)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

QString imagesFolder(const State& s) { return s.workFolder + QStringLiteral("/Images"); }
QString yearFolder(const State& s, const QString& year) { return imagesFolder(s) + QLatin1Char('/') + year; }
QString exportArchivesFolder(const State& s) { return s.workFolder + QStringLiteral("/Archives_E"); }
QString receivedArchivesFolder(const State& s) { return s.workFolder + QStringLiteral("/Archives_R"); }
// The year is written without padding, so 2024 gives <work>/Archives_R/2024/temp, the shape
// clearScratchFolder accepts.
QString receivedTempFolder(const State& s, int year) {
  return receivedArchivesFolder(s) + QLatin1Char('/') + QString::number(year) + QStringLiteral("/temp");
}

void listCollectionSubfolders(State& s, const QString& folder) {
  s.collectionTable = dialogkit::listNamesWithoutDot(folder, s.profile.maxCollectionFolders);
}

void listYearFolders(State& s) {
  s.yearFolderTable = dialogkit::listNamesWithoutDot(imagesFolder(s), kMaxFolderNames);
}

void listFolderFiles(State& s, const QString& folder) {
  s.folderFileTable = dialogkit::listFileNames(folder, QStringLiteral("*.*"), s.profile.folderFileSkips, kMaxFileNames);
}

void listImportSourceFiles(State& s, const QString& folder) {
  s.importSourceTable = dialogkit::listFileNames(folder, QStringLiteral("*.*"), importSkips(), kMaxFileNames);
}

void listImportAllFiles(State& s, const QString& folder) { listImportSourceFiles(s, folder); }

void listImportJpegFiles(State& s, const QString& folder) {
  s.importSourceTable = dialogkit::listFileNames(folder, QStringLiteral("*.jpg"), importSkips(), kMaxFileNames);
}

void listImportRawFiles(State& s, const QString& folder) {
  s.importSourceTable = dialogkit::listFileNames(folder, QStringLiteral("*.raw"), importSkips(), kMaxFileNames);
}

void listImportVideoFiles(State& s, const QString& folder) {
  s.importSourceTable = dialogkit::listFileNames(
      folder, QStringLiteral("*.*"), importSkips(), kMaxFileNames, [](const QString& name) {
        const QString lower = name.toLower();
        // The letters may stand anywhere in the lower-cased name, not just in the extension:
        // "CLIP.AVI" is kept, and so is "movie.txt".
        for (const char* kind : {"avi", "mpg", "wmv", "mov"})
          if (lower.contains(QLatin1String(kind))) return true;
        return false;
      });
}

// The prefix comes from s.listedFolderPrefix and not from `folder`, so the caller must set it to
// match before the call.
void listImageBitmaps(State& s, const QString& folder) {
  s.bitmapListTable.clear();
  for (const QString& name :
       dialogkit::listFileNames(folder, QStringLiteral("*.bmp"), importSkips(), kMaxFileNames))
    s.bitmapListTable.append(s.listedFolderPrefix + name);
}

bool clearScratchFolder(const State& s, const QString& folder) {
  // A relative path is refused because its meaning would change with the current folder, which
  // enter() moves.
  if (s.workFolder.isEmpty() || !QDir::isAbsolutePath(folder)) return false;
  const QFileInfo info(folder);
  // isDir() follows links, so a link needs its own test; otherwise the files deleted would be
  // those of its target.
  if (!info.isDir() || info.isSymLink()) return false;
  // Both paths are made absolute and cleaned so that the text comparisons below are not misled by
  // ".." or doubled slashes.
  const QString path = QDir::cleanPath(info.absoluteFilePath());
  const QString work = QDir::cleanPath(QFileInfo(s.workFolder).absoluteFilePath());

  // Splits the path from its end: /w/Archives_R/2024/temp gives the name "temp", the year "2024"
  // and the area /w/Archives_R, which must equal the work folder plus its archive folder.
  const QString name = info.fileName();
  const QFileInfo yearInfo(QFileInfo(path).absolutePath());
  const QString areaFolder = QDir::cleanPath(yearInfo.absolutePath());
  if (!isYearName(yearInfo.fileName())) return false;
  const bool receivedTemp = name == QLatin1String("temp") && areaFolder == work + QStringLiteral("/Archives_R");
  const bool staging = isValidArchiveName(name) && areaFolder == work + QStringLiteral("/Archives_E");
  if (!receivedTemp && !staging) return false;

  const QDir dir(path);
  // Lists one level and files only, so subfolders and their contents stay.
  for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (s.profile.scratchKeeps.contains(file)) continue;
    QFile::remove(dir.filePath(file));
  }
  // True means the folder was accepted; a file that could not be removed does not change the
  // result.
  return true;
}

}  // namespace exchange
