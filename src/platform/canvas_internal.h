// What the pieces of the canvas (platform/canvas*.cpp) share, for those
// files only: the tile types, the process-wide tile pool (one pool and one
// version counter for every canvas, whichever file takes a tile or gives one
// back), pixel access for one primitive (Raster), the spans every primitive
// ends in, and Canvas::paintBands.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace plat::canvas_parts {

using Px = TileGrid::Px;
using TilePtr = std::shared_ptr<TileGrid::Tile>;
constexpr int kShift = TileGrid::kShift;
constexpr int kTile = TileGrid::kSize;
constexpr int kMask = TileGrid::kMask;

inline Px mix(Px dst, Px src, PenMode mode) {
  switch (mode) {
    case PenMode::Copy: return src;
    case PenMode::Xor: return 0xFF000000u | ((dst ^ src) & 0xFFFFFFu);
    case PenMode::NotXor: return 0xFF000000u | (~(dst ^ src) & 0xFFFFFFu);
    case PenMode::Not: return 0xFF000000u | (~dst & 0xFFFFFFu);
  }
  return src;
}

// Tiles a canvas gives up are kept for the next tile any canvas needs (up
// to a bound): a redraw after a clear takes back memory already mapped
// instead of asking the system for it again.
struct TilePool {
  static constexpr size_t kKeep = 16384;  // 64 MB of 32 x 32 tiles
  std::mutex lock;
  std::vector<TilePtr> free;
};

inline TilePool& Pool() {
  static TilePool* pool = new TilePool;  // outlives every canvas
  return *pool;
}

// Tiles the remembered drawings hold (see DrawRecordedTwins): the pool keeps
// that many fewer, so remembering costs no more memory than the pool would.
inline std::atomic<size_t> gRememberedTiles{0};

inline bool PoolTakes(const TilePool& p) { return p.free.size() + gRememberedTiles.load() < TilePool::kKeep; }

// Empties a cell; a tile no other canvas shares goes back to the pool.
inline void Retire(TilePtr& t) {
  if (t && t.use_count() == 1) {
    TilePool& p = Pool();
    const std::lock_guard<std::mutex> hold(p.lock);
    if (PoolTakes(p)) {
      p.free.push_back(std::move(t));
      return;
    }
  }
  t.reset();
}

// Whether no cell of `g` holds a tile: known when nothing changed since it
// was so (every change of the cells gives the grid a new version).
inline bool KnownEmpty(const TileGrid& g) { return g.emptyAt == g.version; }
inline void MarkEmpty(TileGrid& g) { g.emptyAt = g.version; }

// Empties every cell of `tiles`, under one lock. Empty cells are only read:
// the pages of a large grid that never held a tile stay unmapped.
inline void RetireAll(TileGrid::Cells& tiles) {
  TilePool& p = Pool();
  const std::lock_guard<std::mutex> hold(p.lock);
  for (TilePtr& t : tiles) {
    if (!t) continue;
    if (t.use_count() == 1 && PoolTakes(p)) p.free.push_back(std::move(t));
    t.reset();
  }
}

// A number for a canvas's pixels no canvas had before.
inline std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// Where writes to cells a clipped drawing leaves alone go.
inline TileGrid::Tile& Discard() {
  static thread_local TileGrid::Tile tile;
  return tile;
}

// A tile of this canvas's own, its pixels not yet set (canvas_tiles.cpp).
TilePtr NewTile();

// The grid of cells for a canvas of w x h, keeping the tiles of the cells
// both grids have (canvas_tiles.cpp).
void Regrid(TileGrid& g, int w, int h);

// Pixel access to a canvas's tiles for one primitive, in canvas
// coordinates. Reads of cells without a tile give the background; writes
// allocate a tile (filled with the background) or take a private copy of a
// shared one only where a pixel really changes. The last tile made writable
// and the last cell read are remembered, so one Raster serves one primitive
// at a time: a second Raster writing on the same canvas while this one is
// still in use would leave what this one remembers out of date. A writing
// Raster gives the canvas a new version; with a clip, cells not marked in it
// are left as they are (what would go there is dropped).
struct Raster {
  TileGrid& g;
  int w = 0;
  int h = 0;
  const std::vector<std::uint8_t>* clip = nullptr;
  mutable size_t ownIdx = SIZE_MAX;
  mutable Px* ownPx = nullptr;
  mutable size_t readIdx = SIZE_MAX;
  mutable const Px* readPx = nullptr;  // null: the cell reads as the background
  // The grid's cells, taken once for the primitive rather than at every
  // access: a writing Raster takes the table's memory (whether or not the
  // primitive then lands on the canvas). A reading one has none: it reads
  // cells through readCell() alone.
  TilePtr* cells = nullptr;

