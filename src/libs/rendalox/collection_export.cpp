/*
 * Turns the entries of the export list into one ZIP and words what can go wrong. The archive path
 * comes from the accepted name in the state; each entry is resolved to a source file, and all of
 * them go to the ZIP writer in one call. A failure travels back as a WriteResult, which
 * writeFailureMessage turns into a box.
 */
#include "libs/rendalox/collection_export.h"

#include <QDir>
#include <QFileInfo>

#include "libs/exchange/state.h"
#include "libs/rendalox/texts.h"
#include "platform/paths.h"

namespace rendalox {

plat::MessageRequest collectionRefusal(ArchiveNameCheck check, const QString& name, int language) {
  return exchange::nameRefusal(check, name, language, texts::kNameRefusals);
}

QString sourceItemPath(const State& s, const QString& entry) {
  QString path = entry;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QDir::isAbsolutePath(path)) return path;
  return s.workFolder + QLatin1Char('/') + path;
}

zipio::WriteResult writeCollectionArchive(const State& s, const QStringList& entries,
                                          const std::function<void(int, int)>& progress) {
  const QString path = exchange::exportArchivePath(s);
  // An empty path means there is no archive to name, so no year folder is made and the caller gets
  // an ordinary failed result.
  if (path.isEmpty()) {
    zipio::WriteResult r;
    r.error = zipio::WriteError::CannotCreate;
    r.failedItem = s.archiveName + QStringLiteral(".zip");
    return r;
  }
  plat::makeFolder(exchange::exportYearFolder(s));
  std::vector<zipio::WriteItem> items;
  items.reserve(static_cast<std::size_t>(entries.size()));
  for (const QString& entry : entries) {
    zipio::WriteItem w;
    w.sourcePath = sourceItemPath(s, entry);
    w.entryName = exchange::fileNamePart(w.sourcePath);
    items.push_back(w);
  }
  zipio::WriteOptions options;
  options.progress = progress;
  return zipio::writeArchive(path, items, options);
}

plat::MessageRequest writeFailureMessage(const zipio::WriteResult& result, int language) {
  // Both values go in through one arg call, so a "%2" inside a file name stays as it is.
  const QString text = plat::localText(texts::kArchiveNotCreated, language)
                           .arg(exchange::fileNamePart(result.failedItem), exchange::failureReason(result));
  return {plat::localText(texts::kOrmiscaMessageTitle, language), text, plat::Buttons::Ok, plat::Icon::Warning};
}

}  // namespace rendalox
