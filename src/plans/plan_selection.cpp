/*
 * Measures each line of the shown plan as a straight chord and stores the centimetres; the line
 * count comes from CutPlanPointCount rather than from `plan`, so `plan` must be the one on
 * display.
 */
#include "plans/plan_selection.h"

#include <algorithm>
#include <cmath>

#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "platform/cp1252.h"

namespace talven {

void ComputePieceLineLengths(const PlanRef& plan) {
  const double perCm = UsablePixelsPerCm(PixelsPerCm);
  const float* x = CutPlanX[plan.view][plan.plan];
  const float* y = CutPlanY[plan.view][plan.plan];
  for (int line = 1; line <= ShownPlanLineCount(); ++line) {
    // Whole model pixels, as the drawing measures them.
    const double dx = std::trunc(double(x[line]) - double(x[line - 1]));
    // Differences of 30.9 and 40.2 become 30 and 40, a distance of 50 pixels.
    const double dy = std::trunc(double(y[line]) - double(y[line - 1]));
    CurrentLineLength = std::sqrt(dx * dx + dy * dy) / perCm;
    CutPlanLineLength[plan.view][plan.plan][line] = float(CurrentLineLength);
  }
}

}  // namespace talven
