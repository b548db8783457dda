// The pen and the brush: points, lines with their dashes and wide pens,
// Bézier curves, filled boxes, rectangles, ellipses and arcs.
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "platform/canvas_internal.h"

namespace plat {

namespace canvas_parts {

namespace {

// 8 x 8 hatch patterns, one byte a row, bit 7 the leftmost pixel; aligned to
// the canvas origin.
const std::uint8_t* hatchPattern(BrushStyle s) {
  static const std::uint8_t horizontal[8] = {0, 0, 0, 0xFF, 0, 0, 0, 0};
  static const std::uint8_t vertical[8] = {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
  static const std::uint8_t fdiagonal[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
  static const std::uint8_t bdiagonal[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
  static const std::uint8_t cross[8] = {0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10, 0x10};
  static const std::uint8_t diagcross[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  switch (s) {
    case BrushStyle::Horizontal: return horizontal;
    case BrushStyle::Vertical: return vertical;
    case BrushStyle::FDiagonal: return fdiagonal;
    case BrushStyle::BDiagonal: return bdiagonal;
    case BrushStyle::Cross: return cross;
    case BrushStyle::DiagCross: return diagcross;
    default: return nullptr;
  }
}

}  // namespace

void brushSpan(const Raster& r, int y, int x0, int x1, const Brush& b, PenMode mode) {
  if (b.style == BrushStyle::Clear) return;
  const std::uint8_t* pat = hatchPattern(b.style);
  const Px fg = toRgb32(b.color);
  if (!pat) {
    spanMix(r, y, x0, x1, fg, mode);
    return;
  }
  if (y < 0 || y >= r.h) return;
  const std::uint8_t bits = pat[y & 7];
  const Px bg = toRgb32(kHatchBackground);
  r.apply(y, x0, x1, [&](int x, Px old) { return mix(old, (bits & (0x80 >> (x & 7))) ? fg : bg, mode); });
}

}  // namespace canvas_parts

using namespace canvas_parts;

namespace {

// Dash patterns of thin styled pens, in pixels: on, off, on, off, ...
struct Dashes {
  const int* len;
  int count;
  int period;
};

Dashes dashesOf(PenStyle s) {
  static const int dash[] = {18, 6};
  static const int dot[] = {3, 3};
  static const int dashdot[] = {9, 6, 3, 6};
  static const int dashdotdot[] = {9, 3, 3, 3, 3, 3};
  switch (s) {
    case PenStyle::Dash: return {dash, 2, 24};
    case PenStyle::Dot: return {dot, 2, 6};
    case PenStyle::DashDot: return {dashdot, 4, 24};
    case PenStyle::DashDotDot: return {dashdotdot, 6, 24};
    default: return {nullptr, 0, 0};
  }
}

bool dashOn(const Dashes& d, int phase) {
  int p = phase % d.period;
  for (int i = 0; i < d.count; ++i) {
    if (p < d.len[i]) return (i % 2) == 0;
    p -= d.len[i];
  }
  return true;
}

// Horizontal half-extents of a round pen tip, one per row offset, for a pen
// of the given width: rows [-(w-1)/2, w/2].
struct Tip {
  int top = 0;
  std::vector<std::pair<int, int>> rows;  // [dxLeft, dxRight] per row
};

Tip makeTip(int width) {
  Tip t;
  const int lo = -(width - 1) / 2;
  const int hi = width / 2;
  t.top = lo;
  const double c = (lo + hi) / 2.0;  // centre of the tip, in pixel offsets
  const double rad = width / 2.0;
  for (int dy = lo; dy <= hi; ++dy) {
    const double yy = dy - c;
    const double half = std::sqrt(std::max(0.0, rad * rad - yy * yy));
    int l = int(std::ceil(c - half - 1e-9));
    int r = int(std::floor(c + half + 1e-9));
    l = std::max(l, lo);
    r = std::min(r, hi);
    if (l > r) l = r = int(std::lround(c));
    t.rows.emplace_back(l, r);
  }
  return t;
}

// Calls span(y, l, r) for the rows of a wide line from (x0, y0) to (x1, y1),
// and column(x, top, bottom) for the columns it steps through when mostly
// horizontal:
// round tips at both ends and, between them, one cross-section per step of
// the line's major axis, as thick as the pen measured across the line.
// Sections may overlap the tips.
template <typename F, typename C>
void wideLine(int x0, int y0, int x1, int y1, int width, F&& span, C&& column) {
  const Tip tip = makeTip(width);
  auto stamp = [&](int x, int y) {
    for (int k = 0; k < int(tip.rows.size()); ++k) span(y + tip.top + k, x + tip.rows[k].first, x + tip.rows[k].second);
  };
  stamp(x0, y0);
  if (x0 == x1 && y0 == y1) return;
  stamp(x1, y1);
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  const bool xMajor = dx >= -dy;
  const int major = xMajor ? dx : -dy;
  const double len = std::hypot(double(dx), double(dy));
  const double ht = width / 2.0 * len / major;  // half thickness along the minor axis
  const double c = ((-(width - 1) / 2) + width / 2) / 2.0;
  const int lo = int(std::ceil(c - ht + 1e-9));
  const int hi = int(std::floor(c + ht - 1e-9));
  int x = x0, y = y0, err = dx + dy;
  for (int i = 1; i < major; ++i) {
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
    if (xMajor) {
      column(x, y + lo, y + hi);
    } else {
      span(y, x + lo, x + hi);
    }
  }
}

// Flattens one cubic Bézier into points after p0 (p0 itself not added).
void flattenCubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3, std::vector<QPoint>& out) {
  const QPointF d1 = p0 - 2 * p1 + p2;
  const QPointF d2 = p1 - 2 * p2 + p3;
  const double m = std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
  // Chord error of n equal steps is at most 6m / (8 n^2); keep it under 0.25.
  int n = int(std::ceil(std::sqrt(6.0 * m / (8.0 * 0.25))));
  n = std::clamp(n, 1, 4096);
  QPoint last = p0.toPoint();
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n;
    const double u = 1 - t;
    const QPointF q = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    const QPoint qi(int(std::lround(q.x())), int(std::lround(q.y())));
    if (qi != last || i == n) out.push_back(qi);
    last = qi;
  }
}

// Puts the corners of a box in order; false when the box is empty.
bool normalizeBox(int& x1, int& y1, int& x2, int& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return x1 != x2 && y1 != y2;
}

// Row spans of the ellipse inscribed in [x1, x2) x [y1, y2): the pixels whose
// centres lie inside it. Rows without pixels get l > r.
struct EllipseSpans {
  int y1 = 0;
  std::vector<int> l, r;
  int rows() const { return int(l.size()); }
};

EllipseSpans ellipseSpans(int x1, int y1, int x2, int y2) {
  EllipseSpans e;
  e.y1 = y1;
  // In doubles: the box may span more than the int range.
  const double cx = (double(x1) + x2) / 2.0;
  const double cy = (double(y1) + y2) / 2.0;
  const double a = (double(x2) - x1) / 2.0;
  const double b = (double(y2) - y1) / 2.0;
  // A box taller than any drawing (beyond what the system's own drawing
  // takes) draws nothing rather than listing millions of rows.
  constexpr std::int64_t kMaxRows = std::int64_t(1) << 22;
  if (std::int64_t(y2) - y1 > kMaxRows) return e;
  const int n = y2 - y1;
  e.l.assign(std::max(n, 0), 1);
  e.r.assign(std::max(n, 0), 0);
  for (int i = 0; i < n; ++i) {
    const double dy = (y1 + i + 0.5 - cy) / b;
    double q = 1 - dy * dy;
    // Keep the top and bottom rows from vanishing on flat boxes.
    if (q <= 0) q = (i == 0 || i == n - 1) ? 0 : -1;
    if (q < 0) continue;
    const double half = a * std::sqrt(q);
    int l = int(std::ceil(cx - half - 0.5));
    int r = int(std::floor(cx + half - 0.5));
    if (l > r) l = r = int(std::floor(cx));  // narrower than a pixel: keep one
    e.l[i] = std::max(l, x1);
    e.r[i] = std::min(r, x2 - 1);
  }
  return e;
}

// Row span of the interior (non-boundary) pixels of row i, as [l, r].
std::pair<int, int> interiorOf(const EllipseSpans& e, int i) {
  const int n = e.rows();
  if (i == 0 || i == n - 1 || e.l[i] > e.r[i] || e.l[i - 1] > e.r[i - 1] || e.l[i + 1] > e.r[i + 1])
    return {1, 0};
  return {std::max(e.l[i] + 1, std::max(e.l[i - 1], e.l[i + 1])),
          std::min(e.r[i] - 1, std::min(e.r[i - 1], e.r[i + 1]))};
}

// Calls f(x, y) for the boundary pixels of spans: those with a 4-neighbour
// outside the shape. Each pixel once, within `area` only (the picture and
// the reach of the pen around it): an outline far larger than the picture
// costs what shows of it.
template <typename F>
void forEachBoundary(const EllipseSpans& e, const QRect& area, F&& f) {
  const int n = e.rows();
  const int first = int(std::clamp<std::int64_t>(std::int64_t(area.top()) - e.y1, 0, n));
  const int last = int(std::clamp<std::int64_t>(std::int64_t(area.bottom()) - e.y1 + 1, 0, n));
  for (int i = first; i < last; ++i) {
    const int l = std::max(e.l[i], area.left()), r = std::min(e.r[i], area.right());
    if (l > r) continue;
    const auto [innerL, innerR] = interiorOf(e, i);  // empty: the whole row is boundary
    const int y = e.y1 + i;
    if (innerL > innerR) {
      for (int x = l; x <= r; ++x) f(x, y);
    } else {
      for (int x = l; x < innerL; ++x) f(x, y);
      for (int x = innerR + 1; x <= r; ++x) f(x, y);
    }
  }
}

}  // namespace

// ---- pen -------------------------------------------------------------------

bool Canvas::penVisible() const { return pen_.style != PenStyle::Clear; }

QRect Canvas::penReach() const {
  const int m = std::max(pen_.width, 1);
  return QRect(0, 0, width_, height_).adjusted(-m, -m, m, m);
}

void Canvas::plotPoint(int x, int y) {
  const Raster r(grid_, width_, height_, clip_);
  const Px c = toRgb32(pen_.color);
  if (pen_.width <= 1) {
    r.mixPixel(x, y, c, pen_.mode);
    return;
  }
  const Tip tip = makeTip(pen_.width);
  for (int i = 0; i < int(tip.rows.size()); ++i)
    spanMix(r, y + tip.top + i, x + tip.rows[i].first, x + tip.rows[i].second, c, pen_.mode);
}

void Canvas::moveTo(int x, int y) {
  penPos_ = QPoint(x, y);
  dashPhase_ = 0;
}

void Canvas::lineTo(int x, int y) {
  if (recording_) {
    if (penVisible()) {
      note(NotedStep::Line, {QPoint(x, y)});
      // A thin pen's pattern moves on by the steps of the line.
      if (pen_.width <= 1) {
        const std::int64_t dx = std::int64_t(x) - penPos_.x(), dy = std::int64_t(y) - penPos_.y();
        advanceDash(std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy));
      }
    }
    penPos_ = QPoint(x, y);
    return;
  }
  if (penVisible()) plotLine(penPos_.x(), penPos_.y(), x, y, false);
  penPos_ = QPoint(x, y);
}

// Moves a thin pen's dash pattern on by `steps` pixels, kept within one
// period: every dash pattern's period divides 24.
void Canvas::advanceDash(std::int64_t steps) { dashPhase_ = int((dashPhase_ % 24 + steps % 24) % 24); }

// A line far longer than the canvas (coordinates gone astray) is drawn from
// the part of it that can touch the canvas: walking millions of pixels
// outside would take seconds, and its differences would overflow. Lines of
// a sane length keep their exact pixels. True when the line was handled.
bool Canvas::cutFarLine(int x0, int y0, int x1, int y1, bool drawLast) {
  const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
  const std::int64_t steps = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  const int margin = std::max(pen_.width, 1) + 2;
  if (steps <= 4 * (std::int64_t(width_) + height_) + 8 * std::int64_t(margin)) return false;
  // The part of the segment inside the canvas widened by the margin.
  double t0 = 0, t1 = 1;
  const double px[] = {-double(dx), double(dx), -double(dy), double(dy)};
  const double q[] = {double(x0) + margin, double(width_ - 1 + margin) - x0, double(y0) + margin,
                      double(height_ - 1 + margin) - y0};
  for (int i = 0; i < 4; ++i) {
    if (px[i] == 0) {
      if (q[i] < 0) t1 = -1;
      continue;
    }
    const double t = q[i] / px[i];
    if (px[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) {
    if (pen_.width <= 1) advanceDash(steps);
    return true;
  }
  const int cx0 = int(std::lround(x0 + t0 * double(dx))), cy0 = int(std::lround(y0 + t0 * double(dy)));
  const int cx1 = int(std::lround(x0 + t1 * double(dx))), cy1 = int(std::lround(y0 + t1 * double(dy)));
  const std::int64_t before = std::llround(t0 * double(steps));
  if (pen_.width <= 1) advanceDash(before);
  const int phase = dashPhase_;
  plotLine(cx0, cy0, cx1, cy1, t1 < 1 || drawLast);
  if (pen_.width <= 1) {
    dashPhase_ = phase;
    advanceDash(steps - before);
  }
  return true;
}

// Thin pens: Bresenham, the end pixel left out unless drawLast; styled pens
// continue their pattern from the previous segment and paint the gaps with
// the brush colour when the brush is solid (opaque background).
// Wide pens: solid, as thick as the pen across the line, round ends included.
// Mix modes other than copy touch every pixel once per call.
void Canvas::plotLine(int x0, int y0, int x1, int y1, bool drawLast) {
  if (cutFarLine(x0, y0, x1, y1, drawLast)) return;
  const Raster r(grid_, width_, height_, clip_);
  const Px c = toRgb32(pen_.color);
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  const int steps = std::max(dx, -dy) + (drawLast ? 1 : 0);

  if (pen_.width <= 1) {
    // Quick reject when the whole segment lies outside.
    if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= r.w && x1 >= r.w) || (y0 >= r.h && y1 >= r.h)) {
      dashPhase_ += steps;
      return;
    }
    const Dashes d = dashesOf(pen_.style);
    const bool opaqueGaps = d.len && brush_.style == BrushStyle::Solid;
    const Px gap = toRgb32(brush_.color);
    int x = x0, y = y0, err = dx + dy;
    for (int i = 0; i < steps; ++i) {
      if (r.inside(x, y)) {
        if (!d.len || dashOn(d, dashPhase_)) r.mixPixel(x, y, c, pen_.mode);
        else if (opaqueGaps) r.mixPixel(x, y, gap, pen_.mode);
      }
      ++dashPhase_;
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x += sx; }
      if (e2 <= dx) { err += dx; y += sy; }
    }
    return;
  }

