/*
 * Moves FigureTop back or forward by one line, two entries at a time, while LineCount follows it
 * and RedoLimit marks where the run began. Starting at 6, one step back gives 4 and one step
 * forward returns to 6, where LineCount equals RedoLimit and stepping ends.
 */
#include "canvas/line_stepping.h"

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// Both steps call this first, so these flags are set even when the step is then refused.
void ResetStepState() {
  ProjectModified = 1;
  LineHitFlag = 0.0f;
  TraceStateReserved = 0;
  PointHit = 0;
  ToolStartedFlag = 1;
}

}  // namespace

void StepBackOneLine() {
  ResetStepState();
  if (LineCount == 0) LineCount = RedoLimit = FigureTop;
  if (FigureTop < 2 || FigureTop > FigureCapacity) return;
  LineCount -= 2;
  UndoTop = FigureTop;
  FigureTop -= 2;
  // FigureTop is already lowered, so these are the two entries just removed.
  for (int e : {FigureTop, FigureTop + 1}) {
    FigureLineFlag[e] = 1.0f;
    FigureCurveFlag[e] = 0.0f;
    FigureCurveControlX[e] = FigureCurveControlY[e] = 0.0f;
    UndoFigureControlX[e] = UndoFigureControlY[e] = 0.0f;
    RedoFigureLineFlag[e] = RedoFigureCurveFlag[e] = 0.0f;
    FigureCurveStartX[e] = FigureCurveStartY[e] = 0.0f;
    FigureCurveEndX[e] = FigureCurveEndY[e] = 0.0f;
  }
  RedrawFromEntry = FigureTop + 1;
}

bool StepForwardOneLine() {
  ResetStepState();
  if (LineCount == RedoLimit) return false;
  // Never past the arrays, whatever the counts say.
  if (FigureTop + 2 > FigureCapacity) return false;
  LineCount += 2;
  FigureTop += 2;
  RedrawFromEntry = FigureTop;
  return true;
}

GarmentStep StepGarment(int position, int count) {
  GarmentStep s;
  if (count < 1) return s;
  // Out-of-range positions jump to the opposite end: of 4 garments, 5 becomes 1 and 0 becomes 4.
  if (position > count) position = 1;
  if (position < 1) position = count;
  s.position = position;
  s.itemIndex = position - 1;
  return s;
}

}  // namespace talven
