#include "whole_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

namespace canvasref {

namespace {

using Px = std::uint32_t;

// Direct access to RGB32 pixels, taken once per primitive so the per-pixel
// work never goes through QImage's detach checks.
struct Raster {
  Px* base = nullptr;
  qsizetype stride = 0;  // in pixels
  int w = 0;
  int h = 0;

  explicit Raster(QImage& img) {
    if (img.isNull()) return;
    base = reinterpret_cast<Px*>(img.bits());
    stride = img.bytesPerLine() / 4;
    w = img.width();
    h = img.height();
  }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Px* row(int y) const { return base + stride * y; }
};

inline Px mix(Px dst, Px src, PenMode mode) {
  switch (mode) {
    case PenMode::Copy: return src;
    case PenMode::Xor: return 0xFF000000u | ((dst ^ src) & 0xFFFFFFu);
    case PenMode::NotXor: return 0xFF000000u | (~(dst ^ src) & 0xFFFFFFu);
    case PenMode::Not: return 0xFF000000u | (~dst & 0xFFFFFFu);
  }
  return src;
}

// Fills [x0, x1] of row y (clipped) with one value under a mix mode.
inline void spanMix(const Raster& r, int y, int x0, int x1, Px src, PenMode mode) {
  if (y < 0 || y >= r.h) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, r.w - 1);
  if (x0 > x1) return;
  Px* p = r.row(y);
  if (mode == PenMode::Copy) {
    std::fill(p + x0, p + x1 + 1, src);
  } else {
    for (int x = x0; x <= x1; ++x) p[x] = mix(p[x], src, mode);
  }
}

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

// Paints [x0, x1] of row y with a brush under a mix mode.
void brushSpan(const Raster& r, int y, int x0, int x1, const Brush& b, PenMode mode) {
  if (b.style == BrushStyle::Clear) return;
  const std::uint8_t* pat = hatchPattern(b.style);
  const Px fg = toRgb32(b.color);
  if (!pat) {
    spanMix(r, y, x0, x1, fg, mode);
    return;
  }
  if (y < 0 || y >= r.h) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, r.w - 1);
  const std::uint8_t bits = pat[y & 7];
  const Px bg = toRgb32(kHatchBackground);
  Px* p = r.row(y);
  for (int x = x0; x <= x1; ++x) {
    const Px src = (bits & (0x80 >> (x & 7))) ? fg : bg;
    p[x] = mix(p[x], src, mode);
  }
}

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

// Calls span(y, l, r) for the rows of a wide line from (x0, y0) to (x1, y1):
// round tips at both ends and, between them, one cross-section per step of
// the line's major axis, as thick as the pen measured across the line.
// Sections may overlap the tips.
template <typename F>
void wideLine(int x0, int y0, int x1, int y1, int width, F&& span) {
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
      for (int k = lo; k <= hi; ++k) span(y + k, x, x);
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
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  const double a = (x2 - x1) / 2.0;
  const double b = (y2 - y1) / 2.0;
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

// Calls f(x, y) for the boundary pixels of spans: those with a 4-neighbour
// outside the shape. Each pixel once.
template <typename F>
void forEachBoundary(const EllipseSpans& e, F&& f) {
  const int n = e.rows();
  for (int i = 0; i < n; ++i) {
    const int l = e.l[i], r = e.r[i];
    if (l > r) continue;
    int innerL = l + 1, innerR = r - 1;  // pixels inside in this row
    if (i == 0 || i == n - 1 || e.l[i - 1] > e.r[i - 1] || e.l[i + 1] > e.r[i + 1]) {
      innerL = r + 1;  // whole row is boundary
      innerR = r;
    } else {
      innerL = std::max(innerL, std::max(e.l[i - 1], e.l[i + 1]));
      innerR = std::min(innerR, std::min(e.r[i - 1], e.r[i + 1]));
    }
    const int y = e.y1 + i;
    if (innerL > innerR) {
      for (int x = l; x <= r; ++x) f(x, y);
    } else {
      for (int x = l; x < innerL; ++x) f(x, y);
      for (int x = innerR + 1; x <= r; ++x) f(x, y);
    }
  }
}

// Row span of the interior (non-boundary) pixels of row i, as [l, r].
std::pair<int, int> interiorOf(const EllipseSpans& e, int i) {
  const int n = e.rows();
  if (i == 0 || i == n - 1 || e.l[i] > e.r[i] || e.l[i - 1] > e.r[i - 1] || e.l[i + 1] > e.r[i + 1])
    return {1, 0};
  return {std::max(e.l[i] + 1, std::max(e.l[i - 1], e.l[i + 1])),
          std::min(e.r[i] - 1, std::min(e.r[i - 1], e.r[i + 1]))};
}

}  // namespace

