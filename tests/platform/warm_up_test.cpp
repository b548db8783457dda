#include "platform/warm_up.h"

#include <QBackingStore>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/glyphs.h"
#include "platform/pages.h"
#include "testsupport/testsupport.h"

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

// The image-format plugins loaded in this process.
std::set<std::string> loadedImageFormats() {
  std::set<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/"))
          static_cast<std::set<std::string>*>(data)->insert(info->dlpi_name);
        return 0;
      },
      &names);
  return names;
}

}  // namespace

// The image-format plugins loaded ahead are those the first picture read
// from a file loads: reading one afterwards loads no other.
TEST(WorkAhead, ImageFormatsLoadedAheadAreThoseTheFirstPictureReadLoads) {
  if (!loadedImageFormats().empty()) GTEST_SKIP() << "a picture was read before in this process";
  const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
  const bool installed = !folder.entryList({QStringLiteral("*.so")}, QDir::Files).isEmpty();

  plat::loadImageFormatsAhead();
  plat::waitForWorkAhead();
  const std::set<std::string> ahead = loadedImageFormats();
  EXPECT_EQ(!ahead.empty(), installed);

  // One white pixel in PNG, read from a file as an icon theme's pictures are.
  static const unsigned char kPixel[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
      0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03,
      0xfd, 0x68, 0xfa, 0x1c, 0xcc, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("pixel.png"));
  testsupport::writeAll(path, QByteArray(reinterpret_cast<const char*>(kPixel), sizeof kPixel));

  const QImage picture(path);
  ASSERT_EQ(picture.size(), QSize(1, 1));
  EXPECT_EQ(picture.pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(loadedImageFormats(), ahead);

  // Only the first call loads them.
  plat::loadImageFormatsAhead();
  plat::waitForWorkAhead();
  EXPECT_EQ(loadedImageFormats(), ahead);
}

// A settings file read ahead is parsed once for the reader that comes next
// on this thread: rewritten meanwhile with the same size and date, it still
// reads as it was parsed. Changed in size, it reads anew. A path that names
// no file starts nothing and makes none.
TEST(WorkAhead, SettingsReadAheadAreTheNextReadersParse) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("index.theme"));
  testsupport::writeAll(path, "[Icon Theme]\nName=Plain\nDirectories=16x16,32x32\n\n[16x16]\nSize=16\n");
  const QDateTime written = QFileInfo(path).lastModified();
  plat::readSettingsAhead(path);
  plat::waitForWorkAhead();

  testsupport::writeAll(path, "[Icon Theme]\nName=Plain\nDirectories=16x16,32x32\n\n[16x16]\nSize=61\n");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
  }
  {
    const QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Icon Theme/Name")).toString(), QStringLiteral("Plain"));
    EXPECT_EQ(settings.value(QStringLiteral("16x16/Size")).toInt(), 16) << "not the parse read ahead";
    EXPECT_EQ(settings.allKeys().size(), 3);
  }
  testsupport::writeAll(path, "[Icon Theme]\nName=Another name\n\n[16x16]\nSize=24\n");
  {
    const QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Icon Theme/Name")).toString(), QStringLiteral("Another name"));
    EXPECT_EQ(settings.value(QStringLiteral("16x16/Size")).toInt(), 24);
  }

  const int started = plat::workStartedAhead();
  const QString missing = dir.filePath(QStringLiteral("missing.theme"));
  plat::readSettingsAhead(missing);
  plat::readSettingsAhead(QString());
  plat::readSettingsAhead(dir.path());  // a folder
  plat::waitForWorkAhead();
  EXPECT_EQ(plat::workStartedAhead(), started);
  EXPECT_FALSE(QFileInfo::exists(missing));
}

// The fonts loaded ahead are loaded once, and the database they fill lists
// the family the design font resolves to on the main thread.
TEST(WorkAhead, FontsLoadedAheadOnceListTheDesignFontsFamily) {
  plat::loadFontsAhead();
  const int started = plat::workStartedAhead();
  plat::loadFontsAhead();
  plat::waitForWorkAhead();
  EXPECT_EQ(plat::workStartedAhead(), started);
  const QString family = QFontInfo(plat::designFont()).family();
  EXPECT_FALSE(family.isEmpty());
  EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
}

