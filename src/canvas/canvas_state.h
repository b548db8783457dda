// The canvas subsystem's state as one unit: the figure model, the tool and
// interaction state, the mouse, guide and line-dialog state, the drawing
// history, and the one function that puts it back.
#pragma once

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_history_state.h"
#include "canvas/trace_state.h"
#include "program/state_reset.h"

namespace talven {

// Start: every canvas value back to its start value (the figure empty with
//   its line flags 1.0, the scale values of a fresh program).
// NewProject: the figure, its undo and redo sets, the drawing history, the
//   tool and interaction state and the guides emptied.
// ProjectClosed: the figure emptied but for its four reserved per-entry
//   values and its spare value, which the next project brings; the undo and
//   redo coordinates, the second figure, the tool and interaction state.
// CollectionChanged: the figure with its undo, redo and second copies, the
//   tool and interaction state.
void ResetCanvasState(StateReset what);

}  // namespace talven
