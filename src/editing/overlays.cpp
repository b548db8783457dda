/*
 * Draws measurements over the figure and the cutting plan, draws the grid, and stores a line's
 * length in the measurement table. The figure overlays walk the entries in pairs, start at an even
 * index and end at the following odd one, and turn model units into centimetres for the labels.
 * ToggleMeasureOverlay flips the flag first and draws only if that switched the overlay on.
 * DrawCursor, MessageBuffer and DimensionLineY are shared with other code, so the values left in
 * them after a call matter as much as the drawing.
 */
#include "editing/overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/line_retouch_state.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

int S(double model, int zoom) { return ModelToScreen(model, zoom); }

// The sign is kept: at 78 units per cm, -156 gives -2.
double Cm(double modelUnits) { return modelUnits / UsablePixelsPerCm(PixelsPerCm); }

void Silver(plat::Canvas& cv) {
  cv.pen().color = plat::clSilver;
  cv.brush().color = plat::clSilver;
}

// Also puts the pen width back to PenWidth, which Silver leaves alone.
void White(plat::Canvas& cv) {
  cv.pen().width = PenWidth;
  cv.pen().color = plat::clWhite;
  cv.brush().color = plat::clWhite;
}

void Segment(plat::Canvas& cv, int x1, int y1, int x2, int y2) {
  cv.moveTo(x1, y1);
  cv.lineTo(x2, y2);
}

// The label texts: sLabel16 gets the prefix and the number, Label179 the
// number; the canvas gets both with " cm".
QString Compose(LengthLabels& out, const char* prefix, double cm) {
  // Each call overwrites the previous texts, so a caller that loops returns those of its last
  // measurement.
  out.label179 = plat::floatToStr(plat::round2(cm));
  out.sLabel16 = QString::fromUtf8(prefix) + out.label179;
  return out.sLabel16 + QStringLiteral(" cm");
}

int Top() { return FigureScanTop(); }

}  // namespace

// ---- Heights and widths -------------------------------------------------------

LengthLabels DrawHeightsOverlay(plat::Canvas& cv, int zoom) {
  LengthLabels out;
  if (FigureTop == 0) return out;
  const int top = Top();
  DimensionLineY = 0;
  // The shared DrawCursor is the loop counter itself, so its final value stays visible after the
  // call.
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2)
    if (FigureX[DrawCursor] > 20.0f && FigureY[DrawCursor] > 10.0f && DimensionLineY < FigureY[DrawCursor])
      DimensionLineY = plat::truncToInt(FigureY[DrawCursor]);
  for (DrawCursor = 0; DrawCursor < top; DrawCursor += 2) {
    const double x = FigureX[DrawCursor], y = FigureY[DrawCursor];
    if (!(x > 20.0 && y > 10.0)) continue;
    const double h = Cm(DimensionLineY - y);
    // Written for every measured point, even when the height is too small for its label to be
    // drawn below.
    MessageBuffer = Compose(out, "Haut = ", h);
    Silver(cv);
    // The whole-number division comes before the zoom: a level of 987 at zoom 2 ends at pixel 196.
    Segment(cv, S(x, zoom), S(y, zoom), S(x, zoom), (DimensionLineY / 10) * zoom);
    White(cv);
    // The column is cut to a whole number before the zoom: x 457 at zoom 2 gives 45 x 2 - 30 = 60.
    // The line is drawn for small heights too; only the text needs more than 2 cm.
    if (h > 2.0) cv.textOut(plat::truncToInt(std::abs(std::trunc(x * 0.1)) * zoom) - 30, S(y, zoom) + 20, MessageBuffer);
  }
  return out;
}

