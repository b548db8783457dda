#include "platform/pages.h"

#include "platform/records.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kBig = 64 * kPage;  // well past the size below which copies are plain

// Zero-initialised blocks of the program's globals: their pages are not
// filled until a test writes them. Each test uses its own.
alignas(kPage) char copySource[kBig];
alignas(kPage) char copyTarget[kBig];
alignas(kPage) char staleTarget[kBig];
alignas(kPage) char unalignedTarget[kBig];
alignas(kPage) char smallTarget[kBig];
alignas(kPage) char clearedBlock[kBig];
alignas(kPage) char freshTarget[kBig];
alignas(kPage) char freshSource[kBig];
alignas(kPage) char freshSmall[5 * kPage];  // a copy of this size is a plain memcpy
alignas(kPage) char recordTarget[(1u << 20) + 3 * kPage];

// Writes a marker into the pages listed (and nothing else).
void fillPages(char* block, std::initializer_list<std::size_t> pages, char value) {
  for (std::size_t p : pages) std::memset(block + p * kPage + 100, value, 50);
}

bool pagesKnown() { return plat::filledPages(freshTarget, kBig) >= 0; }

// Every way a block can be copied or cleared ends as memcpy and memset
// would leave it, whatever pages of either side were filled before.
TEST(Pages, CopyAndClearMatchMemcpyAndMemset) {
  // Each block is prepared twice, in place and in a heap image of what it
  // then holds: reading a global's pages to learn their bytes would fill
  // them, and the copies would no longer meet pages never filled.
  using Prepare = void (*)(char*);
  auto prepared = [](char* block, Prepare prepare) {
    std::vector<char> image(kBig, 0);
    prepare(image.data());
    prepare(block);
    return image;
  };
  const std::vector<char> source = prepared(copySource, [](char* b) {
    fillPages(b, {0, 3, 4, 20, 63}, 'a');
    b[5 * kPage - 1] = 'e';  // the last byte of a page
  });
  // Every target holds other bytes than the source's where it is copied
  // to, so that a copy that leaves it as it was fails.
  struct Case {
    const char* what;
    char* target;
    Prepare prepare;
    std::size_t offset, length;
  };
  const Case cases[] = {
      {"mixed pages", copyTarget,
       [](char* b) {
         b[0] = 'x';
         fillPages(b, {1, 3, 30, 63}, 'z');
       },
       0, kBig},
      {"every page filled", staleTarget, [](char* b) { std::memset(b, 'q', kBig); }, 0, kBig},
      {"unaligned part", unalignedTarget,
       [](char* b) {
         fillPages(b, {0, 1, 3, 30, 62, 63}, 'z');
         std::memset(b + 1200, 'w', 100);                   // around the start of the part
         std::memset(b + kBig - 3800, 'w', 100);            // around its end
         std::memset(b + 4 * kPage, 'w', kPage);            // where the source holds the page-end byte
       },
       1234, kBig - 5000},
      {"small part", smallTarget, [](char* b) { std::memset(b + 2 * kPage, 'v', 3 * kPage); }, 3 * kPage + 7,
       300},
  };
  for (const Case& c : cases) {
    const std::vector<char> before = prepared(c.target, c.prepare);
    std::vector<char> expected = before;
    std::memcpy(expected.data() + c.offset, source.data() + c.offset, c.length);
    ASSERT_NE(before, expected) << c.what;
    plat::copyBytes(c.target + c.offset, copySource + c.offset, c.length);
    EXPECT_EQ(std::memcmp(c.target, expected.data(), kBig), 0) << c.what;
  }

  std::memset(staleTarget, 'q', kBig);
  fillPages(clearedBlock, {2, 40}, 'b');
  for (char* block : {staleTarget, clearedBlock}) {
    const char before = block[9];
    plat::zeroBytes(block + 10, kBig - 20);
    EXPECT_EQ(block[9], before);
    for (std::size_t i = 10; i < kBig - 10; ++i) ASSERT_EQ(block[i], 0) << i;
  }
  // Outside the globals (the heap) both are plain.
  std::vector<char> heapSource(kBig, 'h'), heapTarget(kBig, 'y');
  heapSource[77] = 0;
  plat::copyBytes(heapTarget.data(), heapSource.data(), kBig);
  EXPECT_EQ(heapTarget, heapSource);
  plat::zeroBytes(heapTarget.data(), kBig);
  EXPECT_EQ(heapTarget, std::vector<char>(kBig, 0));
}

