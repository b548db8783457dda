// Pixels read and set one by one, and the flood fill.
#include "platform/canvas_internal.h"

namespace plat {

using namespace canvas_parts;

namespace {

// Flood fill in place: the region (pixels with fillable(v) true, joined to
// the seed) is painted `paint` run by run, row by row. The paint colour must
// not be fillable itself, so a painted pixel is never taken again and every
// run is painted once. Runs are found and painted on each cell's row through
// direct row pointers; a row of a cell never drawn on reads as the
// background and is taken or passed over whole. A seed is a row to search
// between two columns, with the row it came from; the part of a run found
// there that goes past that row's run sends a search back the other way.
// A cell inside the canvas whose pixels are all fillable (one never drawn on,
// over a fillable background, or one drawn in the region's colour) is all in
// the region once a run reaches it: it is painted whole at once, and its
// four edges are searched from outside.
template <typename F>
class ScanFiller {
 public:
  ScanFiller(const Raster& r, F& fillable, Px paint)
      : r_(r), fillable_(fillable), paint_(paint), bg_(r.g.background), bgFillable_(fillable(bg_)), w_(r.w),
        cells_(r.g.tiles.size(), Unknown), fullCols_(w_ >> kShift), fullRows_(r.h >> kShift) {}

  // Fills the region of the seed (x, y), which is fillable.
  void run(int x, int y) {
    {
      const int l = runLeft(y, x), rr = runRight(y, x);
      paintRun(y, l, rr);
      push(y + 1, l, rr, 1);
      push(y - 1, l, rr, -1);
    }
    while (!seeds_.empty()) {
      const Seed s = seeds_.back();
      seeds_.pop_back();
      int at = nextFillable(s.y, s.l, s.r);
      while (at <= s.r) {
        // Only a run starting at the seed's first column can reach further left.
        const int l = at == s.l ? runLeft(s.y, at) : at;
        const int rr = runRight(s.y, at);
        paintRun(s.y, l, rr);
        if (s.dy == 0) {
          push(s.y + 1, l, rr, 1);
          push(s.y - 1, l, rr, -1);
        } else {
          push(s.y + s.dy, l, rr, s.dy);
          push(s.y - s.dy, l, s.l - 1, -s.dy);
          push(s.y - s.dy, s.r + 1, rr, -s.dy);
        }
        if (rr + 1 > s.r) break;
        at = nextFillable(s.y, rr + 1, s.r);
      }
    }
  }

 private:
  struct Seed {
    int y, l, r, dy;  // dy 0: no row came before, search both ways
  };
  // Cells looked at: whether they are fillable whole is asked once.
  enum : std::uint8_t { Unknown, Partly };

  // The first column at or after x (up to x1) that is fillable, or x1 + 1.
  int nextFillable(int y, int x, int x1) const {
    while (x <= x1) {
      const int tx = x >> kShift;
      const int end = std::min(x1, (tx << kShift) | kMask);
      const Px* row = r_.readRow(tx, y);
      if (!row) {
        if (bgFillable_) return x;
        x = end + 1;
        continue;
      }
      for (; x <= end; ++x)
        if (fillable_(row[x & kMask])) return x;
    }
    return x;
  }
  // The last fillable column of the run from x (fillable) to the right.
  int runRight(int y, int x) const {
    while (x < w_ - 1) {
      const int tx = (x + 1) >> kShift;
      const int end = std::min(w_ - 1, (tx << kShift) | kMask);
      const Px* row = r_.readRow(tx, y);
      if (!row) {
        if (!bgFillable_) return x;
        x = end;
        continue;
      }
      int k = x + 1;
      while (k <= end && fillable_(row[k & kMask])) ++k;
      if (k <= end) return k - 1;
      x = end;
    }
    return x;
  }
  // The first fillable column of the run from x (fillable) to the left.
  int runLeft(int y, int x) const {
    while (x > 0) {
      const int tx = (x - 1) >> kShift;
      const int lo = tx << kShift;
      const Px* row = r_.readRow(tx, y);
      if (!row) {
        if (!bgFillable_) return x;
        x = lo;
        continue;
      }
      int k = x - 1;
      while (k >= lo && fillable_(row[k & kMask])) --k;
      if (k >= lo) return k + 1;
      x = lo;
    }
    return x;
  }
  void push(int ny, int l, int rr, int dy) {
    if (ny >= 0 && ny < r_.h && l <= rr) seeds_.push_back({ny, l, rr, dy});
  }
  // Tiles shared by several cells (one fill's painted cells) are looked at
  // once.
  bool wholeFillable(const TilePtr& t) {
    if (!t) return bgFillable_;
    if (t.get() == lastLooked_) return lastWhole_;
    lastWhole_ = std::all_of(t->px, t->px + kTile * kTile, [&](Px v) { return fillable_(v); });
    lastLooked_ = t.get();
    return lastWhole_;
  }
  // Cells painted whole share one tile of the paint colour (copied on
  // write like any shared tile).
  void paintCell(int tx, int ty) {
    const size_t i = size_t(ty * r_.g.cols + tx);
    TilePtr& t = r_.cells[i];
    if (!solid_) {
      solid_ = NewTile();
      std::fill(solid_->px, solid_->px + kTile * kTile, paint_);
    }
    Retire(t);
    t = solid_;
    if (r_.ownIdx == i) r_.ownIdx = SIZE_MAX;
    if (r_.readIdx == i) r_.readIdx = SIZE_MAX;
    const int lo = tx << kShift, hi = lo | kMask, top = ty << kShift, bottom = top | kMask;
    push(top - 1, lo, hi, -1);
    push(bottom + 1, lo, hi, 1);
    for (int side : {lo - 1, hi + 1}) {
      if (side < 0 || side >= w_) continue;
      const Px* col = r_.readRow(side >> kShift, top);
      const int stride = col ? kTile : 0;
      if (!col) {
        if (!bgFillable_) continue;
        col = &bg_;
      } else {
        col += side & kMask;
      }
      // One search per run of fillable pixels along the edge.
      bool inRun = false;
      for (int y = top; y <= bottom; ++y, col += stride) {
        const bool ok = fillable_(*col);
        if (ok && !inRun) push(y, side, side, 0);
        inRun = ok;
      }
    }
  }
  void paintRun(int y, int x0, int x1) {
    while (x0 <= x1) {
      const int tx = x0 >> kShift;
      const int end = std::min(x1, (tx << kShift) | kMask);
      const size_t i = r_.index(tx, y);
      if (cells_[i] == Unknown) {
        cells_[i] = Partly;
        if (tx < fullCols_ && (y >> kShift) < fullRows_ && wholeFillable(r_.cells[i])) {
          paintCell(tx, y >> kShift);
          x0 = end + 1;
          continue;
        }
      }
      Px* row = r_.writableRow(tx, y);
      std::fill(row + (x0 & kMask), row + (end & kMask) + 1, paint_);
      x0 = end + 1;
    }
  }