  Raster(TileGrid& grid, int width, int height, const std::vector<std::uint8_t>* clipCells = nullptr)
      : g(grid), w(width), h(height), clip(clipCells), cells(grid.tiles.data()) {
    g.version = NextVersion();
  }
  struct ForReading {};
  Raster(const TileGrid& grid, int width, int height, ForReading)
      : g(const_cast<TileGrid&>(grid)), w(width), h(height) {}
  bool allowed(size_t i) const { return !clip || (*clip)[i]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  size_t index(int tx, int y) const { return size_t((y >> kShift) * g.cols + tx); }
  // Cell tx of row y of a writing Raster.
  TilePtr& cell(int tx, int y) const { return cells[index(tx, y)]; }
  // Cell tx of row y of any Raster: no tile where the table is not taken.
  const TilePtr& readCell(int tx, int y) const { return std::as_const(g.tiles)[index(tx, y)]; }
  // Pixel (x, y) of a writing Raster.
  Px get(int x, int y) const {
    const size_t i = index(x >> kShift, y);
    if (i != readIdx) {
      const TilePtr& t = cells[i];
      readIdx = i;
      readPx = t ? t->px : nullptr;
    }
    return readPx ? readPx[((y & kMask) << kShift) | (x & kMask)] : g.background;
  }
  static bool owned(const TilePtr& t) { return t && t.use_count() == 1; }
  // Pixels of cell tx of row y when this canvas already owns the tile.
  Px* ownedTile(int tx, int y) const {
    const size_t i = index(tx, y);
    if (i == ownIdx) return ownPx;
    const TilePtr& t = cells[i];
    if (!owned(t) || !allowed(i)) return nullptr;
    ownIdx = i;
    ownPx = t->px;
    return ownPx;
  }
  // Row y of cell tx, ready for writing.
  Px* writableRow(int tx, int y) const {
    const size_t i = index(tx, y);
    if (i != ownIdx && !allowed(i)) {
      ownIdx = i;
      ownPx = Discard().px;
      readIdx = SIZE_MAX;
    } else if (i != ownIdx) {
      TilePtr& t = cells[i];
      if (!t) {
        t = NewTile();
        std::fill(t->px, t->px + kTile * kTile, g.background);
      } else if (t.use_count() > 1) {
        TilePtr copy = NewTile();
        std::memcpy(copy->px, t->px, sizeof copy->px);
        t = std::move(copy);
      }
      ownIdx = i;
      ownPx = t->px;
      readIdx = SIZE_MAX;  // the cell may have had no tile, or another one
    }
    return ownPx + ((y & kMask) << kShift);
  }
  // Calls seg(tx, from, to) for the parts of [x0, x1] of row y (clipped to
  // the canvas) that lie in one cell each, left to right.
  template <typename F>
  void segments(int y, int x0, int x1, F&& seg) const {
    if (y < 0 || y >= h) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w - 1);
    while (x0 <= x1) {
      const int tx = x0 >> kShift;
      const int end = std::min(x1, (tx << kShift) | kMask);
      seg(tx, x0, end);
      x0 = end + 1;
    }
  }
  // Calls f(x, old) -> new over [x0, x1] of row y, clipped.
  template <typename F>
  void apply(int y, int x0, int x1, F&& f) const {
    segments(y, x0, x1, [&](int tx, int from, int end) {
      if (!ownedTile(tx, y)) {
        const TilePtr& t = cell(tx, y);
        const Px* row = t ? t->px + ((y & kMask) << kShift) : nullptr;
        for (; from <= end; ++from) {
          const Px old = row ? row[from & kMask] : g.background;
          if (f(from, old) != old) break;
        }
      }
      if (from <= end) {
        Px* row = writableRow(tx, y);
        for (int x = from; x <= end; ++x) row[x & kMask] = f(x, row[x & kMask]);
      }
    });
  }
  // Sets [x0, x1] of row y to v, inside one cell and inside the canvas. The
  // path of every line and span: kept short for the cells met last.
  void fillInCell(int y, int x0, int x1, Px v) const {
    const size_t i = index(x0 >> kShift, y);
    const int row = (y & kMask) << kShift;
    Px* p = nullptr;
    if (i == ownIdx) {
      p = ownPx + row;
    } else {
      if (i != readIdx) {
        const TilePtr& t = cells[i];
        if (owned(t) && allowed(i)) {
          ownIdx = i;
          ownPx = t->px;
          p = ownPx + row;
        } else {
          readIdx = i;
          readPx = t ? t->px : nullptr;
        }
      }
      if (!p) {
        bool same;
        if (readPx) {
          const Px* r = readPx + row;
          same = std::all_of(r + (x0 & kMask), r + (x1 & kMask) + 1, [v](Px q) { return q == v; });
        } else {
          same = v == g.background;
        }
        if (same) return;
        p = writableRow(x0 >> kShift, y);
      }
    }
    std::fill(p + (x0 & kMask), p + (x1 & kMask) + 1, v);
  }
  // Sets [x0, x1] of row y (clipped) to v.
  void fill(int y, int x0, int x1, Px v) const {
    if (y < 0 || y >= h) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w - 1);
    if (x0 > x1) return;
    if ((x0 >> kShift) == (x1 >> kShift)) {
      fillInCell(y, x0, x1, v);
      return;
    }
    segments(y, x0, x1, [&](int, int from, int end) { fillInCell(y, from, end, v); });
  }
  // Sets column x from top to bottom (clipped) to v.
  void fillColumn(int x, int top, int bottom, Px v) const {
    if (x < 0 || x >= w) return;
    top = std::max(top, 0);
    bottom = std::min(bottom, h - 1);
    const int tx = x >> kShift, col = x & kMask;
    for (int y = top; y <= bottom;) {
      const int end = std::min(bottom, y | kMask);
      Px* own = ownedTile(tx, y);
      if (!own) {
        // A shared or missing tile is copied or made only when the column
        // really changes it.
        const TilePtr& t = cell(tx, y);
        bool same = true;
        for (int k = y; k <= end && same; ++k)
          same = (t ? t->px[((k & kMask) << kShift) | col] : g.background) == v;
        if (same) {
          y = end + 1;
          continue;
        }
        writableRow(tx, y);
        own = ownPx;
      }
      for (int k = y; k <= end; ++k) own[((k & kMask) << kShift) | col] = v;
      y = end + 1;
    }
  }
  // Sets the box [x0, x1] x [y0, y1] (clipped) to v. Cells the box covers
  // whole are given up (v the background) or refilled in one go.
  void fillBox(int x0, int y0, int x1, int y1, Px v) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w - 1);
    y1 = std::min(y1, h - 1);
    if (x0 > x1 || y0 > y1) return;
    for (int ty = y0 >> kShift; ty <= y1 >> kShift; ++ty) {
      const int top = std::max(y0, ty << kShift), bottom = std::min(y1, (ty << kShift) | kMask);
      const bool fullRows = top == (ty << kShift) && (bottom == ((ty << kShift) | kMask) || bottom == h - 1);
      for (int tx = x0 >> kShift; tx <= x1 >> kShift; ++tx) {
        const int left = std::max(x0, tx << kShift), right = std::min(x1, (tx << kShift) | kMask);
        const bool whole = fullRows && left == (tx << kShift) && (right == ((tx << kShift) | kMask) || right == w - 1);
        if (!whole) {
          for (int y = top; y <= bottom; ++y) fill(y, left, right, v);
          continue;
        }
        TilePtr& t = cell(tx, top);
        const size_t i = index(tx, top);
        if (!allowed(i)) continue;
        if (v == g.background) {
          Retire(t);
        } else {
          if (!owned(t)) t = NewTile();
          std::fill(t->px, t->px + kTile * kTile, v);
        }
        if (ownIdx == i) ownIdx = SIZE_MAX;
        if (readIdx == i) readIdx = SIZE_MAX;
      }
    }
  }
  // Copies src[0 .. x1 - x0] into [x0, x1] of row y (inside the canvas).
  void copy(int y, int x0, int x1, const Px* src) const {
    while (x0 <= x1) {
      const int tx = x0 >> kShift;
      const int end = std::min(x1, (tx << kShift) | kMask);
      const int n = end - x0 + 1;
      const TilePtr& t = cell(tx, y);
      bool same = false;
      if (ownedTile(tx, y)) {
        same = false;
      } else if (!t) {
        const Px bg = g.background;
        same = std::all_of(src, src + n, [bg](Px p) { return p == bg; });
      } else {
        same = std::memcmp(t->px + ((y & kMask) << kShift) + (x0 & kMask), src, size_t(n) * 4) == 0;
      }
      if (!same) std::memcpy(writableRow(tx, y) + (x0 & kMask), src, size_t(n) * 4);
      src += n;
      x0 = end + 1;
    }
  }
  // Row y of cell tx of a writing Raster, for reading; null where the cell
  // reads as the background.
  const Px* readRow(int tx, int y) const {
    const TilePtr& t = cell(tx, y);
    return t ? t->px + ((y & kMask) << kShift) : nullptr;
  }
  // Sets pixel (x, y), inside the canvas, to v. The path of every thin line:
  // the cells met last are written or compared without looking further.
  void put(int x, int y, Px v) const {
    const size_t i = index(x >> kShift, y);
    const int off = ((y & kMask) << kShift) | (x & kMask);
    if (i == ownIdx) {
      ownPx[off] = v;
      return;
    }
    if (i == readIdx && (readPx ? readPx[off] : g.background) == v) return;
    fillInCell(y, x, x, v);
  }
  void mixPixel(int x, int y, Px src, PenMode mode) const {
    if (!inside(x, y)) return;
    if (mode == PenMode::Copy) {
      put(x, y, src);
      return;
    }
    const size_t i = index(x >> kShift, y);
    const int off = ((y & kMask) << kShift) | (x & kMask);
    if (i == ownIdx || ownedTile(x >> kShift, y)) {
      ownPx[off] = mix(ownPx[off], src, mode);
      return;
    }
    const Px old = get(x, y);
    const Px v = mix(old, src, mode);
    if (v != old) writableRow(x >> kShift, y)[x & kMask] = v;
  }
};

