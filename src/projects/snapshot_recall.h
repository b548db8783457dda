// The ways back to an earlier drawing that work on the whole trace: clearing
// the drawing ("Effacement de toute l'Image") and the recall of the snapshot
// of the cutting plans and sizes.
#pragma once

namespace talven {

struct ClearDrawingOutcome {
  bool cleared = false;         // Yes to the first question: the figure is empty
  bool historyCleared = false;  // Yes to the second: the view's step history too
};

// Asks whether to delete the whole drawing; on Yes asks whether to clear the
// drawing-step history of the current view as well, then empties the figure,
// its undo and redo copies, the distance-and-angle copy and the line
// selection, ends the current tool and marks the project modified. The
// window then switches its buttons and whitens the drawing.
ClearDrawingOutcome ClearDrawing();

}  // namespace talven
