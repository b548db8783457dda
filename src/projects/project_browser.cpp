#include "projects/project_browser.h"

namespace talven {

// The browser is filled when its thumbnails are built; until then the start
// of the program shows an empty browser.
void FreeProjectThumbnails() {}
void ListCollectionProjects() {}
void BuildProjectThumbnails() {}

}  // namespace talven