LengthLabels DrawWidthsOverlay(plat::Canvas& cv, int zoom) {
  LengthLabels out;
  if (FigureTop == 0) return out;
  White(cv);
  const int top = Top();
  // Pass 1: the horizontal extent of each line, for four directions.
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    // a is the start of the line and b its end; only the end is tested against the margin of 20.
    const int a = DrawCursor - 1, b = DrawCursor;
    const double xa = FigureX[a], ya = FigureY[a], xb = FigureX[b], yb = FigureY[b];
    if (!(xb > 20.0)) continue;
    const double mx = (FigureX[a] + FigureX[b]) / 2.0f;
    const double my = (FigureY[a] + FigureY[b]) / 2.0f;
    const char* prefix = "L=";
    QPoint label, from, to, lt, gt;
    // Each case sets only positions; the drawing after the chain is common to them. lt and gt are
    // the places of the "<" and ">" marks at the two ends of the dimension line.
    if (xa < xb && ya < yb) {  // down and to the right
      label = {S(mx, zoom) - 30, S(my, zoom) - 30};
      from = {S(xa, zoom), S(my, zoom) - 10};
      to = {S(xb, zoom), S(my, zoom) - 10};
      lt = {S(xa, zoom), S(my, zoom) - 17};
      gt = {S(xb, zoom), S(my, zoom) - 17};
    } else if (xa < xb && ya == yb) {  // horizontal, to the right
      prefix = "Larg = ";
      label = {S(mx, zoom) - 30, S(ya, zoom) + 30};
      from = {S(xa, zoom), S(ya, zoom) + 50};
      to = {S(xb, zoom), S(ya, zoom) + 50};
      lt = {S(xb + 5, zoom), S(ya, zoom) + 43};
      gt = {S(xa - 10, zoom), S(ya, zoom) + 43};
    } else if (xa > xb + 10 && ya == yb) {  // horizontal, to the left
      label = {S(mx, zoom) - 50, S(ya, zoom) + 30};
      from = {S(xa, zoom) - 20, S(ya, zoom) + 50};
      to = {S(xb, zoom) - 20, S(ya, zoom) + 50};
      lt = {S(xb - 8, zoom) - 20, S(ya, zoom) + 43};
      gt = {S(xa - 8, zoom) - 20, S(ya, zoom) + 43};
    } else if (xa < xb && ya > yb) {  // up and to the right
      label = {S(mx - 20, zoom) - 30, S(yb + 20, zoom)};
      from = {S(xa, zoom), S(yb, zoom) + 20};
      to = {S(xb, zoom), S(yb, zoom) + 20};
      lt = {S(xa + 5, zoom), S(yb - 8, zoom) + 15};
      gt = {S(xb - 10, zoom), S(yb - 8, zoom) + 15};
    } else {
      // Vertical lines, slanted lines running left, and horizontal ones running left by 10 units
      // or less get no width.
      continue;
    }
    // The absolute value makes lines drawn to the left read positive as well; this pass has no
    // minimum length for its label.
    const QString text = Compose(out, prefix, Cm(std::fabs(xb - xa)));
    Silver(cv);
    Segment(cv, from.x(), from.y(), to.x(), to.y());
    White(cv);
    cv.textOut(lt.x(), lt.y(), QStringLiteral("<"));
    cv.textOut(gt.x(), gt.y(), QStringLiteral(">"));
    cv.textOut(label.x(), label.y(), text);
  }
  // Pass 2: the distances between points at the same height (within 10
  // units), every pair in both orders; labelled from more than 2 cm.
  for (DrawCursor = 1; DrawCursor < top; DrawCursor += 2) {
    // c takes line ends only, while j takes every entry, c itself included, which gives a distance
    // of 0.
    const int c = DrawCursor;
    const double xc = FigureX[c], yc = FigureY[c];
    if (!(xc > 20.0)) continue;
    for (int j = 0; j < top; ++j) {
      const double xj = FigureX[j], yj = FigureY[j];
      if (!(xj > 20.0 && yj - 10 < yc && yc < yj + 10)) continue;
      // Signed, so a pair is labelled only when c lies to the right: 400 and 166 at 78 units per
      // cm give 3, while the reverse order gives -3 and stays without text.
      const double w = Cm(xc - xj);
      const QString text = Compose(out, "L=", w);
      Silver(cv);
      Segment(cv, S(xc, zoom), S(yc, zoom) + 10, S(xj, zoom), S(yj, zoom) + 10);
      White(cv);
      cv.textOut(S(xc, zoom), S(yc, zoom) + 3, QStringLiteral(">"));
      cv.textOut(S(xj, zoom), S(yj, zoom) + 3, QStringLiteral("<"));
      // The text starts 20 units left of the middle: for 400 and 166 at zoom 2, 26.3 is cut to 26
      // and the text lands at 26 x 2 - 30 = 22.
      if (w > 2.0)
        cv.textOut(std::abs(static_cast<int>(((xc - xj) * 0.5 + xj - 20) * 0.1)) * zoom - 30, S(yc + 40, zoom), text);
    }
  }
  return out;
}

