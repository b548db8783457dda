// The drawing carried from one project into another by "Copier le tracé" and
// "Coller le tracé": a buffer of its own, apart from the trace kept before
// moulding, living for the whole run (opening, creating or resetting a
// project leaves it).
#pragma once

#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"

namespace talven {

struct TDrawingClipboard {
  // The figure's fifteen per-entry arrays, the names of the lines in the plan
  // selected at the copy (all empty when none was), lengths and angles.
  TFigureSnapshotNamed Trace;
  // The trace state at the copy; its FigureTop is the entry count.
  TTraceState State;
};

inline TDrawingClipboard DrawingClipboard{};

}  // namespace talven
