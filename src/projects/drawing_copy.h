// Copy and paste of a drawing between projects of one run, through the
// drawing clipboard (projects/drawing_clipboard_state.h). The line names go
// with the plan the window keeps them in (TForm1::lineNamesPlan); with no
// plan given the drawing goes without them.
#pragma once

#include <optional>

#include "plans/plan_selection.h"

namespace talven {

// The current figure (all entries, lengths and angles), the names of
// `plan`'s lines and the trace state into the drawing clipboard. Changes
// nothing of the figure.
void CopyDrawing(const std::optional<PlanRef>& plan);

// The drawing clipboard back into the figure, the names into `plan`'s lines
// (left alone with no plan) and the trace state; the entry count and the
// line indices of the state are kept inside the figure. Before any copy this
// brings an empty figure.
void PasteDrawing(const std::optional<PlanRef>& plan);

}  // namespace talven
