// Frames: the steps of a frame drawn only on the cells where they differ
// from the last frame's.
#include <QRegion>

#include <cmath>

#include "platform/canvas_internal.h"

namespace plat {

using namespace canvas_parts;

namespace {

// A line segment in 64-bit coordinates.
struct Segment64 {
  std::int64_t x0, y0, x1, y1;
};

// Cuts `line` to the part inside `box` (Liang-Barsky, the ends rounded to
// the nearest pixel). False when no part of it lies inside.
bool clipSegment(Segment64& line, const QRect& box) {
  const double x0 = double(line.x0), y0 = double(line.y0);
  const double dx = double(line.x1 - line.x0), dy = double(line.y1 - line.y0);
  double t0 = 0.0, t1 = 1.0;
  // Each edge as p * t <= q.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - box.left(), box.right() - x0, y0 - box.top(), box.bottom() - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  if (t0 > 0.0) {
    line.x0 = std::llround(x0 + t0 * dx);
    line.y0 = std::llround(y0 + t0 * dy);
  }
  if (t1 < 1.0) {
    line.x1 = std::llround(x0 + t1 * dx);
    line.y1 = std::llround(y0 + t1 * dy);
  }
  return true;
}

// The cells of a frame's canvas its steps change: the steps are compared
// with the last frame's, and the cells where two steps may set different
// pixels are marked.
class FrameCells {
 public:
  using NotedStep = Canvas::NotedStep;

  FrameCells(const QRect& bounds, int cols) : bounds_(bounds), cols_(cols) {}

  // Marks the cells where the steps of the last frame and of this one may
  // set different pixels; `cellCount` cells in all.
  void markDifferences(const std::vector<NotedStep>& last, const std::vector<NotedStep>& steps, size_t cellCount) {
    cells_.assign(cellCount, 0);
    const size_t n0 = last.size(), n1 = steps.size();
    size_t pre = 0;
    while (pre < n0 && pre < n1 && match(last[pre], steps[pre])) ++pre;
    size_t suf = 0;
    while (suf < n0 - pre && suf < n1 - pre && match(last[n0 - 1 - suf], steps[n1 - 1 - suf])) ++suf;
    if (n0 == n1) {
      for (size_t i = pre; i < n1 - suf; ++i) {
        if (match(last[i], steps[i])) continue;
        markStep(last[i]);
        markStep(steps[i]);
      }
    } else {
      for (size_t i = pre; i < n0 - suf; ++i) markStep(last[i]);
      for (size_t i = pre; i < n1 - suf; ++i) markStep(steps[i]);
    }
  }

  // The box of the marked cells, in cell units.
  const QRect& changed() const { return changed_; }
  const std::vector<std::uint8_t>& cells() const { return cells_; }
  // The cells marked.
  int markedCount() const {
    int n = 0;
    for (int ty = changed_.top(); ty <= changed_.bottom(); ++ty)
      for (int tx = changed_.left(); tx <= changed_.right(); ++tx) n += cells_[size_t(ty * cols_ + tx)];
    return n;
  }
  // Whether the step may reach a marked cell.
  bool reaches(const NotedStep& st) const {
    bool hit = false;
    if (!(cellsOf(st.reach) & changed_).isEmpty())
      forBoxes(st, [&](const QRect& box) { return !(hit = meets(box)); });
    return hit;
  }

