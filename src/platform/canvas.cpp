#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>
#include <unordered_set>

namespace plat {

namespace {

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

// Tiles a canvas gives up are kept for the next tile any canvas needs (up
// to a bound): a redraw after a clear takes back memory already mapped
// instead of asking the system for it again.
struct TilePool {
  static constexpr size_t kKeep = 16384;  // 64 MB of 32 x 32 tiles
  std::mutex lock;
  std::vector<TilePtr> free;
};

TilePool& Pool() {
  static TilePool* pool = new TilePool;  // outlives every canvas
  return *pool;
}

// Tiles the remembered drawings hold (see DrawRecordedTwins): the pool keeps
// that many fewer, so remembering costs no more memory than the pool would.
std::atomic<size_t> gRememberedTiles{0};

bool PoolTakes(const TilePool& p) { return p.free.size() + gRememberedTiles.load() < TilePool::kKeep; }

// Empties a cell; a tile no other canvas shares goes back to the pool.
void Retire(TilePtr& t) {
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

// Empties every cell of `tiles`, under one lock.
void RetireAll(TileGrid::Cells& tiles) {
  TilePool& p = Pool();
  const std::lock_guard<std::mutex> hold(p.lock);
  for (TilePtr& t : tiles) {
    if (t && t.use_count() == 1 && PoolTakes(p)) p.free.push_back(std::move(t));
    t.reset();
  }
}

// A number for a canvas's pixels no canvas had before.
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// Where writes to cells a clipped drawing leaves alone go.
TileGrid::Tile& Discard() {
  static thread_local TileGrid::Tile tile;
  return tile;
}

// Tiles are carved out of chunks of 2 MiB that the system may back with one
// large page each: a figure drawn on fresh canvases costs the system a call
// per chunk instead of one per tile, which matters most for the first
// drawing in a process. Blocks given back are handed out again; the chunks
// stay for the life of the process, as the tile pool's do.
class BlockArena {
 public:
  explicit BlockArena(std::size_t block) : block_(block) {}

  void* take() {
    const std::lock_guard<std::mutex> hold(lock_);
    if (free_) {
      FreeBlock* b = free_;
      free_ = b->next;
      return b;
    }
    if (end_ - next_ < static_cast<std::ptrdiff_t>(block_)) newChunk();
    void* p = next_;
    next_ += block_;
    return p;
  }

  void give(void* p) {
    const std::lock_guard<std::mutex> hold(lock_);
    free_ = new (p) FreeBlock{free_};
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t kChunk = std::size_t{2} << 20;

  void newChunk() {
    // Twice the size, so a chunk aligned to its size fits inside.
    void* raw = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    auto* base = static_cast<char*>(raw);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(base);
    char* chunk = base + ((kChunk - at % kChunk) % kChunk);
    if (chunk > base) munmap(base, static_cast<std::size_t>(chunk - base));
    if (chunk + kChunk < base + 2 * kChunk) munmap(chunk + kChunk, static_cast<std::size_t>(base + 2 * kChunk - (chunk + kChunk)));
#ifdef MADV_HUGEPAGE
    madvise(chunk, kChunk, MADV_HUGEPAGE);
#endif
    next_ = chunk;
    end_ = chunk + kChunk;
  }

  const std::size_t block_;
  std::mutex lock_;
  FreeBlock* free_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

template <std::size_t Size, std::size_t Align>
BlockArena& ArenaFor() {
  constexpr std::size_t block = (std::max(Size, sizeof(void*)) + Align - 1) / Align * Align;
  static BlockArena* arena = new BlockArena(block);  // outlives every canvas
  return *arena;
}

// Single objects from the arena of their size; arrays from the heap.
template <class T>
struct ArenaAllocator {
  using value_type = T;
  ArenaAllocator() = default;
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n != 1) return std::allocator<T>().allocate(n);
    return static_cast<T*>(ArenaFor<sizeof(T), alignof(T)>().take());
  }
  void deallocate(T* p, std::size_t n) {
    if (n != 1) return std::allocator<T>().deallocate(p, n);
    ArenaFor<sizeof(T), alignof(T)>().give(p);
  }
  template <class U>
  bool operator==(const ArenaAllocator<U>&) const { return true; }
};

// A tile of this canvas's own, its pixels not yet set.
TilePtr NewTile() {
  {
    TilePool& p = Pool();
    const std::lock_guard<std::mutex> hold(p.lock);
    if (!p.free.empty()) {
      TilePtr t = std::move(p.free.back());
      p.free.pop_back();
      return t;
    }
  }
  return std::allocate_shared_for_overwrite<TileGrid::Tile>(ArenaAllocator<TileGrid::Tile>());
}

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

  Raster(TileGrid& grid, int width, int height, const std::vector<std::uint8_t>* cells = nullptr)
      : g(grid), w(width), h(height), clip(cells) {
    g.version = NextVersion();
  }
  struct ForReading {};
  Raster(const TileGrid& grid, int width, int height, ForReading)
      : g(const_cast<TileGrid&>(grid)), w(width), h(height) {}
  bool allowed(size_t i) const { return !clip || (*clip)[i]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  size_t index(int tx, int y) const { return size_t((y >> kShift) * g.cols + tx); }
  TilePtr& cell(int tx, int y) const { return g.tiles[index(tx, y)]; }
  Px get(int x, int y) const {
    const size_t i = index(x >> kShift, y);
    if (i != readIdx) {
      const TilePtr& t = g.tiles[i];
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
    const TilePtr& t = g.tiles[i];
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
      TilePtr& t = g.tiles[i];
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
        const TilePtr& t = g.tiles[i];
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
  // Row y of cell tx for reading; null where the cell reads as the
  // background.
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
  const std::uint8_t bits = pat[y & 7];
  const Px bg = toRgb32(kHatchBackground);
  r.apply(y, x0, x1, [&](int x, Px old) { return mix(old, (bits & (0x80 >> (x & 7))) ? fg : bg, mode); });
}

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
void ScanFill(const Raster& r, int x, int y, F&& fillable, Px paint) {
  const Px bg = r.g.background;
  const bool bgFillable = fillable(bg);
  const int w = r.w;
  // The first column at or after x (up to x1) that is fillable, or x1 + 1.
  auto nextFillable = [&](int y, int x, int x1) {
    while (x <= x1) {
      const int tx = x >> kShift;
      const int end = std::min(x1, (tx << kShift) | kMask);
      const Px* row = r.readRow(tx, y);
      if (!row) {
        if (bgFillable) return x;
        x = end + 1;
        continue;
      }
      for (; x <= end; ++x)
        if (fillable(row[x & kMask])) return x;
    }
    return x;
  };
  // The last fillable column of the run from x (fillable) to the right.
  auto runRight = [&](int y, int x) {
    while (x < w - 1) {
      const int tx = (x + 1) >> kShift;
      const int end = std::min(w - 1, (tx << kShift) | kMask);
      const Px* row = r.readRow(tx, y);
      if (!row) {
        if (!bgFillable) return x;
        x = end;
        continue;
      }
      int k = x + 1;
      while (k <= end && fillable(row[k & kMask])) ++k;
      if (k <= end) return k - 1;
      x = end;
    }
    return x;
  };
  // The first fillable column of the run from x (fillable) to the left.
  auto runLeft = [&](int y, int x) {
    while (x > 0) {
      const int tx = (x - 1) >> kShift;
      const int lo = tx << kShift;
      const Px* row = r.readRow(tx, y);
      if (!row) {
        if (!bgFillable) return x;
        x = lo;
        continue;
      }
      int k = x - 1;
      while (k >= lo && fillable(row[k & kMask])) --k;
      if (k >= lo) return k + 1;
      x = lo;
    }
    return x;
  };
  struct Seed {
    int y, l, r, dy;  // dy 0: no row came before, search both ways
  };
  std::vector<Seed> seeds;
  auto push = [&](int ny, int l, int rr, int dy) {
    if (ny >= 0 && ny < r.h && l <= rr) seeds.push_back({ny, l, rr, dy});
  };
  // Cells looked at: whether they are fillable whole is asked once.
  enum : std::uint8_t { Unknown, Partly };
  std::vector<std::uint8_t> cells(r.g.tiles.size(), Unknown);
  const int fullCols = w >> kShift, fullRows = r.h >> kShift;
  // Tiles shared by several cells (one fill's painted cells) are looked at
  // once.
  const TileGrid::Tile* lastLooked = nullptr;
  bool lastWhole = false;
  auto wholeFillable = [&](const TilePtr& t) {
    if (!t) return bgFillable;
    if (t.get() == lastLooked) return lastWhole;
    lastWhole = std::all_of(t->px, t->px + kTile * kTile, [&](Px v) { return fillable(v); });
    lastLooked = t.get();
    return lastWhole;
  };
  // Cells painted whole share one tile of the paint colour (copied on
  // write like any shared tile).
  TilePtr solid;
  auto paintCell = [&](int tx, int ty) {
    const size_t i = size_t(ty * r.g.cols + tx);
    TilePtr& t = r.g.tiles[i];
    if (!solid) {
      solid = NewTile();
      std::fill(solid->px, solid->px + kTile * kTile, paint);
    }
    Retire(t);
    t = solid;
    if (r.ownIdx == i) r.ownIdx = SIZE_MAX;
    if (r.readIdx == i) r.readIdx = SIZE_MAX;
    const int lo = tx << kShift, hi = lo | kMask, top = ty << kShift, bottom = top | kMask;
    push(top - 1, lo, hi, -1);
    push(bottom + 1, lo, hi, 1);
    for (int side : {lo - 1, hi + 1}) {
      if (side < 0 || side >= w) continue;
      const Px* col = r.readRow(side >> kShift, top);
      const int stride = col ? kTile : 0;
      if (!col) {
        if (!bgFillable) continue;
        col = &bg;
      } else {
        col += side & kMask;
      }
      // One search per run of fillable pixels along the edge.
      bool inRun = false;
      for (int y = top; y <= bottom; ++y, col += stride) {
        const bool ok = fillable(*col);
        if (ok && !inRun) push(y, side, side, 0);
        inRun = ok;
      }
    }
  };
  auto paintRun = [&](int y, int x0, int x1) {
    while (x0 <= x1) {
      const int tx = x0 >> kShift;
      const int end = std::min(x1, (tx << kShift) | kMask);
      const size_t i = r.index(tx, y);
      if (cells[i] == Unknown) {
        cells[i] = Partly;
        if (tx < fullCols && (y >> kShift) < fullRows && wholeFillable(r.g.tiles[i])) {
          paintCell(tx, y >> kShift);
          x0 = end + 1;
          continue;
        }
      }
      Px* row = r.writableRow(tx, y);
      std::fill(row + (x0 & kMask), row + (end & kMask) + 1, paint);
      x0 = end + 1;
    }
  };
  {
    const int l = runLeft(y, x), rr = runRight(y, x);
    paintRun(y, l, rr);
    push(y + 1, l, rr, 1);
    push(y - 1, l, rr, -1);
  }
  while (!seeds.empty()) {
    const Seed s = seeds.back();
    seeds.pop_back();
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

// The grid of cells for a canvas of w x h, keeping the tiles of the cells
// both grids have.
void Regrid(TileGrid& g, int w, int h) {
  const int cols = (w + kMask) >> kShift;
  const int rows = (h + kMask) >> kShift;
  if (cols == g.cols && rows == g.rows) return;
  TileGrid::Cells next(size_t(cols) * size_t(rows));
  for (int ty = 0; ty < std::min(rows, g.rows); ++ty)
    for (int tx = 0; tx < std::min(cols, g.cols); ++tx)
      next[size_t(ty * cols + tx)] = std::move(g.tiles[size_t(ty * g.cols + tx)]);
  RetireAll(g.tiles);
  g.tiles = std::move(next);
  g.cols = cols;
  g.rows = rows;
}

}  // namespace

// ---- storage ---------------------------------------------------------------

namespace {
constexpr std::size_t kMappedGrid = 64 * 1024;  // bytes from which a grid is mapped
// The cells are made by leaving their memory zeroed (ZeroedAllocator).
static_assert(sizeof(TilePtr) == 2 * sizeof(void*), "a null cell is two null pointers");
}  // namespace

void* allocateZeroed(std::size_t bytes) {
  // Small grids come from the heap, cleared; large ones are mapped, so their
  // pages stay untouched until a cell on them is set.
  if (bytes < kMappedGrid) {
    if (void* p = std::calloc(std::max<std::size_t>(bytes, 1), 1)) return p;
    throw std::bad_alloc();
  }
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

void releaseZeroed(void* p, std::size_t bytes) {
  if (!p) return;
  if (bytes < kMappedGrid) std::free(p);
  else munmap(p, bytes);
}

Canvas::Canvas(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  grid_.background = toRgb32(fillColor_);
  Regrid(grid_, width_, height_);
  touch();
}

void Canvas::touch() { grid_.version = NextVersion(); }

Canvas::Canvas(const Canvas& other) { *this = other; }

Canvas& Canvas::operator=(const Canvas& other) {
  if (&other == this) return *this;
  copyFrom(other);
  pen_ = other.pen_;
  brush_ = other.brush_;
  font_ = other.font_;
  fontColor_ = other.fontColor_;
  arcDirection_ = other.arcDirection_;
  penPos_ = other.penPos_;
  dashPhase_ = other.dashPhase_;
  return *this;
}

void Canvas::setSize(int width, int height) {
  settleNoted();
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  touch();
  const int oldW = width_, oldH = height_;
  width_ = width;
  height_ = height;
  if (width_ == 0 || height_ == 0) {
    RetireAll(grid_.tiles);
    grid_.tiles.clear();
    grid_.cols = grid_.rows = 0;
    grid_.background = toRgb32(fillColor_);
    return;
  }
  Regrid(grid_, width_, height_);
  if (width_ <= oldW && height_ <= oldH) return;
  // A canvas that had no area holds no tile: when it reads as the fill
  // colour already, its cells need no visit.
  if ((oldW == 0 || oldH == 0) && grid_.background == toRgb32(fillColor_)) return;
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
  touch();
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
  return std::any_of(grid_.tiles.begin(), grid_.tiles.end(), [](const TilePtr& t) { return bool(t); });
}

void Canvas::clear(TColor c) {
  settleNoted();
  RetireAll(grid_.tiles);
  grid_.background = toRgb32(c);
  touch();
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
  const int rows = banded ? std::max(kTile, (1 << 20) / a.width()) : a.height();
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

void Canvas::writeRegion(const QRect& area, const QImage& img) {
  const Raster r(grid_, width_, height_, clip_);
  for (int y = 0; y < area.height(); ++y)
    r.copy(area.y() + y, area.x(), area.right(), reinterpret_cast<const Px*>(img.constScanLine(y)));
}

// ---- pen -------------------------------------------------------------------

bool Canvas::penVisible() const { return pen_.style != PenStyle::Clear; }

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
      if (pen_.width <= 1) dashPhase_ += std::max(std::abs(x - penPos_.x()), std::abs(y - penPos_.y()));
    }
    penPos_ = QPoint(x, y);
    return;
  }
  if (penVisible()) plotLine(penPos_.x(), penPos_.y(), x, y, false);
  penPos_ = QPoint(x, y);
}

// Thin pens: Bresenham, the end pixel left out unless drawLast; styled pens
// continue their pattern from the previous segment and paint the gaps with
// the brush colour when the brush is solid (opaque background).
// Wide pens: solid, as thick as the pen across the line, round ends included.
// Mix modes other than copy touch every pixel once per call.
void Canvas::plotLine(int x0, int y0, int x1, int y1, bool drawLast) {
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
    forEachBoundary(e, [&](int x, int y) { r.mixPixel(x, y, c, pen_.mode); });
  } else {
    forEachBoundary(e, [&](int x, int y) { plotPoint(x, y); });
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
  forEachBoundary(e, [&](int x, int y) {
    double d = angle(x + 0.5, y + 0.5) - from;
    if (d < 0) d += 2 * M_PI;
    if (d > sweep) return;
    if (!thin) plotPoint(x, y);
    else r.mixPixel(x, y, c, pen_.mode);
  });
}

// ---- text ------------------------------------------------------------------

namespace {
QFont aliased(QFont f) {
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}
}  // namespace

QSize Canvas::textExtent(const QString& text) const {
  const QFontMetrics fm(aliased(font_));
  return QSize(fm.horizontalAdvance(text), fm.height());
}

namespace {

// Where a text's glyphs and box may set pixels, and its baseline.
struct TextPlace {
  QRect box;
  QPoint baseline;
  QRect area;
};

// A text's measures in a font, kept: the same labels are placed again on
// every redraw, and measuring lays the text out.
struct TextMeasures {
  int advance = 0;
  int height = 0;
  int ascent = 0;
  QRect ink;  // relative to the baseline
};

TextMeasures measureText(const QFont& f, const QString& text) {
  static std::mutex lock;
  static std::unordered_map<QString, TextMeasures> kept;
  constexpr size_t kKeep = 4096;
  QString key = f.key();
  key += QChar(0x1F);
  key += text;
  {
    const std::lock_guard<std::mutex> hold(lock);
    const auto it = kept.find(key);
    if (it != kept.end()) return it->second;
  }
  const QFontMetrics fm(f);
  const TextMeasures m{fm.horizontalAdvance(text), fm.height(), fm.ascent(), fm.boundingRect(text)};
  const std::lock_guard<std::mutex> hold(lock);
  if (kept.size() >= kKeep) kept.clear();
  kept.emplace(std::move(key), m);
  return m;
}

TextPlace placeText(const QFont& f, int x, int y, const QString& text) {
  const TextMeasures fm = measureText(f, text);
  TextPlace t;
  t.box = QRect(x, y, fm.advance, fm.height);
  t.baseline = QPoint(x, y + fm.ascent);
  // Glyphs may reach a little past their ink box and the advance: a margin.
  const int m = fm.height / 2 + 2;
  t.area = t.box.united(fm.ink.translated(t.baseline)).adjusted(-m, -m, m, m);
  return t;
}

}  // namespace

void Canvas::textOut(int x, int y, const QString& text) {
  if (recording_ && !framing_ && !text.isEmpty()) {
    NotedStep step;
    step.kind = NotedStep::Text;
    step.pen = pen_;
    step.brush = brush_;
    step.from = QPoint(x, y);
    step.points = {QPoint(x, y)};
    step.text = text;
    step.font = aliased(font_);
    step.fontColor = fontColor_;
    const TextPlace t = placeText(step.font, x, y, text);
    step.target = t.box;
    step.sourceAt = t.baseline;
    step.reach = t.area;
    noted_.push_back(std::move(step));
    return;
  }
  settleNoted();
  if (text.isEmpty()) return;
  const QFont f = aliased(font_);
  const TextPlace t = placeText(f, x, y, text);
  drawText(t.box, t.baseline, t.area, text, f, fontColor_);
}

void Canvas::drawText(const QRect& box, QPoint baseline, const QRect& area, const QString& text, const QFont& f,
                      TColor colour) {
  paintBands(area, true, [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (brush_.style != BrushStyle::Clear) p.fillRect(box, toQColor(brush_.color));
    p.setFont(f);
    p.setPen(toQColor(colour));
    p.drawText(baseline, text);
  });
}

// ---- pixels ----------------------------------------------------------------

TColor Canvas::pixel(int x, int y) const {
  settleNoted();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  return fromRgb32(Raster(grid_, width_, height_, Raster::ForReading{}).get(x, y));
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
        const TilePtr& st = s.cell((cellRect.x() + off.x()) >> kShift, cellRect.y() + off.y());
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
          const TilePtr& st = s.cell(sx >> kShift, sy);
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

// ---- noting ----------------------------------------------------------------

namespace plat {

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
  return std::none_of(g.tiles.begin(), g.tiles.end(), [](const TilePtr& t) { return bool(t); });
}

size_t TileCount(const TileGrid::Cells& tiles) {
  return size_t(std::count_if(tiles.begin(), tiles.end(), [](const TilePtr& t) { return bool(t); }));
}

}  // namespace

void DrawRecordedTwins(Canvas& a, Canvas& b) {
  if (&a == &b) {
    a.drawRecorded();
    return;
  }
  // Blank canvases, outside frames: the result depends only on the sizes,
  // the backgrounds and the steps.
  const bool remembered = !a.framing_ && !b.framing_ && !a.clip_ && !b.clip_ && Blank(a.grid_) && Blank(b.grid_);
  if (remembered) {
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
      return;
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
  }
  std::vector<Canvas::NotedStep> aSteps, bSteps;
  if (remembered) {
    aSteps.assign(a.noted_.begin(), a.noted_.end());
    bSteps.assign(b.noted_.begin(), b.noted_.end());
  }
  const size_t na = a.noted_.size(), nb = b.noted_.size();
  size_t same = 0;
  while (same < na && same < nb && a.noted_[same] == b.noted_[same]) ++same;
  // The common steps are drawn once, on `a`. A cell of `b` takes a's tile
  // when it is whole in both canvases and blank in both before: there the
  // steps set the same pixels on either. Every other cell of `b` the common
  // steps reach is drawn on `b` itself, the shared cells left out.
  const int cellsW = std::min(a.width_, b.width_) >> kShift;
  const int cellsH = std::min(a.height_, b.height_) >> kShift;
  std::vector<std::uint8_t> own;  // per cell of b: drawn on b (1) or shared (0)
  int shared = 0;
  if (same > 0 && a.grid_.background == b.grid_.background) {
    own.assign(b.grid_.tiles.size(), std::uint8_t(1));
    for (int ty = 0; ty < cellsH; ++ty) {
      for (int tx = 0; tx < cellsW; ++tx) {
        const size_t ib = size_t(ty * b.grid_.cols + tx);
        if (a.grid_.tiles[size_t(ty * a.grid_.cols + tx)] || b.grid_.tiles[ib]) continue;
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
        const TilePtr& t = a.grid_.tiles[size_t(ty * a.grid_.cols + tx)];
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
  const size_t tiles = remembered && na + nb > 0 ? TileCount(a.grid_.tiles) + TileCount(b.grid_.tiles) : 0;
  if (tiles > 0 && tiles <= TwinsMemory::kMaxTiles) {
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

// ---- frames ----------------------------------------------------------------

namespace plat {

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

  const QRect bounds(0, 0, width_, height_);
  std::vector<std::uint8_t> cells;
  QRect changed;  // the box of the marked cells, in cell units
  // Calls f(box) for boxes (canvas pixels) that together hold every pixel
  // the step may set; f returns false to stop. A line goes piece by piece,
  // so a long slanting one covers a band of cells, not its whole box.
  auto forBoxes = [&](const NotedStep& st, auto&& f) {
    if (st.kind != NotedStep::Line) {
      f(st.reach);
      return;
    }
    const int m = std::max(st.pen.width, 1) + 2;
    // Only the part over the canvas, widened by the pen, can set pixels: a
    // line running far off the canvas is cut to it first, so the pieces
    // stay few and their arithmetic small.
    Segment64 c{st.from.x(), st.from.y(), st.points[0].x(), st.points[0].y()};
    if (!clipSegment(c, bounds.adjusted(-m, -m, m, m))) return;
    const std::int64_t dx = c.x1 - c.x0, dy = c.y1 - c.y0;
    const std::int64_t pieces = std::max(std::abs(dx), std::abs(dy)) / 16 + 1;
    auto at = [&](std::int64_t k) { return QPoint(int(c.x0 + dx * k / pieces), int(c.y0 + dy * k / pieces)); };
    for (std::int64_t k = 0; k < pieces; ++k) {
      const QRect box = QRect(at(k), at(k + 1)).normalized().adjusted(-m, -m, m, m);
      if (!f(box)) return;
    }
  };
  auto cellsOf = [&](const QRect& box) {
    const QRect r = box & bounds;
    if (r.isEmpty()) return QRect();
    return QRect(QPoint(r.left() >> kShift, r.top() >> kShift), QPoint(r.right() >> kShift, r.bottom() >> kShift));
  };
  auto mark = [&](const QRect& box) {
    const QRect c = cellsOf(box);
    if (c.isEmpty()) return true;
    for (int ty = c.top(); ty <= c.bottom(); ++ty)
      std::fill_n(cells.begin() + ty * grid_.cols + c.left(), c.width(), std::uint8_t(1));
    changed |= c;
    return true;
  };
  auto markStep = [&](const NotedStep& st) { forBoxes(st, mark); };
  // Two steps that set the same pixels where neither is marked.
  auto match = [&](const NotedStep& a, const NotedStep& b) {
    if (a == b) return true;
    if (a.kind == NotedStep::Copy && b.kind == NotedStep::Copy && a.source == b.source &&
        a.sourceVersion == b.sourceVersion && a.sourceAt - a.target.topLeft() == b.sourceAt - b.target.topLeft()) {
      // The same picture through two windows: only where one window
      // shows it and the other does not.
      for (const QRect& r : QRegion(a.target) ^ QRegion(b.target)) mark(r);
      return true;
    }
    return false;
  };

  if (compare) {
    cells.assign(grid_.tiles.size(), 0);
    const std::vector<NotedStep>& last = lastFrame_;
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

  const Pen pen = pen_;
  const Brush brush = brush_;
  const QPoint pos = penPos_;
  const int dash = dashPhase_;
  if (!compare) {
    for (const NotedStep& st : steps) drawStep(st);
    frameStats_.drawnSteps = int(steps.size());
  } else if (!changed.isEmpty()) {
    frameStats_.whole = false;
    for (int ty = changed.top(); ty <= changed.bottom(); ++ty)
      for (int tx = changed.left(); tx <= changed.right(); ++tx) frameStats_.tiles += cells[size_t(ty * grid_.cols + tx)];
    // Each step is drawn on the marked cells it may reach.
    auto meets = [&](const QRect& box) {
      const QRect c = cellsOf(box) & changed;
      for (int ty = c.top(); ty <= c.bottom(); ++ty) {
        const auto row = cells.begin() + ty * grid_.cols;
        if (std::find(row + c.left(), row + c.right() + 1, std::uint8_t(1)) != row + c.right() + 1) return true;
      }
      return false;
    };
    clip_ = &cells;
    for (const NotedStep& st : steps) {
      bool hit = false;
      if (!(cellsOf(st.reach) & changed).isEmpty())
        forBoxes(st, [&](const QRect& box) { return !(hit = meets(box)); });
      if (!hit) continue;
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
