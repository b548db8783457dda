// The folder commands of the years-and-collections page: the year folders,
// creating, renaming and deleting a collection folder, deleting a project
// or a model with its companion files and its project folder.
//
// Plain logic over the file system; the texts of the refusals are returned
// for the window to show.
#pragma once

#include <QString>
#include <QStringList>

namespace talven {

// ---- Years -----------------------------------------------------------------

// A year later than `currentYear` is refused (the year list then returns to
// the start-up year).
bool YearIsInFuture(const QString& yearText, int currentYear);
// The first entry of `yearFolders` whose first four characters are those of
// `yearText`; empty when none.
QString MatchingYearFolder(const QStringList& yearFolders, const QString& yearText);
// Makes `<talvenFolder>/<year>`; false when the year is not a safe name or
// the folder could not be made.
bool MakeYearFolder(const QString& talvenFolder, const QString& yearText);

// ---- Collection names ------------------------------------------------------------

// A refusal: the box's title and text; empty when the name is accepted.
struct NameRefusal {
  QString title;
  QString text;
  bool refused() const { return !text.isEmpty() || !title.isEmpty(); }
};

// The checks of "Créer" in their order, for a new collection `name` of the
// year folder `yearFolder`, in `language` (a language without a text falls
// back to English).
NameRefusal CheckNewCollectionName(const QString& name, const QString& yearFolder, int language);
// The checks of "Renommer" in their order (French and English).
NameRefusal CheckRenamedCollectionName(const QString& name, const QString& yearFolder, int language);

// Renames the collection `from` of `yearFolder` to `to`. False (nothing
// renamed) when either is not a safe name or the rename failed.
bool RenameCollectionFolder(const QString& yearFolder, const QString& from, const QString& to);

// ---- Deleting --------------------------------------------------------------------

// Removes the tree at `path`, deepest entries first: regular files are
// deleted, folders entered, a symbolic link is removed (never followed);
// other kinds are left. A path longer than 1,023 characters is never acted
// on, nor is a folder listed in `keep`. Returns 1 when the folder could be
// opened, 0 otherwise (reported on the standard error stream).
int RemoveFolderTree(const QString& path, const QStringList& keep = {});

struct CollectionTrashResult {
  bool folderRemoved = false;
  QStringList kept;         // the entry the trash refused
  QStringList leftInTrash;  // trashed entries that could not be put back
};
// Moves every entry of the collection `name` of `yearFolder` to the desktop
// trash, one by one, then removes the emptied folder. When an entry cannot
// be trashed, or the folder cannot be removed, every entry already trashed
// is put back: the collection stays as it was.
CollectionTrashResult TrashCollectionFolder(const QString& yearFolder, const QString& name);

// Deletes the project file `file` of `folder` and its companions: P.dec,
// P.old, P.sem (P = the file name less its 4-character extension),
// P + "old.old", P + "old.dec", the file name less 7 characters +
// "old.old", then the project folder P with everything in it (never a
// folder listed in `keep`: the year's collection folders). Nothing is done
// for a name that is not one safe path part.
bool DeleteProjectFiles(const QString& folder, const QString& file, const QStringList& keep = {});
// The folders a project deletion keeps: every sub-folder of the year folder
// `yearFolder` (its collections), as full paths.
QStringList YearCollectionFolders(const QString& yearFolder);

}  // namespace talven
