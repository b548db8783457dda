/*
 * Wraps the storing of a corner correction: BeginCornerStore runs before it, FinishCornerStore
 * after it with the values the panel hands over.
 */
#include "outlines/corner_links.h"

#include <algorithm>
#include <iterator>

#include "canvas/figure_model.h"
#include "measures/measures_state.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "projects/projects_state.h"

namespace talven {

void BeginCornerStore() { outlinesService().DrawSizeOutline(); }

void FinishCornerStore(int line, const CornerStoreDone& done) {
  PrevLinkPoint[0] = done.linkPointX;
  PrevLinkPoint[1] = done.linkPointY;
  LinkLineIndex = done.horizontalPosition;
  LinkZoom = done.zoom;
  // Set before DrawCornerLink, which takes no argument for the line.
  DrawCursor = line;
  outlinesService().DrawCornerLink();
  // With applyToAll set but no callback given, neither branch runs and the sizes are not redrawn
  // here.
  if (done.applyToAll && done.applyToAllSizes) done.applyToAllSizes();
  else if (!done.applyToAll) plansService().DrawCheckedSizes();
  if (MarginActive == 1 && done.sizeMargin) outlinesService().DrawSizeMarginOutline();
  ProjectModified = 1;
  MeasureFileModified = 1;
}

}  // namespace talven
