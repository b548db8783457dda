// Shared values of the printing subsystem (the page and canvas sizes are
// with the figure model).
#pragma once

#include "program/state_reset.h"

namespace talven {

// Resolution code of the print and drawing format: 72, 120, 200 or 300.
inline int PrintDpi = 120;
// Number of sheets of the tiled print.
inline int PrintPageCount = 16;

// The printing state put back: Start and NewProject set the resolution to
// 120 (Start also 16 sheets); the other scopes keep it.
void ResetPrintingState(StateReset what);

}  // namespace talven