 private:
  // Calls f(box) for boxes (canvas pixels) that together hold every pixel
  // the step may set; f returns false to stop. A line goes piece by piece,
  // so a long slanting one covers a band of cells, not its whole box.
  template <class F>
  void forBoxes(const NotedStep& st, F&& f) const {
    if (st.kind != NotedStep::Line) {
      f(st.reach);
      return;
    }
    const int m = std::max(st.pen.width, 1) + 2;
    // Only the part over the canvas, widened by the pen, can set pixels: a
    // line running far off the canvas is cut to it first, so the pieces
    // stay few and their arithmetic small.
    Segment64 c{st.from.x(), st.from.y(), st.points[0].x(), st.points[0].y()};
    if (!clipSegment(c, bounds_.adjusted(-m, -m, m, m))) return;
    const std::int64_t dx = c.x1 - c.x0, dy = c.y1 - c.y0;
    const std::int64_t pieces = std::max(std::abs(dx), std::abs(dy)) / 16 + 1;
    auto at = [&](std::int64_t k) { return QPoint(int(c.x0 + dx * k / pieces), int(c.y0 + dy * k / pieces)); };
    for (std::int64_t k = 0; k < pieces; ++k) {
      const QRect box = QRect(at(k), at(k + 1)).normalized().adjusted(-m, -m, m, m);
      if (!f(box)) return;
    }
  }
  QRect cellsOf(const QRect& box) const {
    const QRect r = box & bounds_;
    if (r.isEmpty()) return QRect();
    return QRect(QPoint(r.left() >> kShift, r.top() >> kShift), QPoint(r.right() >> kShift, r.bottom() >> kShift));
  }
  bool mark(const QRect& box) {
    const QRect c = cellsOf(box);
    if (c.isEmpty()) return true;
    for (int ty = c.top(); ty <= c.bottom(); ++ty)
      std::fill_n(cells_.begin() + ty * cols_ + c.left(), c.width(), std::uint8_t(1));
    changed_ |= c;
    return true;
  }
  void markStep(const NotedStep& st) {
    forBoxes(st, [this](const QRect& box) { return mark(box); });
  }
  // Two steps that set the same pixels where neither is marked.
  bool match(const NotedStep& a, const NotedStep& b) {
    if (a == b) return true;
    if (a.kind == NotedStep::Copy && b.kind == NotedStep::Copy && a.source == b.source &&
        a.sourceVersion == b.sourceVersion && a.sourceAt - a.target.topLeft() == b.sourceAt - b.target.topLeft()) {
      // The same picture through two windows: only where one window
      // shows it and the other does not.
      for (const QRect& r : QRegion(a.target) ^ QRegion(b.target)) mark(r);
      return true;
    }
    return false;
  }
  // Whether a cell of the box is marked.
  bool meets(const QRect& box) const {
    const QRect c = cellsOf(box) & changed_;
    for (int ty = c.top(); ty <= c.bottom(); ++ty) {
      const auto row = cells_.begin() + ty * cols_;
      if (std::find(row + c.left(), row + c.right() + 1, std::uint8_t(1)) != row + c.right() + 1) return true;
    }
    return false;
  }

  const QRect bounds_;
  const int cols_;
  std::vector<std::uint8_t> cells_;
  QRect changed_;
};

}  // namespace

// ---- frames ----------------------------------------------------------------

void Canvas::beginFrame() {
  settleNoted();
  framing_ = true;
  recording_ = true;
  frameBroken_ = false;
}

void Canvas::endFrame() {
  if (!framing_) return;
  std::vector<NotedStep> steps = std::move(noted_);
  noted_.clear();
  framing_ = false;
  recording_ = false;
  frameStats_ = FrameStats();
  frameStats_.steps = int(steps.size());

  // Steps whose pixels do not depend on the pixels under them: drawing one
  // twice leaves what drawing it once does.
  auto setsFixedPixels = [this](const NotedStep& st) {
    if (st.kind == NotedStep::Copy) return st.source != this;
    if (st.kind == NotedStep::Fill) return true;
    return st.pen.mode == PenMode::Copy;
  };
  bool fixed = !frameBroken_;
  for (const NotedStep& st : steps) {
    fixed = fixed && setsFixedPixels(st);
    if (st.kind == NotedStep::Copy && st.source->grid_.version != st.sourceVersion) fixed = false;
  }
  const bool compare = fixed && !framesWhole_ && lastFrameVersion_ != 0 && lastFrameVersion_ == grid_.version;

  FrameCells frame(QRect(0, 0, width_, height_), grid_.cols);
  if (compare) frame.markDifferences(lastFrame_, steps, grid_.tiles.size());

  const Pen pen = pen_;
  const Brush brush = brush_;
  const QPoint pos = penPos_;
  const int dash = dashPhase_;
  if (!compare) {
    for (const NotedStep& st : steps) drawStep(st);
    frameStats_.drawnSteps = int(steps.size());
  } else if (!frame.changed().isEmpty()) {
    frameStats_.whole = false;
    frameStats_.tiles += frame.markedCount();
    // Each step is drawn on the marked cells it may reach.
    clip_ = &frame.cells();
    for (const NotedStep& st : steps) {
      if (!frame.reaches(st)) continue;
      drawStep(st);
      ++frameStats_.drawnSteps;
    }
    clip_ = nullptr;
  } else {
    frameStats_.whole = false;
  }
  pen_ = pen;
  brush_ = brush;
  penPos_ = pos;
  dashPhase_ = dash;

  lastFrame_ = fixed ? std::move(steps) : std::vector<NotedStep>();
  lastFrameVersion_ = fixed ? grid_.version : 0;
  frameBroken_ = false;
}

}  // namespace plat
