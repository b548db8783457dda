#include "platform/warm_up.h"

#include "platform/glyphs.h"
#include "platform/pages.h"

#include <QBackingStore>
#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QDBusConnection>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QRegion>
#include <QSettings>
#include <QString>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <system_error>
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

// The display connection takes a desktop's start notice out of the
// environment, when the application is made or its first window activated,
// while the font and rendering libraries read the environment without a
// lock: no font work ahead while a notice is there.
bool startNoticeInEnvironment() {
  for (const char* notice : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
    if (std::getenv(notice)) return true;
  return false;
}

// The block that keeps the heap set aside from being trimmed back.
void* heldBlock = nullptr;

// Maps every page of [begin, end) (page-aligned) as written, in one call.
// Pages already mapped are left as they are, and no byte is changed.
void mapWritten(std::uintptr_t begin, std::uintptr_t end) {
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

// The same for the pages `bytes` lies on, whole.
void mapWritten(std::span<const std::byte> bytes) {
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  mapWritten(pageDown(begin), pageUp(begin + bytes.size()));
}

WorkAhead& workAhead() {
  static WorkAhead work;
  return work;
}

}  // namespace

bool sessionBusWantedAhead(int argc, const char* const* argv) {
  if (startNoticeInEnvironment()) return false;
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    if (!argv[i]) continue;
    QByteArrayView arg(argv[i]);
    if (arg.startsWith("--")) arg = arg.sliced(1);
    if (arg == "-platform" && argv[i + 1]) platform = argv[++i];
  }
  // "name:options;another name": the first name given is tried first (Qt
  // skips the empty parts of both lists). Qt's other options that take a
  // value are not told apart: one of them followed by "-platform" as its
  // value at worst connects ahead for nothing, or not ahead.
  for (const QByteArray& entry : platform.split(';'))
    for (const QByteArray& part : entry.split(':'))
      if (!part.isEmpty()) {
        const QByteArray name = part.toLower();
        return name == "xcb" || name.startsWith("wayland");
      }
  return true;  // none named: Qt's default, a display's (Qt refuses a list of empty names)
}

std::thread connectSessionBusAhead() {
  // The first thread that asks Qt for its own becomes Qt's main thread, for
  // as long as it runs.
  (void)QThread::currentThread();
  try {
    return std::thread([] { (void)QDBusConnection::sessionBus(); });
  } catch (const std::system_error&) {
    return {};  // no thread to spare: the first window connects
  }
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
    const std::uintptr_t begin = pageDown(address(*lowest));
    const std::uintptr_t end = address(*highest) + kBlock;
    for (void* block : blocks)
      if (block != heldBlock) std::free(block);
    // Blocks scattered by an allocator of another kind: nothing to map.
    if (end - begin > 2 * bytes + kBlock) return;

    workAhead().start([begin, end] { mapWritten(begin, end); });
  });
}

void mapPagesAhead(std::span<const std::span<const std::byte>> ranges) {
  std::vector<std::span<const std::byte>> pages;
  for (const std::span<const std::byte>& r : ranges)
    if (!r.empty()) pages.push_back(r);
  if (pages.empty()) return;
  workAhead().start([pages = std::move(pages)] {
    for (const std::span<const std::byte>& r : pages) mapWritten(r);
  });
}

namespace {

// The pixels of `window`'s backing store, sized to the window first. The
// store's paint device is only valid inside a paint: an empty one makes
// the store's pixels and paints nothing. Empty when they are not an image
// in memory. (The store may free them later, the window's or the splash's
// going, or a new size: mapping what is no longer there fails, and mapping
// what has taken its place changes no byte either.)
std::span<const std::byte> storePixels(QWidget& window, QBackingStore& store) {
  if (store.size() != window.size()) store.resize(window.size());
  store.beginPaint(QRegion());
  std::span<const std::byte> pixels;
  if (const QPaintDevice* device = store.paintDevice(); device && device->devType() == QInternal::Image) {
    const auto* image = static_cast<const QImage*>(device);
    pixels = {reinterpret_cast<const std::byte*>(image->constBits()), static_cast<std::size_t>(image->sizeInBytes())};
  }
  store.endPaint();
  return pixels;
}

// At the window's first expose, a store the window system's size has made
// too small or too large is made again at that size, and its pages are
// mapped before the paint that follows fills them (one call, on this
// thread: the paint comes next). That paint then covers the whole window,
// as it does when it finds the store at another size itself.
class StoreAtFirstExpose : public QObject {
 public:
  StoreAtFirstExpose(QWidget& window, QWindow& native) : QObject(&window), window_(window) {
    native.installEventFilter(this);
    connect(&native, &QObject::destroyed, this, &QObject::deleteLater);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || done_ || !static_cast<QWindow*>(watched)->isExposed()) return false;
    done_ = true;
    QBackingStore* store = window_.backingStore();
    if (store && store->size() != window_.size()) {
      const std::span<const std::byte> pixels = storePixels(window_, *store);
      if (!pixels.empty()) mapWritten(pixels);
      window_.update();
    }
    deleteLater();
    return false;
  }

 private:
  QWidget& window_;
  bool done_ = false;
};

}  // namespace

void mapBackingStoreAhead(QWidget* window) {
  if (!window || !window->isWindow() || !window->windowHandle()) return;
  QBackingStore* store = window->backingStore();
  if (!store) return;
  const std::span<const std::byte> pixels = storePixels(*window, *store);
  mapPagesAhead(std::span(&pixels, 1));
  new StoreAtFirstExpose(*window, *window->windowHandle());
}

void loadImageFormatsAhead() {
  static std::once_flag once;
  std::call_once(once, [] {
    workAhead().start([] {
      // The first picture read from a file asks every image-format plugin
      // whether it reads that format before taking Qt's own reader: the
      // plugins are loaded then. Reading a picture here loads them the same
      // way (Qt's plugin loader is shared between threads and hands the
      // plugins to the main thread), so the first picture the window shows
      // finds them loaded. The picture: one white pixel, in PNG.
      static const unsigned char kPixel[] = {
          0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
          0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
          0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03,
          0xfd, 0x68, 0xfa, 0x1c, 0xcc, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
      QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(kPixel), sizeof kPixel);
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::ReadOnly);
      QImageReader reader(&buffer, "png");
      (void)reader.read();
    });
  });
}

void loadFontsAhead() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (startNoticeInEnvironment()) return;
    workAhead().start([] {
      // The font database is shared by every thread; each thread has its
      // own font engines, but the fallback families of a font, found once,
      // are kept for all. The font is made here: a font shared with the main
      // thread would have its cached engine changed by both.
      (void)QFontDatabase::families();
      (void)QFontMetricsF(designFont()).height();
    });
  });
}

void readSettingsAhead(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  workAhead().start([path] {
    const QSettings settings(path, QSettings::IniFormat);
    (void)settings.allKeys();  // parses every section
  });
}

void waitForWorkAhead() { workAhead().wait(); }

int workStartedAhead() { return workAhead().started(); }

int workAheadUnjoined() { return workAhead().unjoined(); }

}  // namespace plat