// ---- storage ---------------------------------------------------------------

WholeCanvas::WholeCanvas(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

void WholeCanvas::ensure() {
  if (!image_.isNull() || width_ <= 0 || height_ <= 0) return;
  image_ = QImage(width_, height_, QImage::Format_RGB32);
  image_.fill(toRgb32(fillColor_));
}

QImage& WholeCanvas::image() {
  ensure();
  return image_;
}

void WholeCanvas::setSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (image_.isNull()) return;
  if (width_ == 0 || height_ == 0) {
    image_ = QImage();
    return;
  }
  QImage next(width_, height_, QImage::Format_RGB32);
  next.fill(toRgb32(fillColor_));
  const int w = std::min(width_, image_.width());
  const int h = std::min(height_, image_.height());
  for (int y = 0; y < h; ++y)
    std::memcpy(next.scanLine(y), image_.constScanLine(y), size_t(w) * 4);
  image_ = std::move(next);
}

void WholeCanvas::assign(const QImage& img) {
  image_ = img.isNull() ? QImage() : img.convertToFormat(QImage::Format_RGB32);
  width_ = img.width();
  height_ = img.height();
}

void WholeCanvas::copyFrom(const WholeCanvas& src) {
  if (&src == this) return;
  fillColor_ = src.fillColor_;
  width_ = src.width_;
  height_ = src.height_;
  const QImage& from = src.image_;
  if (from.isNull()) {
    image_ = QImage();
    return;
  }
  if (image_.size() != from.size() || image_.format() != from.format() || !image_.isDetached())
    image_ = QImage(from.size(), from.format());
  if (image_.isNull()) return;  // no memory: the canvas reads as its fill colour
  const size_t rowBytes = (size_t(from.width()) * size_t(from.depth()) + 7) / 8;
  for (int y = 0; y < from.height(); ++y) std::memcpy(image_.scanLine(y), from.constScanLine(y), rowBytes);
}

QImage WholeCanvas::toImage() const {
  if (!image_.isNull()) return image_;
  if (width_ <= 0 || height_ <= 0) return QImage();
  QImage img(width_, height_, QImage::Format_RGB32);
  img.fill(toRgb32(fillColor_));
  return img;
}

void WholeCanvas::release() { image_ = QImage(); }

// ---- pen -------------------------------------------------------------------

bool WholeCanvas::penVisible() const { return pen_.style != PenStyle::Clear; }

void WholeCanvas::plotPoint(int x, int y) {
  Raster r(image_);
  const Px c = toRgb32(pen_.color);
  if (pen_.width <= 1) {
    if (r.inside(x, y)) r.row(y)[x] = mix(r.row(y)[x], c, pen_.mode);
    return;
  }
  const Tip tip = makeTip(pen_.width);
  for (int i = 0; i < int(tip.rows.size()); ++i)
    spanMix(r, y + tip.top + i, x + tip.rows[i].first, x + tip.rows[i].second, c, pen_.mode);
}

void WholeCanvas::moveTo(int x, int y) {
  penPos_ = QPoint(x, y);
  dashPhase_ = 0;
}

void WholeCanvas::lineTo(int x, int y) {
  if (penVisible()) {
    ensure();
    plotLine(penPos_.x(), penPos_.y(), x, y, false);
  }
  penPos_ = QPoint(x, y);
}

// Thin pens: Bresenham, the end pixel left out unless drawLast; styled pens
// continue their pattern from the previous segment and paint the gaps with
// the brush colour when the brush is solid (opaque background).
// Wide pens: solid, as thick as the pen across the line, round ends included.
// Mix modes other than copy touch every pixel once per call.
void WholeCanvas::plotLine(int x0, int y0, int x1, int y1, bool drawLast) {
  if (image_.isNull()) return;
  Raster r(image_);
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
        Px& p = r.row(y)[x];
        if (!d.len || dashOn(d, dashPhase_)) p = mix(p, c, pen_.mode);
        else if (opaqueGaps) p = mix(p, gap, pen_.mode);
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
    wideLine(x0, y0, x1, y1, pen_.width, [&](int y, int l, int rr) { spanMix(r, y, l, rr, c, PenMode::Copy); });
    return;
  }
  // Collect the covered pixels first so overlapping parts mix once.
  std::unordered_set<std::int64_t> hit;
  wideLine(x0, y0, x1, y1, pen_.width, [&](int y, int l, int rr) {
    if (y < 0 || y >= r.h) return;
    for (int x = std::max(0, l); x <= std::min(r.w - 1, rr); ++x) hit.insert(std::int64_t(y) * r.w + x);
  });
  for (std::int64_t k : hit) {
    Px& p = r.row(int(k / r.w))[k % r.w];
    p = mix(p, c, pen_.mode);
  }
}

