/*
 * Recognises valid tool codes, and saves, restores or clears the shared variables that describe an
 * interaction in progress on the trace. TakeTraceState and GiveBackTraceState must cover the same
 * fields, or a restore would mix saved values with current ones. ToolMode is not touched by any of
 * them.
 */
#include "canvas/trace_state.h"

#include "canvas/figure_model.h"

namespace talven {

// A new tool code has to be listed here too, otherwise it is reported as invalid.
bool IsToolCode(int code) {
  switch (code) {
    case ToolNone: case ToolMovePoint: case ToolLineLengthAngle: case ToolToggleLine:
    case ToolCutLine: case ToolRepositionDrawing: case ToolCurveOnLine: case ToolRestoreLine:
    case ToolRectangle: case ToolBisectorPoint: case ToolPointAtDistance: case ToolPointByPoint:
    case ToolPointOnAxis: case ToolContourStep: case ToolIsolatePiece: case ToolMeasureLine:
    case ToolDeletePoint: case ToolContinuousLines: case ToolMoveLines: case ToolSelectLines:
    case ToolCurveFromEndpoints: case ToolShowPoints:
      return true;
    default:
      return false;
  }
}

void TakeTraceState(TTraceState& s) {
  s.ChosenLine = ChosenLine;
  s.HoverHitReady = HoverHitReady;
  s.FirstChosenLine = FirstChosenLine;
  s.LineChosen = LineChosen;
  s.FigureTop = FigureTop;
  s.StrokeStarted = StrokeStarted;
  s.TraceStateReserved = TraceStateReserved;
  s.PointHit = PointHit;
  s.ToolStartedFlag = ToolStartedFlag;
  // The two float flags are stored as integers: 1.0 comes back as 1.0, but a fraction such as 0.5
  // would come back as 0.
  s.SelectionArmed = static_cast<std::int32_t>(SelectionArmed);
  s.LineHitFlag = static_cast<std::int32_t>(LineHitFlag);
}

// Only FigureTop is bounded, so -3 becomes 0; the other values return exactly as stored.
void GiveBackTraceState(const TTraceState& s) {
  ChosenLine = s.ChosenLine;
  HoverHitReady = s.HoverHitReady;
  FirstChosenLine = s.FirstChosenLine;
  LineChosen = s.LineChosen;
  // A kept count may come from storage: held to the figure's entries.
  FigureTop = s.FigureTop < 0 ? 0 : s.FigureTop > FigureCapacity ? FigureCapacity : s.FigureTop;
  StrokeStarted = s.StrokeStarted;
  TraceStateReserved = s.TraceStateReserved;
  PointHit = s.PointHit;
  ToolStartedFlag = s.ToolStartedFlag;
  SelectionArmed = static_cast<float>(s.SelectionArmed);
  LineHitFlag = static_cast<float>(s.LineHitFlag);
}

// FigureTop is left out on purpose of the reset: the drawn figure stays, and only the interaction
// is forgotten.
void ClearTraceInteraction() {
  StrokeStarted = 0;
  TraceStateReserved = 0;
  PointHit = 0;
  ToolStartedFlag = 0;
  SelectionArmed = 0.0f;
  HoverHitReady = 0;
  LineHitFlag = 0.0f;
  FirstChosenLine = 0;
  LineChosen = 0;
  ChosenLine = 0;
}

}  // namespace talven
