/*
 * Tidies the figure by copying coordinates between entries that lie close together: one correction
 * levels neighbouring points on an axis, the others merge nearby points. They change the shared
 * arrays in place, so BeginFigureCorrection has to run first to take the undo copy. The
 * curve-from-endpoints starter shares its reset of the trace state.
 */
#include "canvas/point_joining.h"

#include "canvas/figure_model.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "canvas/undo_redo.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kAxisText{"Correction des droites verticales et horizontales +/- 20 Pixels(zoom >1)",
                                    "Correction of vertical and horizontal lines +/- 20 Pixels (zoom> 1)"};
constexpr plat::LocalText kJoinText{"Correction des liaisons rapprochées sur tout le tracé à +/- 20 Pixels (zoom >1)",
                                    "Correction of close links on the whole plot at +/- 20 Pixels (zoom> 1)"};

// Screen position of a model coordinate at `zoom`, unrounded. Computed as
// v x zoom / 10 so that whole distances compare exactly at the limit.
double Screen(float v, int zoom) { return static_cast<double>(v) * zoom / 10.0; }

// Strict on both sides: with a limit of 20, values 19 apart match and values 20 apart do not.
bool Within(double a, double b, double limit) { return b - limit < a && a < b + limit; }

// The lower-numbered anchor acts first and later anchors see the moved points, so the outcome
// depends on entry order.
void JoinEntries(int last, int limit) {
  const double b = limit;
  for (int a = 0; a < last; ++a)
    for (int j = 0; j < last; ++j)
      if (Within(FigureX[j], FigureX[a], b) && Within(FigureY[j], FigureY[a], b)) {
        FigureX[j] = FigureX[a];
        FigureY[j] = FigureY[a];
      }
}

void ResetTraceForTool() {
  TraceStateReserved = 0;
  PointHit = 0;
  StrokeStarted = 0;
  ToolStartedFlag = 1;
}

}  // namespace

// Thirty screen pixels expressed in model units.
int JoinDistance(int zoom) { return ZoomStep(zoom) * 30; }

void CorrectAxes(int zoom, bool yOnly) {
  // A zoom of 0 would make every screen distance 0 and flatten the whole figure, so it is replaced
  // by 1.
  const int z = zoom > 0 ? zoom : 1;
  for (int i = 1; i < FigureScanTop(); ++i) {
    // The comparison uses the already corrected previous entry. With a limit of 20 and screen
    // heights 100, 115 and 130, the second becomes 100 and the third, now 30 away, stays.
    if (Within(Screen(FigureY[i], z), Screen(FigureY[i - 1], z), AxisCorrectionPixels)) FigureY[i] = FigureY[i - 1];
    if (!yOnly && Within(Screen(FigureX[i], z), Screen(FigureX[i - 1], z), AxisCorrectionPixels))
      FigureX[i] = FigureX[i - 1];
  }
}

void JoinClosePoints(int zoom) { JoinClosePoints(zoom, FigureScanTop()); }

// Only the first `anchors` entries attract others, but any scanned entry can be moved.
void JoinClosePoints(int zoom, int anchors) {
  const int last = FigureScanTop();
  // Two entries form a single line, which joining could collapse to a point.
  if (last <= 2) return;
  const double b = JoinDistance(zoom);
  const double c = CurveEndJoinUnits;
  for (int a = 0; a < anchors && a < last; ++a)
    for (int j = 0; j < last; ++j) {
      if (Within(FigureX[j], FigureX[a], b) && Within(FigureY[j], FigureY[a], b)) {
        FigureX[j] = FigureX[a];
        FigureY[j] = FigureY[a];
      }
      // Tested after the point itself may have moved, with a separate limit in model units that
      // does not depend on zoom.
      if (Within(FigureCurveStartX[j], FigureX[j], c) && Within(FigureCurveStartY[j], FigureY[j], c)) {
        FigureCurveStartX[j] = FigureX[j];
        FigureCurveStartY[j] = FigureY[j];
      }
      if (Within(FigureCurveEndX[j], FigureX[j], c) && Within(FigureCurveEndY[j], FigureY[j], c)) {
        FigureCurveEndX[j] = FigureX[j];
        FigureCurveEndY[j] = FigureY[j];
      }
    }
}

void JoinBaseTracePoints() {
  if (FigureTop <= 2) return;
  // Covers the first 29 entries, at the distance for zoom 2 whatever the current view.
  JoinEntries(29, JoinDistance(2));
}

void BeginFigureCorrection(bool joining) {
  // Must come before any coordinate changes, so that the copy holds the uncorrected figure.
  TakeUndoCopy();
  UndoTop = FigureTop;
  ResetTraceForTool();
  if (joining) ProjectModified = 1;
}

QString AxisCorrectionText() { return plat::localText(kAxisText, LanguageIndex); }
QString JoiningText() { return plat::localText(kJoinText, LanguageIndex); }

void StartCurveFromEndpoints() {
  LineHitFlag = 0.0f;
  ToolMode = ToolCurveFromEndpoints;
  SavedCursor = CursorCurseur1;
  ResetTraceForTool();
  plat::putField(PendingMeasureName, plat::fromCp1252(UnnamedLineText, sizeof UnnamedLineText));
}

}  // namespace talven
