// Where the canvases' tiles come from: the arena that carves new tiles out
// of large chunks, behind the pool of tiles given back; and the grid of
// cells of a canvas.
#include <sys/mman.h>

#include <new>

#include "platform/canvas_internal.h"

namespace plat::canvas_parts {

namespace {

// Tiles are carved out of chunks of 2 MiB that the system may back with one
// large page each: a figure drawn on fresh canvases costs the system a call
// per chunk instead of one per tile, which matters most for the first
// drawing in a process. The first chunk is smaller and of ordinary pages:
// the start draws a few dozen tiles (the splash's sketch, the window's
// first pictures), and clearing a whole large page for them cost the start
// up to 3 ms and 2 MiB. Blocks given back are handed out again; the chunks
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
  static constexpr std::size_t kFirstChunk = std::size_t{256} << 10;

  void newChunk() {
    if (!next_) {
      void* first = mmap(nullptr, kFirstChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (first == MAP_FAILED) throw std::bad_alloc();
      next_ = static_cast<char*>(first);
      end_ = next_ + kFirstChunk;
      return;
    }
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

}  // namespace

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

void Regrid(TileGrid& g, int w, int h) {
  const int cols = (w + kMask) >> kShift;
  const int rows = (h + kMask) >> kShift;
  if (cols == g.cols && rows == g.rows) return;
  TileGrid::Cells next(size_t(cols) * size_t(rows));
  // An empty grid stays empty (and keeps its version), and a table never
  // taken holds only nulls: nothing to move, and the old table goes without
  // being read.
  if (!KnownEmpty(g) && g.tiles.taken()) {
    for (int ty = 0; ty < std::min(rows, g.rows); ++ty)
      for (int tx = 0; tx < std::min(cols, g.cols); ++tx)
        next[size_t(ty * cols + tx)] = std::move(g.tiles[size_t(ty * g.cols + tx)]);
    RetireAll(g.tiles);
    g.tiles = std::move(next);
  } else {
    g.tiles.releaseNull();
    g.tiles = std::move(next);
  }
  g.cols = cols;
  g.rows = rows;
}

}  // namespace plat::canvas_parts
