#include "platform/pages.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

// The bounds of the program's zero-initialised globals, set by the linker.
extern "C" char __bss_start[];
extern "C" char _end[];

namespace plat {
namespace {

// Below this, a copy is a plain memcpy.
constexpr std::size_t kSmall = 64 * 1024;

// Whether [begin, end) lies in private anonymous mappings only: there a page
// the system has not filled (neither in memory nor swapped out) reads as
// zeros. (In a file or shared mapping it would read as the file or the
// shared memory.)
bool privateAnonymous(std::uintptr_t begin, std::uintptr_t end) {
  FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return false;
  std::uintptr_t covered = begin;
  char line[512];
  while (covered < end && std::fgets(line, sizeof line, maps)) {
    unsigned long lo = 0, hi = 0, inode = 0;
    char perms[8] = {}, path[256] = {};
    int consumed = 0;
    if (std::sscanf(line, "%lx-%lx %7s %*s %*s %lu%n", &lo, &hi, perms, &inode, &consumed) < 4) break;
    std::sscanf(line + consumed, "%255s", path);
    if (hi <= covered) continue;
    if (lo > covered) break;  // a hole
    const bool anonymous = inode == 0 && (path[0] == '\0' || std::strcmp(path, "[heap]") == 0 ||
                                          std::strncmp(path, "[anon:", 6) == 0);
    if (perms[3] != 'p' || !anonymous) break;
    covered = hi;
  }
  std::fclose(maps);
  return covered >= end;
}

// The whole pages of the program's zero-initialised globals, and the
// system's page table of the process where their state is read; empty
// when either cannot be had.
struct ZeroFillArea {
  std::uintptr_t begin = 0, end = 0;
  int pagemap = -1;
};

const ZeroFillArea& area() {
  static const ZeroFillArea a = [] {
    ZeroFillArea z;
    const std::uintptr_t begin = pageUp(reinterpret_cast<std::uintptr_t>(__bss_start));
    const std::uintptr_t end = pageDown(reinterpret_cast<std::uintptr_t>(_end));
    if (end <= begin || !privateAnonymous(begin, end)) return z;
    const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return z;
    z.begin = begin;
    z.end = end;
    z.pagemap = fd;
    return z;
  }();
  return a;
}

// One entry of the page table: bit 63 in memory, bit 62 swapped out.
constexpr std::uint64_t kFilled = (std::uint64_t{1} << 63) | (std::uint64_t{1} << 62);

// Reads the entries of `count` pages from `first` (page-aligned); false
// when the table cannot be read.
bool readEntries(std::uintptr_t first, std::size_t count, std::uint64_t* out) {
  const auto offset = static_cast<off_t>(first / pageSize() * sizeof(std::uint64_t));
  const std::size_t bytes = count * sizeof(std::uint64_t);
  std::size_t done = 0;
  while (done < bytes) {
    const ssize_t n = pread(area().pagemap, reinterpret_cast<char*>(out) + done, bytes - done,
                            offset + static_cast<off_t>(done));
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool allZero(const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  std::size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    std::uint64_t w[8];
    std::memcpy(w, b + i, 64);
    if ((w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]) != 0) return false;
  }
  for (; i < n; ++i)
    if (b[i] != 0) return false;
  return true;
}

struct Run {
  std::size_t offset, length;
};

// The runs of never-filled pages of [p, p + n), in order.
std::vector<Run> zeroRuns(const void* p, std::size_t n) {
  std::vector<Run> runs;
  forEachPart(p, n, [&runs](std::size_t offset, std::size_t length, bool zeros) {
    if (zeros) runs.push_back({offset, length});
  });
  return runs;
}

// Whether [offset, offset + length) lies in one of `runs`, walked in order
// from `at`.
bool insideRun(const std::vector<Run>& runs, std::size_t& at, std::size_t offset, std::size_t length) {
  while (at < runs.size() && runs[at].offset + runs[at].length <= offset) ++at;
  return at < runs.size() && runs[at].offset <= offset && offset + length <= runs[at].offset + runs[at].length;
}

}  // namespace

std::uintptr_t pageDown(std::uintptr_t a) { return a & ~(std::uintptr_t(pageSize()) - 1); }
std::uintptr_t pageUp(std::uintptr_t a) { return pageDown(a + pageSize() - 1); }

std::size_t pageSize() {
  static const std::size_t size = [] {
    const long v = sysconf(_SC_PAGESIZE);
    return v > 0 ? static_cast<std::size_t>(v) : std::size_t{4096};
  }();
  return size;
}

void forEachPart(const void* p, std::size_t n,
                 const std::function<void(std::size_t offset, std::size_t length, bool zeros)>& part) {
  if (n == 0) return;
  const ZeroFillArea& a = area();
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t end = begin + n;
  const std::uintptr_t first = std::max(pageUp(begin), a.begin);
  const std::uintptr_t last = std::min(pageDown(end), a.end);
  // Any block that holds a whole page of the globals is looked up, however
  // small: the start-up clears many blocks of a few pages it has never
  // written, and a page first written costs more than the look.
  if (a.pagemap < 0 || last <= first) {
    part(0, n, false);
    return;
  }
  // Runs of the same kind are joined before they are handed on.
  std::size_t runStart = 0;
  bool runZeros = false;
  auto extendTo = [&](std::uintptr_t at, bool zeros) {
    const std::size_t offset = at - begin;
    if (zeros != runZeros && offset > runStart) {
      part(runStart, offset - runStart, runZeros);
      runStart = offset;
    }
    runZeros = zeros;
  };
  const std::size_t page = pageSize();
  constexpr std::size_t kBatch = 512;
  std::uint64_t entries[kBatch];
  for (std::uintptr_t at = first; at < last;) {
    const std::size_t count = std::min<std::size_t>(kBatch, (last - at) / page);
    const bool known = readEntries(at, count, entries);
    for (std::size_t i = 0; i < count; ++i, at += page) extendTo(at, known && (entries[i] & kFilled) == 0);
  }
  extendTo(last, false);
  if (runStart < n) part(runStart, n - runStart, false);
}

void zeroBytes(void* p, std::size_t n) {
  auto* b = static_cast<char*>(p);
  forEachPart(p, n, [b](std::size_t offset, std::size_t length, bool zeros) {
    if (!zeros) std::memset(b + offset, 0, length);
  });
}

void copyBytes(void* dst, const void* src, std::size_t n, CopyPart copy) {
  auto* d = static_cast<char*>(dst);
  const auto* s = static_cast<const char*>(src);
  if (n < kSmall) {
    if (copy) copy(d, s, n);
    else std::memcpy(d, s, n);
    return;
  }
  const std::vector<Run> srcZeros = zeroRuns(src, n);
  const std::vector<Run> dstZeros = zeroRuns(dst, n);
  if (srcZeros.empty() && dstZeros.empty()) {
    if (copy) copy(d, s, n);
    else std::memcpy(d, s, n);
    return;
  }
  // Page by page of the target: zeros where the source holds nothing, and
  // a target page never filled stays so when it is to hold zeros only.
  // Neighbouring pages that take the same step are done in one call.
  enum class Step { None, Clear, Copy };
  Step pending = Step::None;
  std::size_t pendingFrom = 0;
  auto flush = [&](std::size_t to) {
    if (pending == Step::Clear) std::memset(d + pendingFrom, 0, to - pendingFrom);
    else if (pending == Step::Copy && copy) copy(d + pendingFrom, s + pendingFrom, to - pendingFrom);
    else if (pending == Step::Copy) std::memcpy(d + pendingFrom, s + pendingFrom, to - pendingFrom);
  };
  std::size_t srcAt = 0, dstAt = 0;
  const std::size_t page = pageSize();
  const auto base = reinterpret_cast<std::uintptr_t>(dst);
  for (std::size_t offset = 0; offset < n;) {
    const std::size_t length = std::min(n, pageDown(base + offset) + page - base) - offset;
    const bool srcEmpty = insideRun(srcZeros, srcAt, offset, length);
    const bool dstEmpty = insideRun(dstZeros, dstAt, offset, length);
    Step step = Step::None;
    if (srcEmpty) step = dstEmpty ? Step::None : Step::Clear;
    else if (!dstEmpty || !allZero(s + offset, length)) step = Step::Copy;
    if (step != pending) {
      flush(offset);
      pending = step;
      pendingFrom = offset;
    }
    offset += length;
  }
  flush(n);
}

long filledPages(const void* p, std::size_t n) {
  const ZeroFillArea& a = area();
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t first = pageDown(begin), last = pageUp(begin + n);
  if (a.pagemap < 0 || n == 0 || first < a.begin || last > a.end) return -1;
  long filled = 0;
  std::uint64_t entries[512];
  for (std::uintptr_t at = first; at < last;) {
    const std::size_t count = std::min<std::size_t>(512, (last - at) / pageSize());
    if (!readEntries(at, count, entries)) return -1;
    for (std::size_t i = 0; i < count; ++i)
      if (entries[i] & kFilled) ++filled;
    at += count * pageSize();
  }
  return filled;
}

}  // namespace plat
