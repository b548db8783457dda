// State of the project browser: the counts of the last listing, the project
// last clicked and the zoom kept across a refresh.
#pragma once

#include <QString>

#include "program/state_reset.h"

namespace talven {

// Projects accepted by the last listing, per mannequin letter.
inline int MenProjectCount = 0;
inline int WomenProjectCount = 0;
inline int ChildProjectCount = 0;
inline int BaseProjectCount = 0;
// Miniatures that could not be drawn during one build.
inline int IncompatibleThumbnailCount = 0;
// The project last clicked in the browser (read by the delete commands).
inline QString BrowsedProjectFile;
inline char BrowserSelectedFile[260]{};
// Full path of the project whose miniature is being drawn.
inline QString BrowsedProjectPath;
// The zoom kept across a browser refresh.
inline int BrowserZoom = 1;

// Start forgets everything; the other scopes keep the browser as it is.
void ResetProjectBrowserState(StateReset what);

}  // namespace talven
