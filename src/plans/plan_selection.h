// The cutting plan the page has selected, and the per-line reads of it that
// the size grading shares.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "plans/plans_state.h"

namespace talven {

// A view slot (0 free trace, 1 Face, 2 Derrière, 3 Profile) and a plan of
// it, both inside the plan tables.
struct PlanRef {
  int view = 0;
  int plan = 0;
};

// The selected plan: the view slot of the view list's selected item
// (sComboBox15, see PlanViewSlotOfItem) and the item index of the plan list
// (sComboBox14). No selection (-1) or a slot outside the tables is no plan:
// the caller then does nothing.
std::optional<PlanRef> SelectedPlan(int viewSlot, int planItem);

// The view slot (TPlanView) of item `item` of the view list, whose data
// `data` the page preparation sets to the slot, so that "Profile" is slot 3
// whichever views are listed before it. An item without data stands for
// the slot of its own index; no selection (-1) or data that is not a whole
// number is -1.
int PlanViewSlotOfItem(int item, const QVariant& data);

// Number of lines of the plan shown (CutPlanPointCount - 1), within the
// line entries 1 .. 119; 0 when no piece is isolated.
int ShownPlanLineCount();

// The name of line `line` of `plan`: entry `line` of PlanLineNames, as the
// naming panel writes it. Empty for a line outside the entries.
QString PlanLineNameEntry(const PlanRef& plan, int line);

// Recomputes the length in cm of every line of the plan shown from its
// points (the differences truncated to whole model pixels, distance /
// PixelsPerCm) into CutPlanLineLength; the last one stays in
// CurrentLineLength.
void ComputePieceLineLengths(const PlanRef& plan);

}  // namespace talven
