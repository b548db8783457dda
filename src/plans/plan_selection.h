// The cutting plan the page has selected, and the per-line reads of it that
// the size grading shares.
#pragma once

#include <QString>
#include <optional>

#include "plans/plans_state.h"

namespace talven {

// A view slot (0 free trace, 1 Face, 2 Derrière, 3 Profile) and a plan of
// it, both inside the plan tables.
struct PlanRef {
  int view = 0;
  int plan = 0;
};

// The selected plan: the item indices of the view list (sComboBox15) and of
// the plan list (sComboBox14). No selection (-1) or an index outside the
// tables is no plan: the caller then does nothing.
std::optional<PlanRef> SelectedPlan(int viewItem, int planItem);

// Number of lines of the plan shown (CutPlanPointCount - 1), within the
// line entries 1 .. 119; 0 when no piece is isolated.
int ShownPlanLineCount();

// The name of line `line` of `plan`: entry `line` of PlanLineNames, as the
// naming panel writes it. Empty for a line outside the entries.
QString PlanLineNameEntry(const PlanRef& plan, int line);

// Recomputes the length in cm of every line of the plan shown from its
// points (distance / PixelsPerCm) into CutPlanLineLength.
void ComputePieceLineLengths(const PlanRef& plan);

}  // namespace talven
