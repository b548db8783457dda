/*
 * Puts the outline globals back to their start values, as deeply as the scope of the reset asks.
 */
#include "outlines/outlines_state.h"

#include <algorithm>
#include <iterator>

namespace talven {

void InitMarginTables() {
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  MarginActive = 0;
  MarginsShown = 0;
}

void ResetOutlinesState(StateReset what) {
  if (what == StateReset::CollectionChanged) return;
  if (what == StateReset::Start) {
    SavedMarginActive = 0;
    MarginPanelLive = MarginEditsLive = 1;
    MarginWidthTyped = 0;
    PrevLinkPoint[0] = PrevLinkPoint[1] = 0;
    LinkLineIndex = LinkZoom = 0;
    DisplayedGradeSize = 34;
    DisplayedSizeItem = -1;
    GradingChangedForOutline = 1;
    GradingChangedForPlan = 0;
  }
  DisplayedSizeText.clear();
  InitMarginTables();
  // Three points of two ints lie in one block, so 6 covers the whole table; a larger table needs a
  // larger count.
  std::fill(&LinkCornerPoints[0][0], &LinkCornerPoints[0][0] + 6, 0);
}

}  // namespace talven
