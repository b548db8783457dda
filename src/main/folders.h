// Current folder, folder listings and small text helpers used at start and
// by the year, collection and measurement-file routines.
#pragma once

#include <QString>
#include <QStringList>

namespace talven {

// Entries of `folder` that can be collections or years: folders and files
// whose name holds no '.' and is not "old", sorted by name, at most
// `capacity` of them.
QStringList CollectionEntries(const QString& folder, int capacity);

// Copies `names` into fixed rows (each row cleared first); returns how
// many were stored (never more than `rows`).
int StoreNames(char (*table)[260], int rows, const QStringList& names);

// Lists the current folder (the year folder) into CollectionFolderNames
// (every entry), UserFolderList (the first rows) and CollectionFolderCount,
// then returns to the work folder. An empty listing gives a count of 0.
void ListCollectionFolders();

}  // namespace talven
