// The folders the program works in, found at start: every project, the
// collections and the settings live below the work folder. Paths are kept as
// text in this system's own form (forward slashes).
#pragma once

#include <QString>

namespace talven {

inline QString StartupFolder;       // current folder when the program started
inline QString HomePath;            // the user's home ("HOMEPATH")
inline QString WorkspaceFolder;     // home/Documents/Vardelis
inline QString AppDocumentsFolder;  // the same folder, reached again before the settings are read

// The work folder's name below the documents folder.
inline constexpr const char* WorkspaceName = "Vardelis";

}  // namespace talven
