// Folders and file listings.
#pragma once

#include <QString>
#include <QStringList>

namespace plat {

// The user's home: $HOMEPATH when set and not empty, else $HOME.
QString homePath();
// home/Documents, created when missing.
QString documentsPath();
// A stored Windows name ("Talven\2024\Robe") as a path of this system.
QString fromWindowsPath(const QString& path);

// The process's current folder (the program changes it freely).
QString currentFolder();
bool setCurrentFolder(const QString& path);
// Creates the folder (and its parents); true when it exists afterwards.
bool makeFolder(const QString& path);

// Files of `folder` matching `mask` ("*.txt", "*.*", "*", or several masks
// separated by ';' as in "*.jpg;*.bmp"), case-insensitive,
// sorted by name case-insensitively, "." and ".." excluded, folders excluded.
QStringList listFiles(const QString& folder, const QString& mask = QStringLiteral("*"));
// Sub-folders of `folder`, same order, "." and ".." excluded.
QStringList listFolders(const QString& folder);

// A name typed by a user or read from a file that becomes one path part:
// not empty, no '/', '\\' or control character, not "." or "..".
bool isSafeName(const QString& name);

// Replaces every `from` by `to`.
QString replaceChar(const QString& text, QChar from, QChar to);

}  // namespace plat
