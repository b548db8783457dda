/*
 * Keeps the figure as it stands before a proportional change, spread over several shared stores,
 * with FigureTop saved beside them to tell how far the copied entries run.
 */
#include "blocks/proportional_snapshot.h"

#include <cstring>

#include "canvas/figure_model.h"
#include "editing/editing_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/shaping.h"
#include "plans/plans_state.h"

namespace talven {

void SnapshotFigureForProportionalEdit() {
  CopyFigureToProportionalBase();
  std::memcpy(TraceBeforeProportionalEdit.SpareValue, FigureSpareValue, sizeof FigureSpareValue);
  std::memcpy(SavedPlanLineNames, PlanLineNames, sizeof SavedPlanLineNames);
  // Overwrites the lengths and angles SavedTrace held before.
  std::memcpy(SavedTrace.LineLength, FigureLineLength, sizeof SavedTrace.LineLength);
  std::memcpy(SavedTrace.LineAngle, FigureLineAngle, sizeof SavedTrace.LineAngle);
  SnapshotTop = FigureTop;
}

}  // namespace talven