void WholeCanvas::strokePath(const std::vector<QPoint>& pts, bool closed) {
  if (pts.empty() || !penVisible()) return;
  ensure();
  for (size_t i = 1; i < pts.size(); ++i)
    plotLine(pts[i - 1].x(), pts[i - 1].y(), pts[i].x(), pts[i].y(), false);
  if (closed && pts.size() > 1) plotLine(pts.back().x(), pts.back().y(), pts[0].x(), pts[0].y(), false);
}

void WholeCanvas::polyline(const QPoint* points, int count) {
  if (!points || count < 2) return;
  dashPhase_ = 0;
  strokePath(std::vector<QPoint>(points, points + count), false);
}

void WholeCanvas::polyBezier(const QPoint* points, int count) {
  if (!points || count < 4 || (count - 1) % 3 != 0) return;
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

void WholeCanvas::fillRect(int x1, int y1, int x2, int y2) {
  if (!normalizeBox(x1, y1, x2, y2) || brush_.style == BrushStyle::Clear) return;
  // Clearing a never-drawn picture to its fill colour changes nothing: it
  // stays without storage. A drawn picture keeps its storage and is filled
  // in place, since giving it back would make every clear-and-redraw pay for
  // a fresh allocation.
  if (!isAllocated() && brush_.style == BrushStyle::Solid && resolveColor(brush_.color) == resolveColor(fillColor_) &&
      x1 <= 0 && y1 <= 0 && x2 >= width_ && y2 >= height_)
    return;
  ensure();
  Raster r(image_);
  for (int y = std::max(y1, 0); y < std::min(y2, r.h); ++y) brushSpan(r, y, x1, x2 - 1, brush_, PenMode::Copy);
}

void WholeCanvas::rectangle(int x1, int y1, int x2, int y2) {
  if (!normalizeBox(x1, y1, x2, y2)) return;
  ensure();
  if (image_.isNull()) return;
  Raster r(image_);
  const bool outline = penVisible();
  const int inset = outline && pen_.width <= 1 ? 1 : 0;
  if (brush_.style != BrushStyle::Clear) {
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

void WholeCanvas::ellipse(int x1, int y1, int x2, int y2) {
  if (!normalizeBox(x1, y1, x2, y2)) return;
  ensure();
  if (image_.isNull()) return;
  Raster r(image_);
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
    forEachBoundary(e, [&](int x, int y) {
      if (r.inside(x, y)) r.row(y)[x] = mix(r.row(y)[x], c, pen_.mode);
    });
  } else {
    forEachBoundary(e, [&](int x, int y) { plotPoint(x, y); });
  }
}

void WholeCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!penVisible()) return;
  if (!normalizeBox(x1, y1, x2, y2)) return;
  ensure();
  if (image_.isNull()) return;
  Raster r(image_);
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
  forEachBoundary(e, [&](int x, int y) {
    double d = angle(x + 0.5, y + 0.5) - from;
    if (d < 0) d += 2 * M_PI;
    if (d > sweep) return;
    if (!thin) plotPoint(x, y);
    else if (r.inside(x, y)) r.row(y)[x] = mix(r.row(y)[x], c, pen_.mode);
  });
}

// ---- text ------------------------------------------------------------------

namespace {
QFont aliased(QFont f) {
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}
}  // namespace

QSize WholeCanvas::textExtent(const QString& text) const {
  const QFontMetrics fm(aliased(font_));
  return QSize(fm.horizontalAdvance(text), fm.height());
}

void WholeCanvas::textOut(int x, int y, const QString& text) {
  ensure();
  if (image_.isNull() || text.isEmpty()) return;
  const QFont f = aliased(font_);
  const QFontMetrics fm(f);
  const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  if (brush_.style != BrushStyle::Clear) p.fillRect(box, toQColor(brush_.color));
  p.setFont(f);
  p.setPen(toQColor(fontColor_));
  p.drawText(QPoint(x, y + fm.ascent()), text);
}

// ---- pixels ----------------------------------------------------------------

TColor WholeCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  if (image_.isNull()) return resolveColor(fillColor_) & 0xFFFFFF;
  return fromRgb32(reinterpret_cast<const Px*>(image_.constScanLine(y))[x]);
}

