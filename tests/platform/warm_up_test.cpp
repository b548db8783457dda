#include "platform/warm_up.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TALVEN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define TALVEN_OWN_ALLOCATOR 1
#endif
#endif

namespace {

struct Range {
  std::uintptr_t begin = 0, end = 0;
};

Range heapRange() {
  Range r;
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return r;
  char line[512];
  while (std::fgets(line, sizeof line, maps)) {
    if (!std::strstr(line, "[heap]")) continue;
    unsigned long b = 0, e = 0;
    if (std::sscanf(line, "%lx-%lx", &b, &e) == 2) r = {b, e};
    break;
  }
  std::fclose(maps);
  return r;
}

std::size_t residentBytes(Range r) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t pages = (r.end - r.begin) / page;
  std::vector<unsigned char> in(pages);
  if (mincore(reinterpret_cast<void*>(r.begin), r.end - r.begin, in.data()) != 0) return 0;
  std::size_t n = 0;
  for (unsigned char c : in) n += (c & 1);
  return n * page;
}

}  // namespace

// The heap set aside is resident once the work ahead is done, and the
// allocations that follow are served from it without growing the heap.
TEST(WorkAhead, HeapSetAsideIsMappedAndServesTheNextAllocations) {
#ifdef TALVEN_OWN_ALLOCATOR
  GTEST_SKIP() << "the sanitizer's allocator does not use the heap";
#else
  constexpr std::size_t kAside = std::size_t{16} << 20;
  plat::mapHeapAhead(kAside);
  plat::waitForWorkAhead();

  const Range heap = heapRange();
  ASSERT_GE(heap.end - heap.begin, kAside);
  EXPECT_GE(residentBytes(heap), kAside);

  const void* top = sbrk(0);
  std::vector<void*> blocks;
  for (std::size_t done = 0; done < (std::size_t{8} << 20); done += 1000) blocks.push_back(std::malloc(1000));
  EXPECT_EQ(top, sbrk(0)) << "the allocations grew the heap";
  for (void* b : blocks) std::free(b);

  // Only the first call sets heap aside.
  plat::mapHeapAhead(kAside);
  plat::waitForWorkAhead();
  EXPECT_EQ(top, sbrk(0));
#endif
}
