// Shared state of the size and seam-allowance outlines.
#pragma once

#include <QString>

#include "program/state_reset.h"

namespace talven {

// Seam margin in cm at each end of a line, per cutting-plan entry.
inline float MarginWidths[120] = {};
// 1 while seam margins are active.
inline int MarginActive = 0;
// MarginActive kept by the cutting-plan snapshot.
inline int SavedMarginActive = 0;

// The created size shown on the plan (34 ... 52) and its item in the
// created-size list (-1: none yet).
inline int DisplayedGradeSize = 34;
// The size the legend names ("34" ... "52"; the base size after an isolation).
inline QString DisplayedSizeText;
inline int DisplayedSizeItem = -1;
// The outline of a size is recomputed when it is shown while this is 1.
inline int GradingChangedForOutline = 1;
inline int GradingChangedForPlan = 0;
// 1 while the seam margins of the created sizes are shown.
inline int MarginsShown = 0;

// Start values: every margin 1.0 cm, margins inactive.
void InitMarginTables();

// The outline state put back: every scope but CollectionChanged sets the
// margin widths to 1.0 and no margin active; Start also forgets the saved
// margin flag.
void ResetOutlinesState(StateReset what);

}  // namespace talven
