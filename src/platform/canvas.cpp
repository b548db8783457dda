#include "platform/canvas.h"

#include <cstdlib>
#include <new>

#include "platform/canvas_internal.h"

namespace plat {

using namespace canvas_parts;

// ---- storage ---------------------------------------------------------------

namespace {
// The cells are made by leaving their memory zeroed (ZeroedCells).
static_assert(sizeof(TilePtr) == 2 * sizeof(void*), "a null cell is two null pointers");
}  // namespace

// Cleared memory from the C heap: a large grid the heap maps fresh from the
// system costs nothing until a cell on its pages is set, and one made from
// memory a freed grid gave back is cleared at once instead of faulting in
// page by page while the next figure is drawn.
void* allocateZeroed(std::size_t bytes) {
  if (void* p = std::calloc(std::max<std::size_t>(bytes, 1), 1)) return p;
  throw std::bad_alloc();
}

void releaseZeroed(void* p, std::size_t) { std::free(p); }

Canvas::Canvas(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  grid_.background = toRgb32(fillColor_);
  Regrid(grid_, width_, height_);
  touch();
  MarkEmpty(grid_);
}

void Canvas::touch() { grid_.version = NextVersion(); }

Canvas::Canvas(const Canvas& other) { *this = other; }

Canvas& Canvas::operator=(const Canvas& other) {
  if (&other == this) return *this;
  copyFrom(other);
  copySettingsFrom(other);
  return *this;
}

void Canvas::copySettingsFrom(const Canvas& src) {
  pen_ = src.pen_;
  brush_ = src.brush_;
  font_ = src.font_;
  fontColor_ = src.fontColor_;
  arcDirection_ = src.arcDirection_;
  penPos_ = src.penPos_;
  dashPhase_ = src.dashPhase_;
}

void Canvas::setSize(int width, int height) {
  settleNoted();
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  const bool empty = KnownEmpty(grid_);
  const int oldW = width_, oldH = height_;
  width_ = width;
  height_ = height;
  if (width_ == 0 || height_ == 0) {
    if (!empty) RetireAll(grid_.tiles);
    grid_.tiles.clear();
    grid_.cols = grid_.rows = 0;
    grid_.background = toRgb32(fillColor_);
    touch();
    MarkEmpty(grid_);
    return;
  }
  Regrid(grid_, width_, height_);
  touch();
  if (empty) MarkEmpty(grid_);
  if (width_ <= oldW && height_ <= oldH) return;
  // A canvas known empty, or whose table was never taken (none drawn, or no
  // area before), holds no tile: when it reads as the fill colour already,
  // its cells need no visit (and its table is not taken for them).
  if ((empty || !grid_.tiles.taken()) && grid_.background == toRgb32(fillColor_)) return;
  // New area takes the fill colour (tiles cut by the old edge too).
  const Raster r(grid_, width_, height_, clip_);
  const Px fill = toRgb32(fillColor_);
  if (width_ > oldW) r.fillBox(oldW, 0, width_ - 1, std::min(oldH, height_) - 1, fill);
  if (height_ > oldH) r.fillBox(0, oldH, width_ - 1, height_ - 1, fill);
}

void Canvas::setFillColor(TColor c) {
  settleNoted();
  if (!isAllocated()) grid_.background = toRgb32(c);
  fillColor_ = c;
  const bool empty = KnownEmpty(grid_);
  touch();
  if (empty) MarkEmpty(grid_);
}

TColor Canvas::background() const { return fromRgb32(grid_.background); }

int Canvas::allocatedTiles() const {
  settleNoted();
  return int(std::count_if(grid_.tiles.begin(), grid_.tiles.end(), [](const TilePtr& t) { return bool(t); }));
}

bool Canvas::hasTilesOutside(const QRect& area) const {
  settleNoted();
  const QRect a = area & QRect(0, 0, width_, height_);
  if (a.isEmpty()) return allocatedTiles() > 0;
  // Cells whose part inside the canvas lies inside the area.
  const int tx0 = (a.left() + kMask) >> kShift;
  const int tx1 = a.right() == width_ - 1 ? grid_.cols - 1 : ((a.right() + 1) >> kShift) - 1;
  const int ty0 = (a.top() + kMask) >> kShift;
  const int ty1 = a.bottom() == height_ - 1 ? grid_.rows - 1 : ((a.bottom() + 1) >> kShift) - 1;
  for (int ty = 0; ty < grid_.rows; ++ty) {
    const bool rowInside = ty >= ty0 && ty <= ty1;
    for (int tx = 0; tx < grid_.cols; ++tx) {
      if (rowInside && tx >= tx0 && tx <= tx1) {
        tx = tx1;
        continue;
      }
      if (grid_.tiles[size_t(ty * grid_.cols + tx)]) return true;
    }
  }
  return false;
}

bool Canvas::isAllocated() const {
  if (grid_.background != toRgb32(fillColor_)) return true;
  // Noted steps give up a tile only where a fill of the background covers
  // the cell whole, or a copy covers it whole and shares the source's empty
  // cell. A tile held now that no noted step gives up is there after them:
  // no need to draw what was noted (and end a frame's comparing) to answer.
  if (framing_ && !noted_.empty()) {
    const QRect bounds(0, 0, width_, height_);
    auto givesUp = [&](const NotedStep& st, const QRect& part, int tx, int ty) {
      if (st.kind == NotedStep::Fill)
        return st.brush.style == BrushStyle::Solid && toRgb32(st.brush.color) == grid_.background &&
               QRect(st.points[0], st.points[1] - QPoint(1, 1)).contains(part);
      // A copy shares whole cells only, on the same grid, from a source of
      // the same background; elsewhere it writes pixels.
      if (st.kind != NotedStep::Copy) return false;
      const QPoint off = st.sourceAt - st.target.topLeft();
      if ((off.x() & kMask) || (off.y() & kMask) || !st.target.contains(part) ||
          st.source->grid_.background != grid_.background)
        return false;
      if (!QRect(0, 0, st.source->width_, st.source->height_).contains(part.translated(off))) return false;
      const int sx = (tx << kShift) + off.x(), sy = (ty << kShift) + off.y();
      return !st.source->grid_.tiles[size_t((sy >> kShift) * st.source->grid_.cols + (sx >> kShift))];
    };
    for (int ty = 0; ty < grid_.rows; ++ty) {
      for (int tx = 0; tx < grid_.cols; ++tx) {
        if (!grid_.tiles[size_t(ty * grid_.cols + tx)]) continue;
        const QRect part = QRect(tx << kShift, ty << kShift, kTile, kTile) & bounds;
        if (std::none_of(noted_.begin(), noted_.end(), [&](const NotedStep& st) { return givesUp(st, part, tx, ty); }))
          return true;
      }
    }
  }
  settleNoted();
  if (KnownEmpty(grid_)) return false;
  return std::any_of(grid_.tiles.begin(), grid_.tiles.end(), [](const TilePtr& t) { return bool(t); });
}

void Canvas::clear(TColor c) {
  settleNoted();
  if (!KnownEmpty(grid_)) RetireAll(grid_.tiles);
  grid_.background = toRgb32(c);
  touch();
  MarkEmpty(grid_);
}

void Canvas::copyFrom(const Canvas& src) {
  if (&src == this) return;
  settleNoted();
  src.settleNoted();
  fillColor_ = src.fillColor_;
  width_ = src.width_;
  height_ = src.height_;
  grid_ = src.grid_;
}

QImage Canvas::region(const QRect& r) const {
  QImage img;
  readRegion(r, img);
  return img;
}

void Canvas::readRegion(const QRect& r, QImage& img) const {
  settleNoted();
  if (r.isEmpty()) {
    img = QImage();
    return;
  }
  if (img.size() != r.size() || img.format() != QImage::Format_RGB32) img = QImage(r.size(), QImage::Format_RGB32);
  if (img.isNull()) return;
  img.fill(grid_.background);
  forEachTile(r, [&](const QRect& part, const QImage& tile) {
    if (tile.isNull()) return;
    for (int y = 0; y < part.height(); ++y)
      std::memcpy(img.scanLine(part.y() - r.y() + y) + size_t(part.x() - r.x()) * 4, tile.constScanLine(y),
                  size_t(part.width()) * 4);
  });
}

QImage Canvas::toImage() const { return region(QRect(0, 0, width_, height_)); }

void Canvas::forEachTile(const QRect& area, const std::function<void(const QRect&, const QImage&)>& f) const {
  settleNoted();
  const QRect a = area & QRect(0, 0, width_, height_);
  if (a.isEmpty()) return;
  for (int ty = a.top() >> kShift; ty <= a.bottom() >> kShift; ++ty) {
    for (int tx = a.left() >> kShift; tx <= a.right() >> kShift; ++tx) {
      const QRect part = a & QRect(tx << kShift, ty << kShift, kTile, kTile);
      const TilePtr& t = grid_.tiles[size_t(ty * grid_.cols + tx)];
      if (!t) {
        f(part, QImage());
        continue;
      }
      const Px* first = t->px + ((part.y() & kMask) << kShift) + (part.x() & kMask);
      const QImage view(reinterpret_cast<const uchar*>(first), part.width(), part.height(), kTile * 4,
                        QImage::Format_RGB32);
      f(part, view);
    }
  }
}

void Canvas::release() { clear(fillColor_); }

void Canvas::writeRegion(const QRect& area, const QImage& img) {
  const Raster r(grid_, width_, height_, clip_);
  for (int y = 0; y < area.height(); ++y)
    r.copy(area.y() + y, area.x(), area.right(), reinterpret_cast<const Px*>(img.constScanLine(y)));
}

}  // namespace plat