// Two blocks of globals of four whole pages: one never written, one written
// in its first page only.
struct alignas(4096) FourPages {
  unsigned char bytes[4 * 4096];
};
FourPages untouchedBlock;
FourPages startedBlock;

// The tables mapped ahead, here ranges that start part-way into their first
// page and end part-way into their last, are resident whole once the work
// ahead is done and hold what they held; no table, no work.
TEST(WorkAhead, TablesMappedAheadAreResidentAndUnchanged) {
  const auto rangeOf = [](const FourPages& block) {
    const auto begin = reinterpret_cast<std::uintptr_t>(&block);
    return Range{begin, begin + sizeof block};
  };
  ASSERT_EQ(residentBytes(rangeOf(untouchedBlock)), 0u);
  std::memset(startedBlock.bytes, 0x5A, 4096);
  ASSERT_EQ(residentBytes(rangeOf(startedBlock)), 4096u);

  const std::span<const std::byte> tables[] = {std::as_bytes(std::span(untouchedBlock.bytes)).subspan(100, 3 * 4096),
                                               std::as_bytes(std::span(startedBlock.bytes)).subspan(100, 3 * 4096)};
  plat::mapPagesAhead(tables);
  plat::waitForWorkAhead();
  EXPECT_EQ(residentBytes(rangeOf(untouchedBlock)), sizeof(FourPages));
  EXPECT_EQ(residentBytes(rangeOf(startedBlock)), sizeof(FourPages));
  const auto zero = [](unsigned char c) { return c == 0; };
  EXPECT_TRUE(std::all_of(std::begin(untouchedBlock.bytes), std::end(untouchedBlock.bytes), zero));
  EXPECT_TRUE(std::all_of(startedBlock.bytes, startedBlock.bytes + 4096, [](unsigned char c) { return c == 0x5A; }));
  EXPECT_TRUE(std::all_of(startedBlock.bytes + 4096, std::end(startedBlock.bytes), zero));

  const int started = plat::workStartedAhead();
  plat::mapPagesAhead({});
  plat::waitForWorkAhead();
  EXPECT_EQ(plat::workStartedAhead(), started);
}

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

namespace {

// The page-aligned range of an image's pixels.
Range pixelPages(const QImage& image) {
  const auto begin = reinterpret_cast<std::uintptr_t>(image.constBits());
  return Range{plat::pageDown(begin), plat::pageUp(begin + static_cast<std::uintptr_t>(image.sizeInBytes()))};
}

// A window that paints itself one colour over no background of Qt's, and
// notes, as its first paint begins, where its store's pixels are and how
// much of them is resident.
class PaintedWindow : public QWidget {
 public:
  PaintedWindow() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  int paints = 0;
  const uchar* pixelsAtFirstPaint = nullptr;
  std::size_t residentAtFirstPaint = 0, bytesAtFirstPaint = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (paints++ == 0) {
      if (const auto* image = dynamic_cast<const QImage*>(backingStore()->paintDevice())) {
        const Range pages = pixelPages(*image);
        pixelsAtFirstPaint = image->constBits();
        residentAtFirstPaint = residentBytes(pages);
        bytesAtFirstPaint = pages.end - pages.begin;
      }
    }
    QPainter(this).fillRect(rect(), QColor(0x12, 0x34, 0x56));
  }
};

// The store's pixels, read inside an empty paint (where its paint device
// is valid): null when they are not an image.
QImage storePixels(QBackingStore& store) {
  store.beginPaint(QRegion());
  const auto* image = dynamic_cast<const QImage*>(store.paintDevice());
  // A copy sharing the store's pixels, not their data.
  QImage pixels = image ? QImage(image->constBits(), image->width(), image->height(), image->format()) : QImage();
  store.endPaint();
  return pixels;
}

}  // namespace

