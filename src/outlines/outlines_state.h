// Shared state of the size and seam-allowance outlines.
#pragma once

#include <QString>

#include "program/state_reset.h"

namespace talven {

// Seam margin in cm at each end of a line, per cutting-plan entry: line L
// has its start width at 2L - 1 and its end width at 2L. The project keeps
// the first ProjectMarginEntries.
constexpr int MarginEntries = 240;
constexpr int ProjectMarginEntries = 120;
inline float MarginWidths[MarginEntries] = {};
// 1 while seam margins are active.
inline int MarginActive = 0;
// MarginActive kept by the cutting-plan snapshot.
inline int SavedMarginActive = 0;
// 1 after "OK" of the margins panel, 0 after its "Annuler": every size shown
// is drawn with its seam allowance. Not kept in the project.
inline int MarginsShown = 0;
// The mode of the margins panel: 1 (the base piece) until its opener first
// runs, 0 (the size shown) from then on until the program ends.
// MarginPanelLive: "OK", "Annuler" and "Test marge" draw the base piece;
// MarginEditsLive: "OK" and "Test marge" draw the base seam-allowance outline.
inline int MarginPanelLive = 1;
inline int MarginEditsLive = 1;
// 1 once a P0 or P1 width was typed since the panel opened or the uniform
// length was last applied: "OK" then keeps the typed widths.
inline int MarginWidthTyped = 0;

// The last corner correction stored on the link panel: the LinkPoint then
// in force (X, Y), the horizontal up-down's position and the plan zoom.
inline int PrevLinkPoint[2] = {};
inline int LinkLineIndex = 0;
inline int LinkZoom = 0;

// The created size shown on the plan (34 ... 52) and its item in the
// created-size list (-1: none yet).
inline int DisplayedGradeSize = 34;
// The size the legend names ("34" ... "52"; the base size after an isolation).
inline QString DisplayedSizeText;
inline int DisplayedSizeItem = -1;
// The outline of a size is recomputed when it is shown while this is 1.
inline int GradingChangedForOutline = 1;
inline int GradingChangedForPlan = 0;

// The last corner link of an outline, in plan-image pixels: [0] its start
// (the end of the previous shifted line), [1] its end (the start of the
// next one), [2] the corner.
inline int LinkCornerPoints[3][2] = {};

// Start values: every margin 1.0 cm, margins inactive and not shown.
void InitMarginTables();

// The outline state put back: every scope but CollectionChanged sets the
// margin widths to 1.0, no margin active or shown and no corner link;
// Start also forgets the saved margin flag and puts the margins panel back
// in its base-piece mode.
void ResetOutlinesState(StateReset what);

}  // namespace talven
