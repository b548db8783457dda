// State that the project browser's recall reads when another command asks it
// to load a given file (the restore of the previous version).
#pragma once

#include <QString>

namespace talven {

// 1 while a version file is being recalled in place of the project file.
inline int VersionRecallPending = 0;
// The file the next recall loads.
inline QString PendingProjectFile;

}  // namespace talven
