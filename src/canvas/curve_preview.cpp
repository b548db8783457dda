/*
 * Draws the temporary arc and curve shown while the mouse moves, and computes the figures for the
 * readout panel. ArcPreviewAtLastPoint draws around the last entry and then calls
 * ComputeArcReadout, which measures from AnchorPoint, so the anchor must be set first.
 * CurvePreview works on the line whose end entry is ChosenLine and stores no control point. Both
 * report the area they touched through the damage calls.
 */
#include "canvas/curve_preview.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_move.h"
#include "canvas/trace_state.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"

namespace talven {

// The angle comes from (x, y) but the length from MouseX and MouseY, so the caller keeps the two
// in step. Screen Y grows downward, so positive angles turn clockwise. With the mouse on the
// anchor both deltas are 1 and the angle reads 45, not 0.
ArcReadout ComputeArcReadout(int x, int y, int zoom) {
  ArcReadout r;
  const double dx = x - AnchorPoint[0] + 1;
  const double dy = y - AnchorPoint[1] + 1;
  r.angleDeg = std::atan2(dy, dx) * 180 * 0.31830988654751274;
  const double mx = MouseX - AnchorPoint[0];
  const double my = MouseY - AnchorPoint[1];
  const float len = static_cast<float>(std::sqrt(mx * mx + my * my));
  const int z = zoom > 0 ? zoom : 1;
  // With 78 usable pixels per cm, 39 screen pixels at zoom 5 give 39 / 78 x 2 = 1 cm.
  r.lengthCm = len / static_cast<double>(UsablePixelsPerCm(PixelsPerCm)) * (10.0 / z);
  CurrentLineLength = r.lengthCm;
  return r;
}

void ArcPreviewAtLastPoint(CanvasHost& host, int x, int y) {
  if (FigureTop < 1) return;
  plat::Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  const int d = ZoomStep(z);
  const int last = std::min(FigureTop, FigureCapacity) - 1;
  cv.setArcDirection(plat::ArcDirection::Clockwise);
  if (ToolMode == ToolPointAtDistance) {
    AnchorPoint[0] = plat::truncToInt(FigureX[last]);
    AnchorPoint[1] = plat::truncToInt(FigureY[last]);
  }
  const double cx = static_cast<double>(FigureX[last]) / d;
  const double cy = static_cast<double>(FigureY[last]) / d;
  // The box reaches 30 screen pixels each way at any zoom: X 780 at zoom 5 is divided by 2, so it
  // spans 360 to 420.
  const int x1 = static_cast<int>(cx - 30), y1 = static_cast<int>(cy - 30);
  const int x2 = static_cast<int>(cx + 30), y2 = static_cast<int>(cy + 30);
  cv.arc(x1, y1, x2, y2, x - 30, y, x, static_cast<int>(cy + 30));
  DamageBox(x1, y1, x2, y2, cv.pen().width);

  const ArcReadout r = ComputeArcReadout(x, y, z);
  const QString angle = plat::floatToStr(plat::round2(r.angleDeg));
  const QString length = plat::floatToStr(plat::round2(r.lengthCm));
  host.showReadout(x + 30, y, &length, &angle);
}

void CurvePreview(CanvasHost& host, int x, int y) {
  const int i = ChosenLine;
  // Entry i - 1 is read below, so 0 is refused as well as negative values.
  if (i < 1 || i >= FigureCapacity) return;
  plat::Canvas& cv = host.image1();
  const int z = ZoomOf(host);
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  const int fx1 = ModelToScreen(FigureCurveStartX[i - 1], z);
  const int fy1 = ModelToScreen(FigureCurveStartY[i - 1], z);
  const int fx2 = ModelToScreen(FigureCurveEndX[i], z);
  const int fy2 = (y / 10) * z;
  // The curve may run in either direction, hence the min and max. The white fill must come before
  // the curve, or it would erase it.
  cv.fillRect(std::min(fx1, fx2), std::min(fy1, fy2), std::max(fx1, fx2), std::max(fy1, fy2));
  DamageBox(fx1, fy1, fx2, fy2, 0);

  // The mouse serves as both control points, so the curve bends towards it without reaching it.
  // With both ends at Y 100 and the mouse at 200, the middle lies at 175.
  const QPoint pts[4] = {QPoint(fx1, fy1), QPoint(x, y), QPoint(x, y),
                         QPoint(fx2, ModelToScreen(FigureCurveEndY[i], z))};
  cv.polyBezier(pts, 4);
  cv.brush().color = host.baseColour();
  cv.pen().color = host.baseColour();
  cv.polyBezier(pts, 4);
  // A Bézier stays within the hull of its four points, so the bounds of these lines together
  // enclose it.
  for (const QPoint& p : pts) DamageLine(pts[0].x(), pts[0].y(), p.x(), p.y(), cv.pen().width);
  FigureLineFlag[i] = 0.0f;
}

}  // namespace talven
