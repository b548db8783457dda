// The desktop trash: files and folders moved there can be taken back by the
// user's file manager, each with a ".trashinfo" record of where it was.
//
// An entry counts as trashed only once it lies in a real trash folder: the
// home trash ("Trash" of the data location) for what lies on the same file
// system, otherwise ".Trash/<uid>" (a shared, sticky ".Trash") or
// ".Trash-<uid>" at the top of the entry's own mount. When no such trash can
// be used the entry is never moved, and no folder or record is left beside
// it.
#pragma once

#include <QString>

namespace plat {

// Where a trashed entry went.
struct TrashedEntry {
  QString original;  // the absolute path it had
  QString inTrash;   // its path in the trash's "files" folder
  QString info;      // its record in the trash's "info" folder
};

// Moves the file or folder `path` (a symbolic link itself, never what it
// points to) to the trash. True when it now lies there with its record;
// `where` then says where. False when it could not be trashed: it is then
// where it was. Every folder, record and move asks the write fault hook
// (records.h) first, so tests can make the trash unusable.
bool moveToTrash(const QString& path, TrashedEntry* where = nullptr);

// Puts a trashed entry back where it was and removes its record. False when
// its old place is taken or the move fails; it then stays in the trash.
bool restoreFromTrash(const TrashedEntry& entry);

}  // namespace plat
