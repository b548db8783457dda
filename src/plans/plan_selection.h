// The line lengths of the plan shown, recomputed from its points. The
// selected plan and the reads of it that other subsystems share are in
// plans/plan_selection_state.h.
#pragma once

#include "plans/plan_selection_state.h"

namespace talven {

// Recomputes the length in cm of every line of the plan shown from its
// points (the differences truncated to whole model pixels, distance /
// PixelsPerCm) into CutPlanLineLength; the last one stays in
// CurrentLineLength.
void ComputePieceLineLengths(const PlanRef& plan);

}  // namespace talven