  const int reach = pen_.width;
  if ((std::max(x0, x1) + reach < 0) || (std::max(y0, y1) + reach < 0) ||
      (std::min(x0, x1) - reach >= r.w) || (std::min(y0, y1) - reach >= r.h))
    return;
  if (pen_.mode == PenMode::Copy) {
    wideLine(
        x0, y0, x1, y1, pen_.width, [&](int y, int l, int rr) { r.fill(y, l, rr, c); },
        [&](int x, int top, int bottom) { r.fillColumn(x, top, bottom, c); });
    return;
  }
  // Collect the covered pixels first so overlapping parts mix once.
  std::unordered_set<std::int64_t> hit;
  auto cover = [&](int y, int l, int rr) {
    if (y < 0 || y >= r.h) return;
    for (int x = std::max(0, l); x <= std::min(r.w - 1, rr); ++x) hit.insert(std::int64_t(y) * r.w + x);
  };
  wideLine(x0, y0, x1, y1, pen_.width, cover, [&](int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) cover(y, x, x);
  });
  for (std::int64_t k : hit) r.mixPixel(int(k % r.w), int(k / r.w), c, pen_.mode);
}

void Canvas::strokePath(const std::vector<QPoint>& pts, bool closed) {
  if (pts.empty() || !penVisible()) return;
  for (size_t i = 1; i < pts.size(); ++i)
    plotLine(pts[i - 1].x(), pts[i - 1].y(), pts[i].x(), pts[i].y(), false);
  if (closed && pts.size() > 1) plotLine(pts.back().x(), pts.back().y(), pts[0].x(), pts[0].y(), false);
}