// Fills [x0, x1] of row y (clipped) with one value under a mix mode.
inline void spanMix(const Raster& r, int y, int x0, int x1, Px src, PenMode mode) {
  if (mode == PenMode::Copy) {
    r.fill(y, x0, x1, src);
    return;
  }
  r.apply(y, x0, x1, [&](int, Px old) { return mix(old, src, mode); });
}

// Paints [x0, x1] of row y with a brush under a mix mode (canvas_draw.cpp).
void brushSpan(const Raster& r, int y, int x0, int x1, const Brush& b, PenMode mode);

}  // namespace plat::canvas_parts

namespace plat {

// Paints with QPainter over `area`: the part is built from the tiles,
// painted through a translated painter and written back. Banded (a few
// megabytes at a time), the band's edges clip as the canvas's edges would,
// which is exact for fills, text and unscaled images; a scaled image is laid
// out from where the painter's clip starts, so scaled copies are painted in
// one piece.
template <typename F>
void Canvas::paintBands(const QRect& area, bool banded, F&& paint) {
  const QRect a = area & QRect(0, 0, width_, height_);
  if (a.isEmpty()) return;
  // Bands of about a million pixels.
  const int rows = banded ? std::max(canvas_parts::kTile, (1 << 20) / a.width()) : a.height();
  for (int y0 = a.top(); y0 <= a.bottom();) {
    const int y1 = std::min(a.bottom(), y0 + rows - 1);
    const QRect band(a.left(), y0, a.width(), y1 - y0 + 1);
    QImage scratch = region(band);
    if (scratch.isNull()) return;  // no memory: nothing painted
    {
      QPainter p(&scratch);
      p.translate(-band.x(), -band.y());
      paint(p);
    }
    writeRegion(band, scratch);
    y0 = y1 + 1;
  }
}

}  // namespace plat
