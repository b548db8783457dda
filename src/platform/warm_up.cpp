#include "platform/warm_up.h"

#include "platform/pages.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it harmlessly
#endif

namespace plat {

namespace {

// The threads started ahead. Joined by waitForWorkAhead() or at exit.
class WorkAhead {
 public:
  ~WorkAhead() { wait(); }

  void start(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    threads_.emplace_back(std::move(work));
    ++started_;
  }
  int started() {
    std::lock_guard<std::mutex> lock(mutex_);
    return started_;
  }
  int unjoined() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(threads_.size());
  }

  void wait() {
    std::vector<std::thread> threads;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      threads.swap(threads_);
    }
    for (auto& t : threads)
      if (t.joinable()) t.join();
  }

 private:
  std::mutex mutex_;
  std::vector<std::thread> threads_;
  int started_ = 0;
};

// The block that keeps the heap set aside from being trimmed back.
void* heldBlock = nullptr;

WorkAhead& workAhead() {
  static WorkAhead work;
  return work;
}

}  // namespace

void loadFontConfigurationAhead() {
  static std::once_flag once;
  std::call_once(once, [] {
    // fontconfig comes with Qt's GUI library. Its configuration is loaded
    // once per process; a load running here while Qt asks for it on the
    // main thread is safe: the configuration loaded second is dropped.
    // The display connection takes its start notice out of the environment
    // while the reading may run: no reading ahead then.
    for (const char* notice : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
      if (std::getenv(notice)) return;
    using Init = int (*)();
    auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init) workAhead().start([init] { init(); });
  });
}

void mapHeapAhead(std::size_t bytes) {
  static std::once_flag once;
  std::call_once(once, [bytes] {
    // Grow the heap by `bytes` in blocks below the allocator's mapping
    // threshold, keep the highest block so the heap is not trimmed back,
    // and free the rest: the allocations that follow are served from it.
    constexpr std::size_t kBlock = 64 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock + 1);
    for (std::size_t done = 0; done < bytes; done += kBlock) {
      void* block = std::malloc(kBlock);
      if (!block) break;
      blocks.push_back(block);
    }
    if (blocks.empty()) return;
    const auto address = [](void* p) { return reinterpret_cast<std::uintptr_t>(p); };
    const auto [lowest, highest] =
        std::minmax_element(blocks.begin(), blocks.end(), [&](void* a, void* b) { return address(a) < address(b); });
    heldBlock = *highest;  // held for the life of the process
    const std::uintptr_t page = pageSize();
    const std::uintptr_t begin = address(*lowest) & ~(page - 1);
    const std::uintptr_t end = address(*highest) + kBlock;
    for (void* block : blocks)
      if (block != heldBlock) std::free(block);
    // Blocks scattered by an allocator of another kind: nothing to map.
    if (end - begin > 2 * bytes + kBlock) return;

    workAhead().start([begin, end] {
      // Maps every page of the blocks as written, in one call. Pages already
      // mapped are left as they are, and no byte is changed.
      madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    });
  });
}

void waitForWorkAhead() { workAhead().wait(); }

int workStartedAhead() { return workAhead().started(); }

int workAheadUnjoined() { return workAhead().unjoined(); }

}  // namespace plat