// A window's backing store, sized and mapped ahead, is resident once the
// work ahead is done (36 MB: more than the allocator ever serves from pages
// it holds already), and the window's first paint fills that store. A window
// given another size before it shows has its store made at that size and
// mapped by the time its first paint begins. No window, or one whose native
// window is not made, has nothing mapped.
TEST(WorkAhead, BackingStoreMappedAheadIsResidentWhenTheFirstPaintBegins) {
  for (const bool resizedBeforeShowing : {false, true}) {
    SCOPED_TRACE(resizedBeforeShowing ? "resized before showing" : "shown at its size");
    PaintedWindow window;
    if (window.devicePixelRatio() != 1) GTEST_SKIP() << "the store's pixels are scaled";
    window.resize(3000, 3000);
    (void)window.winId();
    plat::mapBackingStoreAhead(&window);
    plat::waitForWorkAhead();

    QBackingStore* store = window.backingStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->size(), window.size());
    const QImage ahead = storePixels(*store);
    ASSERT_EQ(ahead.size(), window.size());
    const Range pages = pixelPages(ahead);
    EXPECT_EQ(residentBytes(pages), pages.end - pages.begin);

    if (resizedBeforeShowing) window.resize(3100, 3000);
    window.show();
    ASSERT_TRUE(testsupport::runEventLoopUntil([&] { return window.paints > 0; }));
    ASSERT_NE(window.bytesAtFirstPaint, 0u);
    EXPECT_EQ(window.residentAtFirstPaint, window.bytesAtFirstPaint);
    const QImage painted = storePixels(*store);
    EXPECT_EQ(painted.size(), window.size());
    if (!resizedBeforeShowing) {
      EXPECT_EQ(window.pixelsAtFirstPaint, ahead.constBits());
    }
    EXPECT_EQ(painted.pixelColor(1500, 1500), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(painted.pixelColor(window.width() - 1, window.height() - 1), QColor(0x12, 0x34, 0x56));
  }

  const int started = plat::workStartedAhead();
  plat::mapBackingStoreAhead(nullptr);
  QWidget notMade;
  notMade.resize(400, 300);
  plat::mapBackingStoreAhead(&notMade);
  EXPECT_EQ(notMade.backingStore(), nullptr);
  EXPECT_EQ(plat::workStartedAhead(), started);
}

// The session bus is connected ahead where the application about to be made
// would connect to it for its first window: on a display's platform, taken
// as Qt takes it (a -platform argument over QT_QPA_PLATFORM, the first name
// of a list, before its options, in any case), and never under a desktop's
// start notice.
TEST(WorkAhead, SessionBusIsWantedAheadOnADisplaysPlatformOnly) {
  struct Case {
    const char* environment;  // QT_QPA_PLATFORM; nullptr: not set
    std::vector<const char*> arguments;
    const char* notice;  // a start notice set, or nullptr
    bool wanted;
  };
  const Case cases[] = {
      {nullptr, {}, nullptr, true},
      {"xcb", {}, nullptr, true},
      {"wayland-egl", {}, nullptr, true},
      {"xcb:nograb;offscreen", {}, nullptr, true},
      {"offscreen", {}, nullptr, false},
      {"minimal", {}, nullptr, false},
      {"offscreen;xcb", {}, nullptr, false},
      {"xcb", {"-platform", "offscreen"}, nullptr, false},
      {"offscreen", {"--platform", "xcb"}, nullptr, true},
      {"offscreen", {"-platform"}, nullptr, false},
      {";offscreen", {}, nullptr, false},
      {"XCB", {}, nullptr, true},
      {":xcb;offscreen", {}, nullptr, true},
      {":;offscreen", {}, nullptr, false},
      {"xcb", {}, "DESKTOP_STARTUP_ID", false},
      {"wayland", {}, "XDG_ACTIVATION_TOKEN", false},
  };
  const char* kept[] = {"QT_QPA_PLATFORM", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};
  std::vector<std::pair<bool, QByteArray>> saved;
  for (const char* name : kept) saved.emplace_back(qEnvironmentVariableIsSet(name), qgetenv(name));
  for (const Case& c : cases) {
    std::string trace = std::string("QT_QPA_PLATFORM ") + (c.environment ? c.environment : "(unset)");
    for (const char* a : c.arguments) trace += std::string(" ") + a;
    if (c.notice) trace += std::string(", ") + c.notice;
    SCOPED_TRACE(trace);
    for (const char* name : kept) qunsetenv(name);
    if (c.environment) qputenv("QT_QPA_PLATFORM", c.environment);
    if (c.notice) qputenv(c.notice, "probe_TIME0");
    std::vector<const char*> argv{"program"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(plat::sessionBusWantedAhead(static_cast<int>(argv.size()), argv.data()), c.wanted);
  }
  for (std::size_t i = 0; i < std::size(kept); ++i)
    if (saved[i].first) qputenv(kept[i], saved[i].second);
    else qunsetenv(kept[i]);
}
