#include "libs/rendalox/collection_export.h"

#include <QDir>
#include <QFileInfo>

#include "libs/exchange/state.h"
#include "libs/rendalox/texts.h"
#include "platform/paths.h"

namespace rendalox {

plat::MessageRequest collectionRefusal(ArchiveNameCheck check, const QString& name, int language) {
  using plat::localText;
  switch (check) {
    case ArchiveNameCheck::Empty:
    case ArchiveNameCheck::Unsafe:
      return {QString::fromUtf8(texts::kEmptyNameTitle), localText(texts::kEmptyName, language)};
    case ArchiveNameCheck::Reserved:
      return {localText(texts::kReservedNameTitle, language), localText(texts::kReservedName, language)};
    case ArchiveNameCheck::TooShort:
      return {localText(texts::kShortNameTitle, language), localText(texts::kShortName, language)};
    case ArchiveNameCheck::Dash:
      return {localText(texts::kDashInNameTitle, language), localText(texts::kDashInName, language)};
    case ArchiveNameCheck::InUse:
      return {QString::fromUtf8(texts::kNameInUseTitle) + name, localText(texts::kNameInUse, language)};
    case ArchiveNameCheck::Accepted:
      break;
  }
  return {};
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
  const QString text = plat::localText(texts::kArchiveNotCreated, language)
                           .arg(exchange::fileNamePart(result.failedItem), exchange::failureReason(result));
  return {plat::localText(texts::kOrmiscaMessageTitle, language), text, plat::Buttons::Ok, plat::Icon::Warning};
}

}  // namespace rendalox
