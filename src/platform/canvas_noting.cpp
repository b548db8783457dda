// Steps noted instead of drawn, their drawing, and the twin canvases whose
// drawings are remembered.
#include "platform/canvas_internal.h"

namespace plat {

using namespace canvas_parts;

// ---- noting ----------------------------------------------------------------

bool Canvas::NotedStep::operator==(const NotedStep& o) const {
  return kind == o.kind && pen.color == o.pen.color && pen.width == o.pen.width && pen.style == o.pen.style &&
         pen.mode == o.pen.mode && brush.color == o.brush.color && brush.style == o.brush.style && from == o.from &&
         dash == o.dash && direction == o.direction && points == o.points && source == o.source &&
         sourceVersion == o.sourceVersion && sourceAt == o.sourceAt && target == o.target && text == o.text &&
         font == o.font && fontColor == o.fontColor;
}

void Canvas::note(NotedStep::Kind kind, std::vector<QPoint> points) {
  NotedStep step;
  step.kind = kind;
  step.pen = pen_;
  step.brush = brush_;
  if (kind == NotedStep::Line) {
    step.from = penPos_;
    step.dash = dashPhase_;
  }
  if (kind == NotedStep::Arc) step.direction = arcDirection_;
  // A Bézier stays inside the box of its points, an ellipse inside its box,
  // a line inside the box of its ends; a wide pen's tip reaches past them.
  // An arc stays on its ellipse: the rays' points do not count.
  QRect box(points[0], points[0]);
  for (size_t i = 0; i < (kind == NotedStep::Arc ? 2 : points.size()); ++i) box |= QRect(points[i], points[i]);
  if (kind == NotedStep::Line) box |= QRect(penPos_, penPos_);
  const int m = std::max(pen_.width, 1) + 2;
  step.reach = box.adjusted(-m, -m, m, m);
  step.points = std::move(points);
  noted_.push_back(std::move(step));
}

// Draws one noted step with its pen and brush; the caller keeps the
// canvas's own pen, brush and pen position.
void Canvas::drawStep(const NotedStep& step) {
  pen_ = step.pen;
  brush_ = step.brush;
  const std::vector<QPoint>& p = step.points;
  switch (step.kind) {
    case NotedStep::Line:
      penPos_ = step.from;
      dashPhase_ = step.dash;
      plotLine(step.from.x(), step.from.y(), p[0].x(), p[0].y(), false);
      break;
    case NotedStep::Bezier:
      drawBezier(p);
      break;
    case NotedStep::Ellipse:
      drawEllipse(p[0].x(), p[0].y(), p[1].x(), p[1].y());
      break;
    case NotedStep::Arc: {
      const ArcDirection d = arcDirection_;
      arcDirection_ = step.direction;
      drawArc(p[0].x(), p[0].y(), p[1].x(), p[1].y(), p[2].x(), p[2].y(), p[3].x(), p[3].y());
      arcDirection_ = d;
      break;
    }
    case NotedStep::Fill:
      fillBox(p[0].x(), p[0].y(), p[1].x(), p[1].y());
      break;
    case NotedStep::Copy:
      copyRect(step.target, *step.source, step.sourceAt);
      break;
    case NotedStep::Text:
      drawText(step.target, step.sourceAt, step.reach, step.text, step.font, step.fontColor);
      break;
  }
}

void Canvas::drawNoted(size_t from, size_t to, const std::vector<std::uint8_t>* cells) {
  const Pen pen = pen_;
  const Brush brush = brush_;
  const QPoint pos = penPos_;
  const int dash = dashPhase_;
  const bool recording = recording_;
  recording_ = false;
  const QRect bounds(0, 0, width_, height_);
  // Whether a step's reach meets a marked cell.
  auto reachesCells = [&](const QRect& reach) {
    const QRect r = reach & bounds;
    if (r.isEmpty()) return false;
    const int left = r.left() >> kShift, right = r.right() >> kShift;
    for (int ty = r.top() >> kShift; ty <= r.bottom() >> kShift; ++ty) {
      const auto row = cells->begin() + ty * grid_.cols;
      if (std::find(row + left, row + right + 1, std::uint8_t(1)) != row + right + 1) return true;
    }
    return false;
  };
  const std::vector<std::uint8_t>* clip = clip_;
  if (cells) clip_ = cells;
  // Out of the list while drawn: a step reading the canvas (a text) finds
  // nothing noted to draw first.
  std::vector<NotedStep> steps;
  steps.swap(noted_);
  for (size_t i = from; i < to && i < steps.size(); ++i)
    if (!cells || reachesCells(steps[i].reach)) drawStep(steps[i]);
  steps.swap(noted_);
  clip_ = clip;
  pen_ = pen;
  brush_ = brush;
  penPos_ = pos;
  dashPhase_ = dash;
  recording_ = recording;
}

// Draws what was noted before the canvas is used otherwise; noting goes on.
// In a frame, the frame is then drawn whole.
void Canvas::settleNoted() const {
  if (noted_.empty()) return;
  auto* self = const_cast<Canvas*>(this);
  if (framing_) self->frameBroken_ = true;
  self->drawNoted(0, noted_.size());
  self->noted_.clear();
}

void Canvas::startRecording() {
  settleNoted();
  recording_ = true;
}

void Canvas::drawRecorded() {
  settleNoted();
  recording_ = framing_;  // a frame goes on noting
}

namespace {

// What the last few drawings of noted steps on two blank canvases gave: the
// same steps on blank canvases of the same sizes and background give the
// same pixels, so a figure drawn again unchanged (back at a zoom it was
// shown at) takes the tiles it had instead of drawing them again.
struct TwinsDrawing {
  int aw = 0, ah = 0, bw = 0, bh = 0;
  Px aBackground = 0, bBackground = 0;
  std::vector<Canvas::NotedStep> aSteps, bSteps;
  TileGrid::Cells aTiles, bTiles;
  size_t tiles = 0;  // held in aTiles and bTiles
};

struct TwinsMemory {
  // Two: a figure shown at one zoom and at another, back and forth.
  static constexpr size_t kKeep = 2;
  // Tiles the drawings kept may hold together (64 MB); a larger drawing is
  // not kept.
  static constexpr size_t kMaxTiles = TilePool::kKeep;
  std::mutex lock;
  std::vector<TwinsDrawing> drawings;  // the most recent last
};

TwinsMemory& Twins() {
  static TwinsMemory* memory = new TwinsMemory;  // outlives every canvas
  return *memory;
}

bool Blank(const TileGrid& g) {
  return KnownEmpty(g) || std::none_of(g.tiles.begin(), g.tiles.end(), [](const TilePtr& t) { return bool(t); });
}

size_t TileCount(const TileGrid::Cells& tiles) {
  return size_t(std::count_if(tiles.begin(), tiles.end(), [](const TilePtr& t) { return bool(t); }));
}

}  // namespace

// The steps of DrawRecordedTwins: a remembered drawing taken back, the
// steps drawn with the cells both canvases share, a new drawing remembered.
struct TwinsDrawer {
  // Takes the tiles of a remembered drawing of the same steps on blank
  // canvases of the same sizes and backgrounds; true when there was one. A
  // drawing at the same sizes that is out of date is let go.
  static bool recall(Canvas& a, Canvas& b) {
    TwinsMemory& m = Twins();
    const std::lock_guard<std::mutex> hold(m.lock);
    for (auto it = m.drawings.begin(); it != m.drawings.end(); ++it) {
      const TwinsDrawing& d = *it;
      if (d.aw != a.width_ || d.ah != a.height_ || d.bw != b.width_ || d.bh != b.height_ ||
          d.aBackground != a.grid_.background || d.bBackground != b.grid_.background ||
          d.aSteps.size() != a.noted_.size() || d.bSteps.size() != b.noted_.size() ||
          !std::equal(d.aSteps.begin(), d.aSteps.end(), a.noted_.begin()) ||
          !std::equal(d.bSteps.begin(), d.bSteps.end(), b.noted_.begin()))
        continue;
      a.grid_.tiles = d.aTiles;
      b.grid_.tiles = d.bTiles;
      a.touch();
      b.touch();
      std::rotate(it, it + 1, m.drawings.end());  // the most recent last
      a.noted_.clear();
      b.noted_.clear();
      a.recording_ = false;
      b.recording_ = false;
      return true;
    }
    // A drawing at the same sizes is out of date (the figure at that zoom
    // changed): its tiles serve the new drawing.
    for (auto it = m.drawings.begin(); it != m.drawings.end();) {
      if (it->aw != a.width_ || it->ah != a.height_ || it->bw != b.width_ || it->bh != b.height_) {
        ++it;
        continue;
      }
      gRememberedTiles -= it->tiles;
      RetireAll(it->aTiles);
      RetireAll(it->bTiles);
      it = m.drawings.erase(it);
    }
    return false;
  }

