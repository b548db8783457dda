// Start values of the figure and of the per-line tables, set once by the
// main window's construction (and available to anything that must put them
// back the same way).
#pragma once

namespace talven {

// In this order: ZoomResetActive 0; every figure line flag 1.0 and curve flag
// 0; every plan line name "Non identifié!"; every margin width 1.0; the H and
// V line flags 0; every size-slot link flag 1 and inversion flag 0;
// MarginActive 0.
void InitFigureAndLineTables();

}  // namespace talven
