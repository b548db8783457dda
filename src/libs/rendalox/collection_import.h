// Receiving a collection without the window: the name a received archive
// gives its collection, the checks of a name typed in the naming panel,
// the browser's rule on which folders take an import, the size and type
// labels of a picture, and the copy of the received files into the new
// collection folder.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/messages.h"

namespace rendalox {

// The collection name of a received archive: its file name without the
// last four characters (".zip"), each "_", "-" and "." made a blank. Empty
// when nothing usable is left (blanks only, or a name that cannot be a
// folder).
QString collectionNameFromArchive(const QString& archivePath);

// The checks of the naming panel, in their order.
enum class ImportNameCheck { Ok, Empty, Reserved, Short, Dash, Exists };
// `yearFolder` is the folder the collection would be made in. A name that
// cannot be a folder name ("/", "\", control characters, "." or "..")
// counts as empty.
ImportNameCheck checkImportName(const QString& name, const QString& yearFolder);
// The box of a refused name.
plat::MessageRequest importNameRefusal(ImportNameCheck check, const QString& name, int language);

// Where the collection browser stands, judged against the Images folder.
enum class BrowserPlace {
  Images,       // the Images folder itself
  YearFolder,   // a four-character folder directly below it: takes an import
  Inside,       // deeper, or another folder below it
  Outside,      // outside the tree, the "old" folder, or a path of 5 characters or fewer
};
BrowserPlace browserPlace(const QString& imagesFolder, const QString& folder);

// The type of a picture by its size (French texts); empty when no type
// matches.
QString pictureType(int width, int height);
// "X=<w> / Y=<h>".
QString pictureSizeText(int width, int height);

// Copies every file of `names` from `receivedFolder` into
// `yearFolder/<collection>`, made first; an existing file is never
// replaced. `step` is told before each file.
struct CollectionImport {
  bool folderMade = false;
  QString folder;
  QStringList failed;  // names not copied
  bool complete() const { return folderMade && failed.isEmpty(); }
};
CollectionImport importReceivedFiles(const QString& receivedFolder, const QStringList& names,
                                     const QString& yearFolder, const QString& collection,
                                     const std::function<void(int)>& step = {});

// The box that ends an import: success, or what failed.
plat::MessageRequest importResultMessage(const CollectionImport& result, const QString& collection, int language);

}  // namespace rendalox