AllLengthsToggleResult ToggleMeasureOverlay(MeasureOverlay which, const FigureSurfaces& s) {
  // This has to come before the drawing, since the overlay goes on top of the image as it stands.
  AllLengthsToggleResult r =
      ToggleLengthOverlayFlag(which == MeasureOverlay::Heights ? DimensionsShown : LengthsShown, s);
  if (!r.switchedOn) return r;
  ToolMode = ToolNone;
  // Without an image the overlay still counts as switched on, but nothing is drawn or measured.
  if (!s.image1) return r;
  const LengthLabels labels = which == MeasureOverlay::Heights ? DrawHeightsOverlay(*s.image1, s.zoom)
                                                               : DrawWidthsOverlay(*s.image1, s.zoom);
  // An empty text means that no line was measured; the result then keeps the texts the toggle gave
  // it.
  if (!labels.label179.isEmpty()) {
    r.label179 = labels.label179;
    r.sLabel16 = labels.sLabel16;
  }
  return r;
}

// ---- Grid -------------------------------------------------------------------------

// All in whole numbers: g = ((n x PixelsPerCm) div 10) x z (the 1 cm step is
// 70 model units at 78 px/cm), the page W x H = (CanvasWidth div 10) x z by
// (CanvasHeight div 10) x z, and M = ((CanvasWidth div 2) div 10) x z.
GridGeometry GridGeometryFor(int stepCm, int zoom) {
  GridGeometry g;
  // The division cuts before the zoom, so steps do not add up across grids: at 78 px/cm and zoom
  // 2, a 5 cm step is 39 x 2 = 78 pixels, while five 1 cm steps make 70.
  g.step = ((stepCm * UsablePixelsPerCm(PixelsPerCm)) / 10) * zoom;
  g.width = (CanvasWidth / 10) * zoom;
  g.height = (CanvasHeight / 10) * zoom;
  g.middle = ((CanvasWidth / 2) / 10) * zoom;
  return g;
}

int DrawGrid(plat::Canvas& cv, int zoom, int stepCm, plat::TColor colour) {
  const GridGeometry g = GridGeometryFor(stepCm, zoom);
  // A step of 0 would keep the column and row loops below from ever ending. Leaving here also
  // keeps the previous GridStepCm.
  if (stepCm < 1 || g.step < 1) return 0;
  GridStepCm = stepCm;
  // Vertical lines from the middle to the right, then to the left (the
  // middle one twice in the count, as the progress goes).
  std::vector<int> columns;
  int progress = 0;
  for (int x = g.middle; x < g.width - 5; x += g.step, ++progress) columns.push_back(x);
  // The middle column is added here only if the first loop added none, yet it is counted in
  // progress both times.
  for (int x = g.middle; x > 5; x -= g.step, ++progress)
    if (x != g.middle || columns.empty()) columns.push_back(x);
  std::vector<int> rows;
  // Rows start one step down, so unlike the columns they are not centred on the page.
  for (int y = g.step; y < g.height - 5; y += g.step) rows.push_back(y);
  // Each line once: a vertical line at every column, a horizontal one at
  // every row (the point marks at the crossings are covered by both).
  if (!rows.empty() && !columns.empty()) {
    cv.pen().color = colour;
    for (int x : columns) Segment(cv, x, 0, x, CanvasHeight);
    for (int y : rows) Segment(cv, 0, y, CanvasWidth, y);
  }
  cv.pen().width = 1;
  cv.pen().color = plat::clWhite;
  cv.brush().color = plat::clWhite;
  const QString first = QString::number(stepCm) + QStringLiteral("cm");
  const QString second = stepCm == 10 ? QStringLiteral("10 cm") : first;
  cv.textOut(g.step + 10, g.step / 2, first);
  cv.textOut(g.step / 2, g.step + 10, second);
  return progress;
}

// ---- Live length label ----------------------------------------------------------