  // Draws the noted steps of both canvases. The common steps are drawn
  // once, on `a`. A cell of `b` takes a's tile when it is whole in both
  // canvases and blank in both before: there the steps set the same pixels
  // on either. Every other cell of `b` the common steps reach is drawn on
  // `b` itself, the shared cells left out.
  static void draw(Canvas& a, Canvas& b) {
    const size_t na = a.noted_.size(), nb = b.noted_.size();
    size_t same = 0;
    while (same < na && same < nb && a.noted_[same] == b.noted_[same]) ++same;
    const int cellsW = std::min(a.width_, b.width_) >> kShift;
    const int cellsH = std::min(a.height_, b.height_) >> kShift;
    std::vector<std::uint8_t> own;  // per cell of b: drawn on b (1) or shared (0)
    int shared = 0;
    if (same > 0 && a.grid_.background == b.grid_.background) {
      own.assign(b.grid_.tiles.size(), std::uint8_t(1));
      for (int ty = 0; ty < cellsH; ++ty) {
        for (int tx = 0; tx < cellsW; ++tx) {
          const size_t ib = size_t(ty * b.grid_.cols + tx);
          const size_t ia = size_t(ty * a.grid_.cols + tx);
          if (std::as_const(a.grid_.tiles)[ia] || std::as_const(b.grid_.tiles)[ib]) continue;
          own[ib] = 0;
          ++shared;
        }
      }
    }
    if (shared > 0) {
      a.drawNoted(0, same);
      for (int ty = 0; ty < cellsH; ++ty)
        for (int tx = 0; tx < cellsW; ++tx) {
          const size_t ib = size_t(ty * b.grid_.cols + tx);
          const TilePtr& t = std::as_const(a.grid_.tiles)[size_t(ty * a.grid_.cols + tx)];
          if (!own[ib] && t) b.grid_.tiles[ib] = t;
        }
      b.touch();
      b.drawNoted(0, same, &own);
      a.drawNoted(same, na);
      b.drawNoted(same, nb);
    } else {
      a.drawNoted(0, na);
      b.drawNoted(0, nb);
    }
  }