// A copy moves the bytes that are not zeros through the given function,
// and only those.
TEST(Pages, CopyGoesThroughTheGivenFunctionForWhatHoldsData) {
  static std::size_t seen = 0;
  seen = 0;
  std::vector<char> source(kBig, 0), target(kBig, 'y');
  source[kPage * 2] = 5;
  plat::copyBytes(target.data(), source.data(), kBig, [](void* d, const void* s, std::size_t n) {
    seen += n;
    const auto* in = static_cast<const unsigned char*>(s);
    auto* out = static_cast<unsigned char*>(d);
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i] ? static_cast<unsigned char>(in[i] + 1) : 0;
  });
  EXPECT_EQ(seen, kBig);
  EXPECT_EQ(target[kPage * 2], 6);
  EXPECT_EQ(target[0], 0);
}

// Zeros copied or cleared into pages never filled leave them unfilled: a
// mostly empty record costs the system nothing for its empty pages.
TEST(Pages, ZerosLeaveFreshPagesUnfilled) {
  if (!pagesKnown()) GTEST_SKIP() << "the page table of the process cannot be read here";
  fillPages(freshSource, {5}, 'c');
  plat::copyBytes(freshTarget, freshSource, kBig);
  EXPECT_EQ(plat::filledPages(freshTarget, kBig), 1);
  EXPECT_EQ(freshTarget[5 * kPage + 120], 'c');
  plat::zeroBytes(freshTarget, kBig);
  EXPECT_EQ(freshTarget[5 * kPage + 120], 0);
  EXPECT_LE(plat::filledPages(freshTarget, kBig), 1);
  std::size_t zeroRun = 0;
  plat::forEachPart(freshTarget, kBig, [&](std::size_t, std::size_t length, bool zeros) {
    if (zeros) zeroRun += length;
  });
  EXPECT_GE(zeroRun, kBig - kPage);

  // So does a clear of a block of a few pages: only the two pages it holds
  // in part are written.
  plat::zeroBytes(freshSmall + 10, sizeof freshSmall - 20);
  EXPECT_EQ(plat::filledPages(freshSmall, sizeof freshSmall), 2);
  for (std::size_t i = 0; i < sizeof freshSmall; ++i) ASSERT_EQ(freshSmall[i], 0) << i;
}

// A large record read from its file holds exactly the file's bytes, the
// rest zeros, over whatever the buffer held before.
TEST(Pages, LargeRecordReadsExactlyOverOldContents) {
  testsupport::TempHome home;
  const QString path = QDir(home.path()).filePath("large.rec");
  constexpr std::size_t size = sizeof recordTarget;
  std::vector<char> image(size, 0);
  for (std::size_t p : {0ul, 7ul, 100ul, 255ul}) std::memset(image.data() + p * kPage, 'r', 33);
  image[size - 1] = 'L';
  ASSERT_TRUE(plat::writeWhole(path, image.data(), size));
  std::memset(recordTarget + 50 * kPage, 'o', 10 * kPage);  // an older record's data

  std::size_t read = 0;
  EXPECT_EQ(plat::readWhole(path, recordTarget, size, &read), plat::ReadStatus::Ok);
  EXPECT_EQ(read, size);
  EXPECT_EQ(std::memcmp(recordTarget, image.data(), size), 0);

  // A shorter file: what it holds, then zeros.
  ASSERT_TRUE(plat::writeWhole(path, image.data(), size / 2));
  std::memset(recordTarget + size - 2 * kPage, 'o', kPage);
  EXPECT_EQ(plat::readWhole(path, recordTarget, size, &read), plat::ReadStatus::Short);
  std::vector<char> shortImage(image.begin(), image.begin() + size / 2);
  shortImage.resize(size, 0);
  EXPECT_EQ(std::memcmp(recordTarget, shortImage.data(), size), 0);
}

}  // namespace
