// Copies between canvases, stretched copies and images drawn on a canvas.
#include "platform/canvas_internal.h"

namespace plat {

using namespace canvas_parts;

// ---- copies ----------------------------------------------------------------

// A copy of the same size: the pixels of `src` from srcTopLeft on, into
// dstRect, where both lie inside their canvases. Whole tiles on the same
// grid are shared rather than copied.
void Canvas::copyRect(const QRect& dstRect, const Canvas& src, QPoint srcTopLeft) {
  const QPoint off = srcTopLeft - dstRect.topLeft();  // source = destination + off
  const QRect bounds(0, 0, width_, height_);
  const QRect d = dstRect & bounds & QRect(0, 0, src.width_, src.height_).translated(-off);
  if (d.isEmpty()) return;
  const Raster r(grid_, width_, height_, clip_);
  const Raster s(src.grid_, src.width_, src.height_, Raster::ForReading{});
  const bool aligned = (off.x() & kMask) == 0 && (off.y() & kMask) == 0;
  for (int ty = d.top() >> kShift; ty <= d.bottom() >> kShift; ++ty) {
    for (int tx = d.left() >> kShift; tx <= d.right() >> kShift; ++tx) {
      if (!r.allowed(size_t(ty * grid_.cols + tx))) continue;
      const QRect cellRect(tx << kShift, ty << kShift, kTile, kTile);
      const QRect part = d & cellRect;
      TilePtr& dt = grid_.tiles[size_t(ty * grid_.cols + tx)];
      if (aligned && part == (cellRect & bounds)) {
        const TilePtr& st = s.readCell((cellRect.x() + off.x()) >> kShift, cellRect.y() + off.y());
        if (st || src.grid_.background == grid_.background) {
          if (dt != st) Retire(dt);
          dt = st;
          continue;
        }
      }
      for (int y = part.top(); y <= part.bottom(); ++y) {
        const int sy = y + off.y();
        for (int x = part.left(); x <= part.right();) {
          const int sx = x + off.x();
          const int end = std::min(part.right(), x + (kMask - (sx & kMask)));
          const TilePtr& st = s.readCell(sx >> kShift, sy);
          if (st) r.copy(y, x, end, st->px + ((sy & kMask) << kShift) + (sx & kMask));
          else r.fill(y, x, end, src.grid_.background);
          x = end + 1;
        }
      }
    }
  }
}

void Canvas::stretchDraw(const QRect& dstRect, const Canvas& src, const QRect& srcRect) {
  src.settleNoted();
  if (framing_ && &src != this && !dstRect.isEmpty() && dstRect.size() == srcRect.size()) {
    NotedStep step;
    step.kind = NotedStep::Copy;
    step.source = &src;
    step.sourceVersion = src.grid_.version;
    step.sourceAt = srcRect.topLeft();
    step.target = dstRect;
    step.reach = dstRect;
    noted_.push_back(std::move(step));
    return;
  }
  settleNoted();
  if (dstRect.isEmpty() || srcRect.isEmpty()) return;
  if (&src == this) {
    Canvas copy;
    copy.copyFrom(src);  // shares the tiles
    // Drawn now: the copy does not outlive the call.
    const bool framing = framing_, recording = recording_;
    framing_ = recording_ = false;
    stretchDraw(dstRect, copy, srcRect);
    framing_ = framing;
    recording_ = recording;
    return;
  }
  if (dstRect.size() == srcRect.size()) {
    copyRect(dstRect, src, srcRect.topLeft());
    return;
  }
  const QRect inside = srcRect.intersected(QRect(0, 0, src.width(), src.height()));
  if (!src.isAllocated()) {
    // Never drawn: the covered part is the fill colour.
    if (inside.isEmpty()) return;
    const double kx = double(dstRect.width()) / srcRect.width();
    const double ky = double(dstRect.height()) / srcRect.height();
    const QRectF part(dstRect.x() + (inside.x() - srcRect.x()) * kx, dstRect.y() + (inside.y() - srcRect.y()) * ky,
                      inside.width() * kx, inside.height() * ky);
    const QRect box = part.toRect();
    paintBands(box, true, [&](QPainter& p) { p.fillRect(box, toQColor(src.fillColor())); });
    return;
  }
  if (inside.isEmpty()) return;
  // Only the part of the source inside it is built; the source rectangle
  // moves with it, which the painter clips exactly as on the whole picture.
  const QImage part = src.region(inside);
  const QRect from = srcRect.translated(-inside.topLeft());
  paintBands(dstRect.adjusted(-1, -1, 1, 1), false, [&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(dstRect, part, from);
  });
}

void Canvas::stretchDraw(const QRect& dstRect, const QImage& src) {
  settleNoted();
  if (dstRect.isEmpty() || src.isNull()) return;
  paintBands(dstRect.adjusted(-1, -1, 1, 1), false, [&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(dstRect, src);
  });
}

void Canvas::draw(int x, int y, const QImage& src) {
  settleNoted();
  if (src.isNull()) return;
  paintBands(QRect(QPoint(x, y), src.size()), true, [&](QPainter& p) { p.drawImage(QPoint(x, y), src); });
}

}  // namespace plat