void Canvas::polyline(const QPoint* points, int count) {
  settleNoted();
  if (!points || count < 2) return;
  dashPhase_ = 0;
  strokePath(std::vector<QPoint>(points, points + count), false);
}

void Canvas::polyBezier(const QPoint* points, int count) {
  if (!points || count < 4 || (count - 1) % 3 != 0) return;
  std::vector<QPoint> control(points, points + count);
  if (!recording_) {
    drawBezier(control);
    return;
  }
  note(NotedStep::Bezier, control);
  // The pattern the drawing would leave: from 0, the steps of the flattened
  // curve for a thin visible pen.
  dashPhase_ = 0;
  if (!penVisible() || pen_.width > 1) return;
  std::vector<QPoint> pts{points[0]};
  for (int i = 0; i + 3 < count; i += 3)
    flattenCubic(points[i], points[i + 1], points[i + 2], points[i + 3], pts);
  for (size_t i = 1; i < pts.size(); ++i)
    dashPhase_ += std::max(std::abs(pts[i].x() - pts[i - 1].x()), std::abs(pts[i].y() - pts[i - 1].y()));
}

void Canvas::drawBezier(const std::vector<QPoint>& control) {
  const QPoint* points = control.data();
  const int count = int(control.size());
  std::vector<QPoint> pts{points[0]};
  for (int i = 0; i + 3 < count; i += 3)
    flattenCubic(points[i], points[i + 1], points[i + 2], points[i + 3], pts);
  dashPhase_ = 0;
  strokePath(pts, false);
  // The curve ends on its last point, which is drawn.
  if (penVisible() && pen_.width <= 1 && pts.size() > 1 &&
      (!dashesOf(pen_.style).len || dashOn(dashesOf(pen_.style), dashPhase_)))
    plotPoint(pts.back().x(), pts.back().y());
}