std::optional<LengthLabels> DrawLiveLengthLabel(plat::Canvas& cv, int zoom, int bustImageWidth) {
  // The flags are cleared before the checks, so the overlays count as off even when no label is
  // drawn.
  LineMaskShown = AllLengthsShown = LengthsShown = DimensionsShown = 0;
  White(cv);
  if (FigureTop == 0) return std::nullopt;
  DrawCursor = SelectedPoint;
  const int c = SelectedPoint;
  // The range is tested first, so that FigureX is never read outside its array.
  if (c < 1 || c >= FigureCapacity || !(FigureX[c] > 20.0f)) return std::nullopt;
  LengthLabels out;
  if (!DrawLengthLabel(cv, zoom, bustImageWidth, c, out)) return std::nullopt;
  return out;
}

// ---- Cutting-plan line highlight ------------------------------------------------

void HighlightPieceLine(plat::Canvas& cv, int line, int view, int plan, int planZoom) {
  // Set before the range check, so DrawCursor takes the line number even when nothing is drawn.
  DrawCursor = line;
  if (line < 1 || line >= PlanLines) return;
  const int v = view >= 0 && view < PlanViews ? view : 0;
  const int p = plan >= 0 && plan < PlansPerView ? plan : 0;
  const auto t = [planZoom](float value) { return static_cast<int>(value * 0.1 * planZoom); };
  const int i = line;
  cv.pen().color = plat::clFuchsia;
  cv.brush().color = plat::clFuchsia;
  cv.pen().width = 3;
  // Kind 1 is a straight line from point i - 1 to point i; any other kind is drawn as a curve from
  // its own start, control and end points.
  if (CutPlanLineKind[v][p][i] == 1) {
    if (CutPlanX[v][p][i - 1] > 10.0f) cv.moveTo(t(CutPlanX[v][p][i - 1]), t(CutPlanY[v][p][i - 1]));
    cv.lineTo(t(CutPlanX[v][p][i]), t(CutPlanY[v][p][i]));
  } else {
    const QPoint control(t(CutPlanControlX[v][p][i]), t(CutPlanControlY[v][p][i]));
    // A cubic curve needs two control points, and the plan holds one per line, so it is given
    // twice.
    const QPoint bezier[4] = {QPoint(t(CutPlanCurveStartX[v][p][i]), t(CutPlanCurveStartY[v][p][i])), control,
                              control, QPoint(t(CutPlanCurveEndX[v][p][i]), t(CutPlanCurveEndY[v][p][i]))};
    cv.polyBezier(bezier, 4);
  }
  cv.brush().color = plat::clWhite;
  cv.pen().color = plat::clNone;
  MessageBuffer = QStringLiteral("P") + QString::number(i - 1);
  cv.textOut(t(CutPlanX[v][p][i - 1]) + 10, t(CutPlanY[v][p][i - 1]), MessageBuffer);
  MessageBuffer = QStringLiteral("P") + QString::number(i);
  cv.textOut(t(CutPlanX[v][p][i]) - 20, t(CutPlanY[v][p][i]), MessageBuffer);
}

// ---- A line's length as a measure ------------------------------------------------

StoredLineMeasure StoreLineLengthAsMeasure(int line, int row) {
  StoredLineMeasure r;
  if (line < 0 || 2 * line + 1 >= FigureCapacity || row < 0 || row >= MeasureRows) return r;
  // Set before the size is checked: the caller gets the length to show even if the table has no
  // column for the size.
  r.stored = true;
  r.sEdit3 = plat::floatToStr(plat::round2(FigureLineLength[2 * line + 1]));
  bool ok = false;
  const int size = ProjectSizeText.trimmed().toInt(&ok);
  // Columns exist for even sizes only: 34 is column 0, 40 is column 3 and 52 is column 9.
  if (!ok || size < 34 || size > 52 || size % 2 != 0) return r;
  char(&value)[30] = MeasurementTable.SizeValue[(size - 34) / 2][row];
  // The old value must be read before putField replaces it, since the button depends on whether
  // the row was empty, unreadable or 0.
  const std::optional<double> old = plat::strToFloat(plat::getField(value));
  r.enableSaveButton = !old || *old == 0.0;
  plat::putField(value, r.sEdit3);
  return r;
}

}  // namespace talven
