// The project browser of the collections panel (thumbnails of the projects
// of the chosen year and collection).
#pragma once

namespace talven {

// Frees the thumbnails of the browser.
void FreeProjectThumbnails();
// Lists the projects of the current collection folder.
void ListCollectionProjects();
// Draws a thumbnail for each listed project.
void BuildProjectThumbnails();

}  // namespace talven