// ---- filled shapes ---------------------------------------------------------

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
  if (!normalizeBox(x1, y1, x2, y2) || brush_.style == BrushStyle::Clear) return;
  // One colour over the whole canvas: no tile is needed any more.
  if (brush_.style == BrushStyle::Solid && x1 <= 0 && y1 <= 0 && x2 >= width_ && y2 >= height_) {
    settleNoted();
    clear(brush_.color);
    return;
  }
  if (framing_) {
    note(NotedStep::Fill, {QPoint(x1, y1), QPoint(x2, y2)});
    return;
  }
  settleNoted();
  fillBox(x1, y1, x2, y2);
}

// Fills the normalised box [x1,x2) x [y1,y2) with the brush.
void Canvas::fillBox(int x1, int y1, int x2, int y2) {
  const Raster r(grid_, width_, height_, clip_);
  if (brush_.style == BrushStyle::Solid) {
    r.fillBox(x1, y1, x2 - 1, y2 - 1, toRgb32(brush_.color));
    return;
  }
  for (int y = std::max(y1, 0); y < std::min(y2, r.h); ++y) brushSpan(r, y, x1, x2 - 1, brush_, PenMode::Copy);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  settleNoted();
  if (!normalizeBox(x1, y1, x2, y2)) return;
  const Raster r(grid_, width_, height_, clip_);
  const bool outline = penVisible();
  const int inset = outline && pen_.width <= 1 ? 1 : 0;
  if (brush_.style == BrushStyle::Solid && pen_.mode == PenMode::Copy) {
    r.fillBox(x1 + inset, y1 + inset, x2 - 1 - inset, y2 - 1 - inset, toRgb32(brush_.color));
  } else if (brush_.style != BrushStyle::Clear) {
    for (int y = std::max(y1 + inset, 0); y < std::min(y2 - inset, r.h); ++y)
      brushSpan(r, y, x1 + inset, x2 - 1 - inset, brush_, pen_.mode);
  }
  if (!outline) return;
  if (pen_.width <= 1 && !dashesOf(pen_.style).len) {
    const Px c = toRgb32(pen_.color);
    spanMix(r, y1, x1, x2 - 1, c, pen_.mode);
    if (y2 - 1 > y1) spanMix(r, y2 - 1, x1, x2 - 1, c, pen_.mode);
    for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, r.h); ++y) {
      spanMix(r, y, x1, x1, c, pen_.mode);
      if (x2 - 1 > x1) spanMix(r, y, x2 - 1, x2 - 1, c, pen_.mode);
    }
    return;
  }
  dashPhase_ = 0;
  strokePath({QPoint(x1, y1), QPoint(x2 - 1, y1), QPoint(x2 - 1, y2 - 1), QPoint(x1, y2 - 1)}, true);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  if (recording_) {
    note(NotedStep::Ellipse, {QPoint(x1, y1), QPoint(x2, y2)});
    return;
  }
  drawEllipse(x1, y1, x2, y2);
}