  // Remembers the drawing of `aSteps` and `bSteps` on the blank canvases,
  // `tiles` tiles in all, the oldest drawings let go until it fits.
  static void remember(const Canvas& a, const Canvas& b, std::vector<Canvas::NotedStep> aSteps,
                       std::vector<Canvas::NotedStep> bSteps, size_t tiles) {
    TwinsDrawing d;
    d.tiles = tiles;
    d.aw = a.width_, d.ah = a.height_, d.bw = b.width_, d.bh = b.height_;
    d.aBackground = a.grid_.background, d.bBackground = b.grid_.background;
    d.aSteps = std::move(aSteps);
    d.bSteps = std::move(bSteps);
    d.aTiles = a.grid_.tiles;
    d.bTiles = b.grid_.tiles;
    TwinsMemory& m = Twins();
    const std::lock_guard<std::mutex> hold(m.lock);
    // The oldest drawings go until the new one fits the bounds.
    while (!m.drawings.empty() &&
           (m.drawings.size() >= TwinsMemory::kKeep || gRememberedTiles.load() + d.tiles > TwinsMemory::kMaxTiles)) {
      gRememberedTiles -= m.drawings.front().tiles;
      m.drawings.erase(m.drawings.begin());
    }
    gRememberedTiles += d.tiles;
    m.drawings.push_back(std::move(d));
  }
};

void DrawRecordedTwins(Canvas& a, Canvas& b) {
  if (&a == &b) {
    a.drawRecorded();
    return;
  }
  // Blank canvases, outside frames: the result depends only on the sizes,
  // the backgrounds and the steps.
  const bool remembered = !a.framing_ && !b.framing_ && !a.clip_ && !b.clip_ && Blank(a.grid_) && Blank(b.grid_);
  if (remembered && TwinsDrawer::recall(a, b)) return;
  std::vector<Canvas::NotedStep> aSteps, bSteps;
  if (remembered) {
    aSteps.assign(a.noted_.begin(), a.noted_.end());
    bSteps.assign(b.noted_.begin(), b.noted_.end());
  }
  const size_t na = a.noted_.size(), nb = b.noted_.size();
  TwinsDrawer::draw(a, b);
  const size_t tiles = remembered && na + nb > 0 ? TileCount(a.grid_.tiles) + TileCount(b.grid_.tiles) : 0;
  if (tiles > 0 && tiles <= TwinsMemory::kMaxTiles)
    TwinsDrawer::remember(a, b, std::move(aSteps), std::move(bSteps), tiles);
  if (tiles > 0) {
    // The pool gives up what the remembered drawing now holds.
    TilePool& p = Pool();
    const std::lock_guard<std::mutex> hold(p.lock);
    while (!p.free.empty() && !PoolTakes(p)) p.free.pop_back();
  }
  // A frame whose steps were drawn here is drawn whole next time.
  if (a.framing_ && na) a.frameBroken_ = true;
  if (b.framing_ && nb) b.frameBroken_ = true;
  a.noted_.clear();
  b.noted_.clear();
  a.recording_ = a.framing_;
  b.recording_ = b.framing_;
}

}  // namespace plat