void WholeCanvas::setPixel(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || c == clNone) return;
  ensure();
  reinterpret_cast<Px*>(image_.scanLine(y))[x] = toRgb32(c);
}

// ---- flood fill ------------------------------------------------------------

// The region is found first (into a visited bitmap and a list of row spans)
// and painted afterwards, so the brush colour never feeds back into the test:
// the fill ends whatever colours the brush and the region have.
void WholeCanvas::floodFill(int x, int y, TColor c, FillStyle style) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  ensure();
  if (image_.isNull()) return;
  Raster r(image_);
  const Px target = toRgb32(c) & 0xFFFFFFu;
  const bool surface = style == FillStyle::Surface;
  auto fillable = [&](Px p) { return ((p & 0xFFFFFFu) == target) == surface; };
  if (!fillable(r.row(y)[x])) return;

  const qsizetype words = (qsizetype(r.w) * r.h + 63) / 64;
  std::vector<std::uint64_t> seen(size_t(words), 0);
  auto isSeen = [&](int px, int py) {
    const qsizetype k = qsizetype(py) * r.w + px;
    return (seen[size_t(k >> 6)] >> (k & 63)) & 1;
  };
  auto markSpan = [&](int py, int l, int rr) {
    const qsizetype a = qsizetype(py) * r.w + l, b = qsizetype(py) * r.w + rr;
    const qsizetype wa = a >> 6, wb = b >> 6;
    const std::uint64_t head = ~std::uint64_t(0) << (a & 63);
    const std::uint64_t tail = ~std::uint64_t(0) >> (63 - (b & 63));
    if (wa == wb) {
      seen[size_t(wa)] |= head & tail;
      return;
    }
    seen[size_t(wa)] |= head;
    for (qsizetype k = wa + 1; k < wb; ++k) seen[size_t(k)] = ~std::uint64_t(0);
    seen[size_t(wb)] |= tail;
  };

  struct Span { int y, l, r; };
  std::vector<Span> spans;
  std::vector<QPoint> stack{QPoint(x, y)};
  while (!stack.empty()) {
    const QPoint s = stack.back();
    stack.pop_back();
    const int sy = s.y();
    const Px* row = r.row(sy);
    if (isSeen(s.x(), sy) || !fillable(row[s.x()])) continue;
    // Spans are whole runs of fillable pixels, so the run around an unseen
    // seed is unseen too.
    int l = s.x(), rr = s.x();
    while (l > 0 && fillable(row[l - 1])) --l;
    while (rr < r.w - 1 && fillable(row[rr + 1])) ++rr;
    markSpan(sy, l, rr);
    spans.push_back({sy, l, rr});
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= r.h) continue;
      const Px* nrow = r.row(ny);
      const qsizetype base = qsizetype(ny) * r.w;
      bool inRun = false;
      for (int i = l; i <= rr; ++i) {
        const qsizetype k = base + i;
        const bool ok = fillable(nrow[i]) && !((seen[size_t(k >> 6)] >> (k & 63)) & 1);
        if (ok && !inRun) stack.emplace_back(i, ny);
        inRun = ok;
      }
    }
  }
  for (const Span& s : spans) brushSpan(r, s.y, s.l, s.r, brush_, PenMode::Copy);
}

// ---- copies ----------------------------------------------------------------

void WholeCanvas::stretchDraw(const QRect& dstRect, const WholeCanvas& src, const QRect& srcRect) {
  if (dstRect.isEmpty() || srcRect.isEmpty()) return;
  ensure();
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (src.isAllocated()) {
    p.drawImage(dstRect, src.imageIfAllocated(), srcRect);
  } else {
    // Never drawn: the covered part is the fill colour.
    const QRect inside = srcRect.intersected(QRect(0, 0, src.width(), src.height()));
    if (inside.isEmpty()) return;
    const double kx = double(dstRect.width()) / srcRect.width();
    const double ky = double(dstRect.height()) / srcRect.height();
    const QRectF part(dstRect.x() + (inside.x() - srcRect.x()) * kx, dstRect.y() + (inside.y() - srcRect.y()) * ky,
                      inside.width() * kx, inside.height() * ky);
    p.fillRect(part.toRect(), toQColor(src.fillColor()));
  }
}

void WholeCanvas::stretchDraw(const QRect& dstRect, const QImage& src) {
  if (dstRect.isEmpty() || src.isNull()) return;
  ensure();
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(dstRect, src);
}

void WholeCanvas::draw(int x, int y, const QImage& src) {
  if (src.isNull()) return;
  ensure();
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.drawImage(QPoint(x, y), src);
}

}  // namespace canvasref