void Canvas::drawEllipse(int x1, int y1, int x2, int y2) {
  if (!normalizeBox(x1, y1, x2, y2)) return;
  const Raster r(grid_, width_, height_, clip_);
  const EllipseSpans e = ellipseSpans(x1, y1, x2, y2);
  const bool outline = penVisible();
  if (brush_.style != BrushStyle::Clear) {
    for (int i = 0; i < e.rows(); ++i) {
      auto [l, rr] = outline ? interiorOf(e, i) : std::pair<int, int>{e.l[i], e.r[i]};
      if (l <= rr) brushSpan(r, y1 + i, l, rr, brush_, pen_.mode);
    }
  }
  if (!outline) return;
  if (pen_.width <= 1) {
    const Px c = toRgb32(pen_.color);
    forEachBoundary(e, penReach(), [&](int x, int y) { r.mixPixel(x, y, c, pen_.mode); });
  } else {
    forEachBoundary(e, penReach(), [&](int x, int y) { plotPoint(x, y); });
  }
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (recording_ && framing_) {
    if (penVisible()) note(NotedStep::Arc, {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)});
    return;
  }
  settleNoted();
  drawArc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!penVisible()) return;
  if (!normalizeBox(x1, y1, x2, y2)) return;
  const Raster r(grid_, width_, height_, clip_);
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  // Angles measured counter-clockwise as seen on screen (y grows downwards).
  auto angle = [&](double x, double y) {
    double a = std::atan2(-(y - cy), x - cx);
    return a < 0 ? a + 2 * M_PI : a;
  };
  double from = angle(x3, y3);
  double to = angle(x4, y4);
  if (arcDirection_ == ArcDirection::Clockwise) std::swap(from, to);
  double sweep = to - from;
  if (sweep <= 0) sweep += 2 * M_PI;  // equal rays: the whole ellipse
  const EllipseSpans e = ellipseSpans(x1, y1, x2, y2);
  const Px c = toRgb32(pen_.color);
  const bool thin = pen_.width <= 1;
  forEachBoundary(e, penReach(), [&](int x, int y) {
    double d = angle(x + 0.5, y + 0.5) - from;
    if (d < 0) d += 2 * M_PI;
    if (d > sweep) return;
    if (!thin) plotPoint(x, y);
    else r.mixPixel(x, y, c, pen_.mode);
  });
}

}  // namespace plat
