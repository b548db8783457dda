/*
 * Works out a collection name from an archive's file name, checks a name against the year folder,
 * and copies received files into a folder of that name. The functions share no state: name and
 * year folder are passed in, and CollectionImport carries the outcome of the copy to
 * importResultMessage. Separate helpers judge a browsed folder and label a picture by its size.
 */
#include "libs/rendalox/collection_import.h"

#include <QDir>
#include <QFileInfo>

#include "libs/exchange/state.h"
#include "libs/rendalox/texts.h"
#include "platform/paths.h"
#include "platform/records.h"

namespace rendalox {

QString collectionNameFromArchive(const QString& archivePath) {
  QString name = exchange::fileNamePart(archivePath);
  // "Robe_rouge-2.zip" gives "Robe rouge 2". A file name of four characters or fewer is emptied by
  // chop and ends as an empty result.
  name.chop(4);
  for (QChar c : {QLatin1Char('_'), QLatin1Char('-'), QLatin1Char('.')}) name.replace(c, QLatin1Char(' '));
  if (name.trimmed().isEmpty() || !plat::isSafeName(name)) return {};
  return name;
}

ImportNameCheck checkImportName(const QString& name, const QString& yearFolder) {
  if (name.isEmpty() || name.trimmed().isEmpty() || !plat::isSafeName(name)) return ImportNameCheck::Empty;
  if (name == QLatin1String("Utilisateur")) return ImportNameCheck::Reserved;
  // Eight characters is the shortest length accepted.
  if (name.size() <= 7) return ImportNameCheck::Short;
  if (name.contains(QLatin1Char('-')) || name.contains(QLatin1Char('_'))) return ImportNameCheck::Dash;
  // The disk is looked at last, once the name is known to be usable as a single folder name.
  if (QFileInfo::exists(yearFolder + QLatin1Char('/') + name)) return ImportNameCheck::Exists;
  return ImportNameCheck::Ok;
}

plat::MessageRequest importNameRefusal(ImportNameCheck check, const QString& name, int language) {
  using plat::localText;
  switch (check) {
    case ImportNameCheck::Empty:
      return {localText(texts::kOrmiscaInformationTitle, language), localText(texts::kValidCollectionName, language)};
    case ImportNameCheck::Reserved:
      return {localText(texts::kReservedNameTitle, language), localText(texts::kReservedName, language)};
    case ImportNameCheck::Short:
      return {localText(texts::kOrmiscaInformationTitle, language), localText(texts::kShortName, language)};
    case ImportNameCheck::Dash:
      return {localText(texts::kOrmiscaMessageTitle, language), localText(texts::kDashOrUnderscore, language)};
    case ImportNameCheck::Exists:
      return {QString::fromUtf8(texts::kCollectionTitle) + name, localText(texts::kSameCollection, language)};
    case ImportNameCheck::Ok:
      break;
  }
  return {};
}

BrowserPlace browserPlace(const QString& imagesFolder, const QString& folder) {
  const QString images = QDir::cleanPath(imagesFolder);
  const QString path = QDir::cleanPath(folder);
  if (path.size() <= 5) return BrowserPlace::Outside;
  if (path == images) return BrowserPlace::Images;
  // The added slash keeps a sibling such as "Images2" from counting as part of "Images".
  if (!path.startsWith(images + QLatin1Char('/'))) return BrowserPlace::Outside;
  const QString rest = path.mid(images.size() + 1);
  if (rest == QLatin1String("old")) return BrowserPlace::Outside;
  // Only depth and length are tested: below "/w/Images", both "/w/Images/2024" and
  // "/w/Images/abcd" are year folders, while "/w/Images/2024/Robe" is Inside.
  if (!rest.contains(QLatin1Char('/')) && rest.size() == 4) return BrowserPlace::YearFolder;
  return BrowserPlace::Inside;
}

QString pictureType(int w, int h) {
  if (w == 470 && h == 650) return QStringLiteral("Type : Vêtement | Mannequin | Habillage");
  if (w == 458 && h == 430) return QStringLiteral("Type : Canevas");
  if (w == 480 && h == 417) return QStringLiteral("Type : Accessoire");
  // This test stands before the motif range, which 80 x 80 would also match.
  if (w == 80 && h == 80) return QStringLiteral("Type : Tissus");
  if (w >= 10 && w <= 90 && h <= 90) return QStringLiteral("Type : Motif");
  return {};
}

QString pictureSizeText(int width, int height) { return QStringLiteral("X=%1 / Y=%2").arg(width).arg(height); }

CollectionImport importReceivedFiles(const QString& receivedFolder, const QStringList& names,
                                     const QString& yearFolder, const QString& collection,
                                     const std::function<void(int)>& step) {
  CollectionImport out;
  // An unusable collection name returns with folderMade false and an empty folder path.
  if (!plat::isSafeName(collection)) return out;
  out.folder = yearFolder + QLatin1Char('/') + collection;
  const QFileInfo existing(out.folder);
  // A link in the folder's place is refused before makeFolder is called, and isDir confirms
  // afterwards that a folder is there to copy into.
  out.folderMade = !existing.isSymLink() && plat::makeFolder(out.folder) && QFileInfo(out.folder).isDir();
  if (!out.folderMade) return out;
  for (int i = 0; i < names.size(); ++i) {
    if (step) step(i);
    const QString& name = names.at(i);
    // A failed name is noted and the loop goes on, so one bad file does not stop the others.
    if (!plat::isSafeName(name) ||
        !plat::copyFileNoOverwrite(receivedFolder + QLatin1Char('/') + name, out.folder + QLatin1Char('/') + name))
      out.failed.append(name);
  }
  return out;
}

plat::MessageRequest importResultMessage(const CollectionImport& result, const QString& collection, int language) {
  const QString title = QString::fromUtf8(texts::kCollectionTitle) + collection;
  if (result.complete()) return {title, plat::localText(texts::kImportDone, language)};
  const QString text = result.folderMade
                           ? plat::localText(texts::kFilesNotCopied, language).arg(result.failed.join(QLatin1Char('\n')))
                           : plat::localText(texts::kFolderNotMade, language).arg(result.folder);
  return {title, text, plat::Buttons::Ok, plat::Icon::Warning};
}

}  // namespace rendalox
