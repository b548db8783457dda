// Shared state of the size and seam-allowance outlines.
#pragma once

#include "program/state_reset.h"

namespace talven {

// Seam margin in cm at each end of a line, per cutting-plan entry.
inline float MarginWidths[120] = {};
// 1 while seam margins are active.
inline int MarginActive = 0;
// MarginActive kept by the cutting-plan snapshot.
inline int SavedMarginActive = 0;

// Start values: every margin 1.0 cm, margins inactive.
void InitMarginTables();

// The outline state put back: every scope but CollectionChanged sets the
// margin widths to 1.0 and no margin active; Start also forgets the saved
// margin flag.
void ResetOutlinesState(StateReset what);

}  // namespace talven
