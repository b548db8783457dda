// The desktop trash: files and folders moved there can be taken back by the
// user's file manager, each with a ".trashinfo" record of where it was.
//
// An entry counts as trashed only once it lies in a real trash folder: the
// home trash ("Trash" of the data location) for what lies on the same file
// system, otherwise ".Trash/<uid>" (a shared, sticky ".Trash") or
// ".Trash-<uid>" at the top of the entry's own mount. A folder of one user
// there (".Trash/<uid>", ".Trash-<uid>") is used only when it belongs to the
// user and is a real folder, not a link; ".Trash/<uid>" must also have mode
// 0700, since anyone may make it first in the shared ".Trash". When no such
// trash can be used the entry is never moved, and every folder made on the
// way is removed again: nothing is left beside it or in a refused trash.
#pragma once

#include <QString>
#include <functional>
#include <sys/stat.h>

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

// Test seam: every status the trash reads of a path (`st`, of the link itself
// or of what it points to) passes through the hook, with whether the system
// found the path; the hook's answer takes its place, and it may change `st`.
// Tests give paths another device or owner with it, or act at that moment as
// another program would. An empty hook removes it.
using TrashStatusHook = std::function<bool(const QString& path, bool found, struct stat& st)>;
void setTrashStatusHook(TrashStatusHook hook);

}  // namespace plat
