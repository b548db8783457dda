/*
 * Paints the outline of a plan from its tables, then hatches its inside with a flood fill done on
 * a copy of the pixels. Both drawing functions let ComputeFillSeed choose a start point while
 * PieceFilled is 0, draw the lines, and end in HatchIfMemorised, which calls the fill. The outline
 * has to be on the canvas first, because the fill finds its borders by colour. FillSeed and
 * PieceFilled are shared state: DrawCuttingPlanPieces starts them afresh, while
 * DrawCuttingPlanBase keeps a seed already set.
 */
#include "plans/plan_drawing.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "outlines/outlines_state.h"
#include "plans/plan_lines.h"

namespace talven {

namespace {

// A line or curve whose start lies this close to the left edge is not drawn.
constexpr double kLeftEdge = 20.0;

// Both coordinates lose their fraction: model 123 at zoom 5 is 61.5 and lands on pixel 61.
QPoint ScreenPoint(float x, float y, int zoom) { return {PlanScreen(x, zoom), PlanScreen(y, zoom)}; }

// The single stored control point serves as both inner points of the cubic curve. The ends come
// from the curve tables, not from CutPlanX and CutPlanY, so whoever moves a point must update them
// too.
void DrawPlanCurve(plat::Canvas& c, const PlanRef& p, int i, int zoom) {
  const int v = p.view, n = p.plan;
  const QPoint control = ScreenPoint(CutPlanControlX[v][n][i], CutPlanControlY[v][n][i], zoom);
  const QPoint pts[4] = {ScreenPoint(CutPlanCurveStartX[v][n][i], CutPlanCurveStartY[v][n][i], zoom), control, control,
                         ScreenPoint(CutPlanCurveEndX[v][n][i], CutPlanCurveEndY[v][n][i], zoom)};
  c.polyBezier(pts, 4);
}

void SetPenAndBrush(plat::Canvas& c, plat::TColor colour, int width) {
  c.brush().color = colour;
  c.brush().style = plat::BrushStyle::Solid;
  c.pen().color = colour;
  c.pen().width = width;
  c.pen().style = plat::PenStyle::Solid;
  c.pen().mode = plat::PenMode::Copy;
}

// Leaves pen and brush red, so the caller must set its own colour again before the next line.
void RedDot(plat::Canvas& c, const PlanRef& p, int i, int zoom) {
  SetPenAndBrush(c, plat::clRed, 2);
  const QPoint at = ScreenPoint(CutPlanX[p.view][p.plan][i], CutPlanY[p.view][p.plan][i], zoom);
  c.ellipse(at.x() - 5, at.y() - 5, at.x() + 5, at.y() + 5);
}

// PieceFilled at 1 means here that FillSeed has been set; without it the fill would start from an
// outdated point.
PieceHatch HatchIfMemorised(const PlanImage& image, const PlanRef& plan) {
  if (PieceFilled != 1 || PieceMemorised != 1) return PieceHatch::NotTried;
  return FillPieceOnCuttingPlan(image, plan);
}

constexpr std::uint32_t kRgb = 0xFFFFFFu;

}  // namespace

void ComputeFillSeed(const PlanRef& plan, int line, int zoom) {
  if (line < 1 || line >= PlanLines) return;
  const float* x = CutPlanX[plan.view][plan.plan];
  const float* y = CutPlanY[plan.view][plan.plan];
  const double px = PlanImagePosition(x[line - 1], zoom), py = PlanImagePosition(y[line - 1], zoom);
  const double dx = double(x[line]) - x[line - 1], dy = double(y[line]) - y[line - 1];
  double ox = 10, oy = -10;
  // The offset is in image pixels whatever the zoom. At zoom 10 a line from (500, 500) to (600,
  // 700) has dx and dy positive, so the seed is (510, 510); going to (600, 400) it stays at the
  // default side, (510, 490).
  if (dx > 0 && dy > 0) oy = 10;
  else if (dx < 0 && dy >= 0) ox = -10;
  FillSeed[0] = float(px + ox);
  FillSeed[1] = float(py + oy);
  PieceFilled = 1;
}

PieceHatch DrawCuttingPlanBase(const PlanImage& image, const PlanRef& plan) {
  if (CutPlanPointCount <= 0 || !image.canvas) return PieceHatch::NotTried;
  plat::Canvas& c = *image.canvas;
  c.brush().color = plat::clWhite;
  c.brush().style = plat::BrushStyle::Solid;
  if (GradingChangedForPlan == 0) c.clear(plat::clWhite);
  const int v = plan.view, p = plan.plan, z = image.zoom;
  for (int i = 1; i <= ShownPlanLineCount(); ++i) {
    if (PieceFilled == 0) ComputeFillSeed(plan, i, z);
    SetPenAndBrush(c, image.baseColour, 2);
    // Measured in image pixels, so the zoom counts: a start at x 150 is drawn at zoom 10 (150) but
    // left out at zoom 1 (15).
    if (PlanImagePosition(CutPlanX[v][p][i - 1], z) <= kLeftEdge) continue;
    if (CutPlanLineKind[v][p][i] == 1) {
      const QPoint from = ScreenPoint(CutPlanX[v][p][i - 1], CutPlanY[v][p][i - 1], z);
      const QPoint to = ScreenPoint(CutPlanX[v][p][i], CutPlanY[v][p][i], z);
      c.moveTo(from.x(), from.y());
      c.lineTo(to.x(), to.y());
    } else {
      DrawPlanCurve(c, plan, i, z);
    }
  }
  SetPenAndBrush(c, image.baseColour, 2);
  GradingChangedForPlan = 0;
  return HatchIfMemorised(image, plan);
}

PieceHatch DrawCuttingPlanPieces(const PlanImage& image, const PlanRef& plan) {
  // Forces a new seed from this drawing; if no line gives one, the hatch is not tried.
  PieceFilled = 0;
  if (!image.canvas) return PieceHatch::NotTried;
  plat::Canvas& c = *image.canvas;
  const int v = plan.view, p = plan.plan, z = image.zoom;
  if (CutPlanPointCount > 0) {
    c.brush().color = plat::clWhite;
    c.brush().style = plat::BrushStyle::Solid;
    for (int i = 1; i <= ShownPlanLineCount(); ++i) {
      if (CutPlanX[v][p][i - 1] > kLeftEdge && PieceFilled == 0) ComputeFillSeed(plan, i, z);
      RedDot(c, plan, i, z);
      SetPenAndBrush(c, plat::clMenuHighlight, 2);
      if (CutPlanLineKind[v][p][i] == 1) {
        const QPoint from = ScreenPoint(CutPlanX[v][p][i - 1], CutPlanY[v][p][i - 1], z);
        const QPoint to = ScreenPoint(CutPlanX[v][p][i], CutPlanY[v][p][i], z);
        if (PlanImagePosition(CutPlanX[v][p][i - 1], z) > kLeftEdge) c.moveTo(from.x(), from.y());
        if (PlanImagePosition(CutPlanX[v][p][i], z) > kLeftEdge) c.lineTo(to.x(), to.y());
      } else {
        DrawPlanCurve(c, plan, i, z);
      }
      RedDot(c, plan, i, z);
    }
  }
  return HatchIfMemorised(image, plan);
}

QRect PieceImageBounds(const PlanRef& plan, int zoom, int grow) {
  const int v = plan.view, p = plan.plan;
  // Inverted extremes let the first point set all four sides; if they are still inverted at the
  // end there was no point, and an empty rectangle is returned.
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  auto take = [&](float x, float y) {
    const QPoint s = ScreenPoint(x, y, zoom);
    x0 = std::min(x0, s.x());
    y0 = std::min(y0, s.y());
    x1 = std::max(x1, s.x());
    y1 = std::max(y1, s.y());
  };
  const int count = std::clamp(CutPlanPointCount, 0, PlanLines);
  for (int i = 0; i < count; ++i) {
    take(CutPlanX[v][p][i], CutPlanY[v][p][i]);
    // A Bezier curve stays within the hull of its four points, so taking them in makes the box
    // hold the whole curve. Entry 0 ends no line and has no curve.
    if (i >= 1 && CutPlanLineKind[v][p][i] != 1) {
      take(CutPlanCurveStartX[v][p][i], CutPlanCurveStartY[v][p][i]);
      take(CutPlanControlX[v][p][i], CutPlanControlY[v][p][i]);
      take(CutPlanCurveEndX[v][p][i], CutPlanCurveEndY[v][p][i]);
    }
  }
  if (x0 > x1) return {};
  return QRect(QPoint(x0, y0), QPoint(x1, y1)).adjusted(-grow, -grow, grow, grow);
}

PieceHatch FillPieceOnCuttingPlan(const PlanImage& image, const PlanRef& plan) {
  if (!image.canvas) return PieceHatch::Skipped;
  plat::Canvas& c = *image.canvas;
  const int sx = int(FillSeed[0]), sy = int(FillSeed[1]);
  // A seed outside the picture, or on the outline or an earlier hatch,
  // would fill something that is not the inside of the piece.
  if (sx < 0 || sy < 0 || sx >= c.width() || sy >= c.height()) return PieceHatch::Skipped;
  if (c.pixel(sx, sy) != plat::clWhite) return PieceHatch::Skipped;

  // The fill stays inside the piece's box: a region that reaches the box's
  // edge is not closed by the outline, and would have run over the whole
  // picture to the corner.
  const QRect box = PieceImageBounds(plan, image.zoom, 2 + image.zoom) & QRect(0, 0, c.width(), c.height());
  // An empty box contains no point, so this also guarantees a non-empty copy below.
  if (!box.contains(sx, sy)) return PieceHatch::Open;
  QImage pixels = c.region(box);
  const int w = box.width(), h = box.height();
  // The mask of the filled pixels, kept between fills: a redraw of the same
  // piece allocates nothing new for it.
  static std::vector<std::uint8_t> inside;
  inside.assign(size_t(w) * size_t(h), 0);
  auto fillable = [&](int x, int y) {
    // The pixels stay unchanged during the fill, so the mask alone tells which ones are done. Rows
    // are read as 32-bit values, a format the copied region must have.
    return !inside[size_t(y) * w + x] && (reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y))[x] & kRgb) == kRgb;
  };
  struct Seed { int x, y; };
  std::vector<Seed> stack{{sx - box.left(), sy - box.top()}};
  const QPoint corner(10 - box.left(), 10 - box.top());
  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    // Another run may have covered this seed since it was pushed.
    if (!fillable(s.x, s.y)) continue;
    int l = s.x, r = s.x;
    while (l > 0 && fillable(l - 1, s.y)) --l;
    while (r < w - 1 && fillable(r + 1, s.y)) ++r;
    // Besides detecting an open outline, this keeps the rows above and below within the copy,
    // which is why fillable needs no bounds check. The canvas is still untouched at this point.
    if (l == 0 || r == w - 1 || s.y == 0 || s.y == h - 1) return PieceHatch::Open;
    if (corner.y() == s.y && corner.x() >= l && corner.x() <= r) return PieceHatch::Open;
    std::fill(inside.begin() + std::ptrdiff_t(size_t(s.y) * w + l), inside.begin() + std::ptrdiff_t(size_t(s.y) * w + r + 1),
              std::uint8_t(1));
    // Pushes one seed per unbroken run: if columns 3 to 6 and 9 to 12 are white with outline
    // between, 3 and 9 are pushed.
    for (int ny : {s.y - 1, s.y + 1}) {
      bool run = false;
      for (int x = l; x <= r; ++x) {
        const bool ok = fillable(x, ny);
        if (ok && !run) stack.push_back({x, ny});
        run = ok;
      }
    }
  }
  // The backward-diagonal hatch, aligned on the picture like the canvas's
  // own hatched brushes: hatch colour on its lines, white between.
  const std::uint32_t hatch = 0xFF000000u | plat::toRgb32(HatchColour);
  const std::uint32_t white = 0xFF000000u | plat::toRgb32(plat::clWhite);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(pixels.scanLine(y));
    const std::uint8_t* in = &inside[size_t(y) * w];
    // Picture coordinates decide the pattern: row 0 has hatch at columns 7, 15, 23 and row 1 at 6,
    // 14, 22, so the lines join across redraws with different boxes.
    for (int x = 0; x < w; ++x)
      if (in[x]) row[x] = ((box.left() + x + box.top() + y) & 7) == 7 ? hatch : white;
  }
  c.draw(box.left(), box.top(), pixels);
  PieceFilled = 1;
  c.brush().color = plat::clWhite;
  c.brush().style = plat::BrushStyle::Solid;
  return PieceHatch::Hatched;
}

}  // namespace talven