  const Raster& r_;
  F& fillable_;
  const Px paint_;
  const Px bg_;
  const bool bgFillable_;
  const int w_;
  std::vector<Seed> seeds_;
  std::vector<std::uint8_t> cells_;
  const int fullCols_, fullRows_;
  const TileGrid::Tile* lastLooked_ = nullptr;
  bool lastWhole_ = false;
  TilePtr solid_;
};

template <typename F>
void ScanFill(const Raster& r, int x, int y, F&& fillable, Px paint) {
  ScanFiller<std::remove_reference_t<F>> filler(r, fillable, paint);
  filler.run(x, y);
}

}  // namespace

// ---- pixels ----------------------------------------------------------------

TColor Canvas::pixel(int x, int y) const {
  settleNoted();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  const Raster r(grid_, width_, height_, Raster::ForReading{});
  const TilePtr& t = r.readCell(x >> kShift, y);
  return fromRgb32(t ? t->px[((y & kMask) << kShift) | (x & kMask)] : grid_.background);
}

void Canvas::setPixel(int x, int y, TColor c) {
  settleNoted();
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || c == clNone) return;
  Raster(grid_, width_, height_, clip_).fill(y, x, x, toRgb32(c));
}

// ---- flood fill ------------------------------------------------------------

// The region is found first (into a visited bitmap and a list of row spans)
// and painted afterwards, so the brush colour never feeds back into the test:
// the fill ends whatever colours the brush and the region have. Runs cross
// tile edges like any other pixels.
void Canvas::floodFill(int x, int y, TColor c, FillStyle style) {
  settleNoted();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const Raster r(grid_, width_, height_, clip_);
  const Px target = toRgb32(c) & 0xFFFFFFu;
  const bool surface = style == FillStyle::Surface;
  auto fillableValue = [&](Px v) { return ((v & 0xFFFFFFu) == target) == surface; };
  auto fillable = [&](int px, int py) { return fillableValue(r.get(px, py)); };
  const Px bg = grid_.background;
  if (!fillable(x, y)) return;
  // A solid brush whose colour the fill would not take again paints the
  // region as it is found (a clip may drop what is painted, so not then).
  const Px paint = toRgb32(brush_.color);
  // A surface painted its own colour: every pixel keeps its value (pixels
  // are always opaque).
  if (brush_.style == BrushStyle::Solid && surface && (paint & 0xFFFFFFu) == target) return;
  if (brush_.style == BrushStyle::Solid && !clip_ && !fillableValue(paint)) {
    ScanFill(r, x, y, fillableValue, paint);
    return;
  }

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
    if (isSeen(s.x(), sy) || !fillable(s.x(), sy)) continue;
    // Spans are whole runs of fillable pixels, so the run around an unseen
    // seed is unseen too.
    // The run is followed a cell row at a time.
    int l = s.x(), rr = s.x();
    while (l > 0) {
      const int tx = (l - 1) >> kShift;
      const Px* row = r.readRow(tx, sy);
      const int lo = tx << kShift;
      int k = l - 1;
      while (k >= lo && fillableValue(row ? row[k & kMask] : bg)) --k;
      l = k + 1;
      if (k >= lo) break;
    }
    while (rr < r.w - 1) {
      const int tx = (rr + 1) >> kShift;
      const Px* row = r.readRow(tx, sy);
      const int hi = std::min(r.w - 1, (tx << kShift) | kMask);
      int k = rr + 1;
      while (k <= hi && fillableValue(row ? row[k & kMask] : bg)) ++k;
      rr = k - 1;
      if (k <= hi) break;
    }
    markSpan(sy, l, rr);
    spans.push_back({sy, l, rr});
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= r.h) continue;
      bool inRun = false;
      r.segments(ny, l, rr, [&](int tx, int from, int end) {
        const Px* row = r.readRow(tx, ny);
        for (int i = from; i <= end; ++i) {
          const bool ok = fillableValue(row ? row[i & kMask] : bg) && !isSeen(i, ny);
          if (ok && !inRun) stack.emplace_back(i, ny);
          inRun = ok;
        }
      });
    }
  }
  for (const Span& s : spans) brushSpan(r, s.y, s.l, s.r, brush_, PenMode::Copy);
}

}  // namespace plat
