/*
 * Puts the browser's shared counts, last selection, drawing path and zoom back to their initial
 * values, and does so for StateReset::Start alone.
 */
#include "projects/browser_state.h"

#include <cstring>

namespace talven {

void ResetProjectBrowserState(StateReset what) {
  if (what != StateReset::Start) return;
  MenProjectCount = WomenProjectCount = ChildProjectCount = BaseProjectCount = 0;
  IncompatibleThumbnailCount = 0;
  BrowsedProjectFile.clear();
  std::memset(BrowserSelectedFile, 0, sizeof BrowserSelectedFile);
  BrowsedProjectPath.clear();
  BrowserZoom = 1;
}

}  // namespace talven
