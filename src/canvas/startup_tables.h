// Start values of the figure and of the per-line tables, set once by the
// main window's construction (and available to anything that must put them
// back the same way).
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace talven {

// In this order: ZoomResetActive 0; every figure line flag 1.0 and curve flag
// 0; every plan line name "Non identifié!"; every margin width 1.0; the H and
// V line flags 0; every size-slot link flag 1 and inversion flag 0;
// MarginActive 0.
void InitFigureAndLineTables();

// The tables InitFigureAndLineTables writes on every page of (the plan line
// names and the size-slot link flags): the start-up maps their pages ahead.
std::array<std::span<const std::byte>, 2> StartupFilledTables();

}  // namespace talven
