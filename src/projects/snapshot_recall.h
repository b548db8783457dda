// The ways back to an earlier drawing that work on the whole trace: clearing
// the drawing ("Effacement de toute l'Image") and the recall of the snapshot
// of the cutting plans and sizes.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "editing/trace_snapshot.h"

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

struct CutPlanRecallResult {
  // (edit name, text) to write, in this order (writing an edit runs its
  // change handler).
  std::vector<std::pair<QString, QString>> editTexts;
};

// The recall of the snapshot of the cutting plans and sizes for view slot
// `view` (0 .. PlanViews - 1): the figure with its lengths and angles, the
// plans and line names of that view only, and the size names, size
// differences, plan counts, link corrections, bust measures, trace state
// and margin state of every view. CutPlanPointCount becomes the count of
// plan 0 of the view. The window then writes the edit texts, refills the
// plan list and the size list and redraws the plan.
CutPlanRecallResult RecallCutPlanSnapshot(int view, const ActiveViewHooks& hooks = {});

// The items of the plan list after a recall: "Isolation n" (French),
// "Insulation n" (English) or the number alone, one per plan of `view`
// holding lines.
QStringList RecalledPlanItems(int view, int language);

}  // namespace talven
