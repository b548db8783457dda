/*
 * Turns a file of the export history back into an archive that can be worked on. The path gives a
 * name, the name gives a staging folder and a ".zip" beside it in the year folder, and the archive
 * is unpacked into that folder and later written again from its files. Both directions check the
 * name first, because it becomes part of a path.
 */
#include "libs/exchange/archive_recall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "libs/kit/listing.h"
#include "libs/exchange/listings.h"
#include "libs/exchange/state.h"
#include "platform/paths.h"

namespace exchange {

QString recalledArchiveName(const QString& path) {
  // The last four characters are cut without looking at them: "/w/Reports_1.zip" gives
  // "Reports_1". QString::left returns the whole string for a negative length, so the lower bound
  // of 0 makes a path of three characters give an empty name.
  return fileNamePart(path.left(std::max<qsizetype>(0, path.size() - 4)));
}

bool isRecallableName(const QString& name) { return checkArchiveNameRules(name) == ArchiveNameCheck::Accepted; }

// Works from the given name, so unlike stagingFolder it needs no accepted name in the state.
QString recallStagingFolder(const State& s, const QString& name) {
  return exportYearFolder(s) + QLatin1Char('/') + name;
}

QString recalledArchivePath(const State& s, const QString& name) {
  return recallStagingFolder(s, name) + QStringLiteral(".zip");
}

QStringList stagedFiles(const QString& folder) {
  static const QStringList skips{QStringLiteral("prov.bmp"), QStringLiteral("pstat7.000")};
  return dialogkit::listFileNames(folder, QStringLiteral("*.*"), skips, kMaxFileNames);
}

RecallUnpack unpackIntoStaging(const State& s, const QString& name, const std::function<void(int, int)>& progress) {
  RecallUnpack r;
  if (!isRecallableName(name)) return r;
  const QString staging = recallStagingFolder(s, name);
  plat::makeFolder(staging);
  const QFileInfo info(staging);
  // isDir follows links, so a link to a folder needs its own test; without it the clearing would
  // empty the folder behind the link. The clearing must succeed before unpacking, or older files
  // would mix with the archive's.
  if (!info.isDir() || info.isSymLink() || !clearScratchFolder(s, staging)) return r;
  // This says only that the folder was prepared; whether the unpacking worked is told by extract.
  r.stagingReady = true;
  zipio::ExtractOptions options;
  options.limits = zipio::importLimitsFor(staging);
  options.progress = progress;
  r.extract = zipio::extractAll(recalledArchivePath(s, name), staging, options);
  return r;
}

zipio::WriteResult rebuildFromStaging(const State& s, const QString& name,
                                      const std::function<void(int, int)>& progress) {
  const QString staging = recallStagingFolder(s, name);
  if (!isRecallableName(name) || !QFileInfo(staging).isDir()) {
    zipio::WriteResult r;
    r.error = zipio::WriteError::CannotCreate;
    r.failedItem = recalledArchivePath(s, name);
    return r;
  }
  std::vector<zipio::WriteItem> items;
  // Each entry name is the bare file name, so no folder of this machine ends up in the archive.
  for (const QString& file : stagedFiles(staging)) items.push_back({staging + QLatin1Char('/') + file, file});
  zipio::WriteOptions options;
  options.progress = progress;
  return zipio::writeArchive(recalledArchivePath(s, name), items, options);
}

bool deleteArchiveFile(const QString& path) {
  const QFileInfo info(path);
  // exists follows links and is false for a link whose target is gone, so isSymLink is asked too
  // and such a link is still removed.
  if (!info.exists() && !info.isSymLink()) return true;
  if (info.isDir() && !info.isSymLink()) return false;
  QFile::remove(path);
  // A new QFileInfo is needed because the first may hold cached answers. The state of the disk
  // decides, not the result of remove, so a file that vanished in the meantime counts as deleted.
  const QFileInfo after(path);
  return !after.exists() && !after.isSymLink();
}

// The tests are independent and case-sensitive, so one path can give several routes: "bmp" gives
// one Bitmap, while a tail of ".jb" gives Bitmap and then Jpeg.
std::vector<RecallRoute> recallRoutes(const QString& path) {
  const QString tail = path.right(3);
  std::vector<RecallRoute> routes;
  if (tail.contains(QLatin1Char('z'))) routes.push_back(RecallRoute::Archive);
  if (tail.contains(QLatin1Char('B'))) routes.push_back(RecallRoute::Bitmap);
  if (tail.contains(QLatin1Char('b'))) routes.push_back(RecallRoute::Bitmap);
  if (tail.contains(QLatin1Char('j'))) routes.push_back(RecallRoute::Jpeg);
  return routes;
}

}  // namespace exchange
