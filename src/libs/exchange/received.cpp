/*
 * Unpacks a received archive into the year's scratch folder and words the outcome for the user.
 * The folder is checked, an archive lying in it is copied aside, the folder is cleared, and only
 * then does extraction start; the copy must precede the clearing, which could delete the archive
 * itself. The report functions turn the returned result into text, empty when there is nothing to
 * tell.
 */
#include "libs/exchange/received.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "libs/exchange/listings.h"
#include "libs/exchange/state.h"
#include "libs/zip/zipnames.h"
#include "platform/paths.h"

namespace exchange {

// Tests for the letter alone, so "a.zip", "a.7z" and "a.gz" all pass.
bool looksLikeArchive(const QString& path) { return path.right(3).contains(QLatin1Char('z')); }

QString unpackReport(const zipio::ExtractResult& result, int language) {
  if (result.complete()) return {};
  QString text;
  if (!result.refused.empty()) {
    text += plat::localText(texts::kEntriesRefused, language);
    for (const zipio::RefusedEntry& r : result.refused)
      text += QStringLiteral("%1 : %2\n").arg(r.name.isEmpty() ? QStringLiteral("?") : zipio::printableName(r.name),
                                               zipio::describe(r.reason, language));
  }
  if (result.stop != zipio::StopReason::None) {
    text += plat::localText(texts::kUnpackStopped, language) + zipio::describe(result.stop, language);
    if (!result.stoppedAt.isEmpty())
      text += QStringLiteral(" (") + zipio::printableName(result.stoppedAt) + QLatin1Char(')');
    text += QLatin1Char('\n');
  }
  return text;
}

ReceivedUnpack unpackReceivedArchive(const State& s, const QString& archive, int year,
                                     const std::function<void(int, int)>& progress) {
  ReceivedUnpack out;
  out.folder = receivedTempFolder(s, year);
  plat::makeFolder(out.folder);
  // Looked at after makeFolder, whose result is not used: what counts is that a real folder, not a
  // link, now stands there.
  const QFileInfo tempInfo(out.folder);
  if (!tempInfo.isDir() || tempInfo.isSymLink()) return out;
  out.folderUsable = true;
  QString source = archive;
  // Lies beside the received folder, not in it, and is removed with its content when the function
  // returns, after the extraction has read the copy.
  const QTemporaryDir aside(QFileInfo(out.folder).absolutePath() + QStringLiteral("/.aside-XXXXXX"));
  if (QFileInfo(archive).absolutePath() == tempInfo.absoluteFilePath() && aside.isValid()) {
    const QString copy = aside.filePath(QStringLiteral("received.zip"));
    if (QFile::copy(archive, copy)) source = copy;
  }
  clearScratchFolder(s, out.folder);
  zipio::ExtractOptions options;
  options.limits = zipio::importLimitsFor(out.folder);
  options.progress = progress;
  out.extract = zipio::extractAll(source, out.folder, options);
  return out;
}

QString receivedUnpackReport(const ReceivedUnpack& unpack, int language) {
  if (!unpack.folderUsable) return plat::localText(texts::kReceivedFolderUnusable, language) + unpack.folder;
  return unpackReport(unpack.extract, language);
}

}  // namespace exchange
