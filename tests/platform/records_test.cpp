/*
 * Checks that records and whole files reach the disk as exact byte images and come back the same,
 * and that a write which fails leaves the earlier file as it was. Most tests work in a temporary
 * home of their own: they write with one side, through the platform functions or the plain test
 * helpers, and compare with the other. Failures in the middle of a write come from a process-wide
 * hook, which has to be cleared after use. The last test needs no file: it clears global memory
 * and looks at both the bytes and the number of filled pages.
 */
#include "platform/records.h"
#include "platform/pages.h"

#include "platform/cp1252.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

#pragma pack(push, 1)
// Packed to one byte, so no padding comes between the fields and the struct is the image of the
// file: 4 + 8 + 15 + 1 + 3 * 2 = 34 bytes.
struct TestRecord {
  std::int32_t count;
  double width;
  char name[15];
  std::uint8_t flag;
  std::int16_t items[3];
};
#pragma pack(pop)
// The tests below compare bytes at fixed places, so a change of layout has to stop the build here
// and not show up as a puzzling mismatch.
static_assert(sizeof(TestRecord) == 34);
static_assert(offsetof(TestRecord, count) == 0);
static_assert(offsetof(TestRecord, width) == 4);
static_assert(offsetof(TestRecord, name) == 12);
static_assert(offsetof(TestRecord, flag) == 27);
static_assert(offsetof(TestRecord, items) == 28);

// The values are picked to make mistakes visible: the four bytes of the count all differ, so their
// order shows, one item is negative, and the name holds a letter outside ASCII. The record starts
// zeroed because whole records are compared with memcmp.
TestRecord sample() {
  TestRecord r{};
  r.count = 0x01020304;
  r.width = 12.5;
  plat::putField(r.name, QString::fromUtf8("Non identifié!"));
  r.flag = 1;
  r.items[0] = -2;
  r.items[1] = 0x0506;
  r.items[2] = 7;
  return r;
}

// The hook outlives the test that set it. Clearing it in a destructor covers the early return of a
// failed ASSERT too, otherwise later writes would still go through a lambda whose captured locals
// are gone.
struct FaultHookReset {
  ~FaultHookReset() { plat::setWriteFaultHook({}); }
};

TEST(Records, RoundTripIsLittleEndianByteImage) {
  testsupport::TempHome home;
  const QString path = home.file("rec.dat");
  const TestRecord r = sample();
  QString error;
  ASSERT_TRUE(plat::writeRecord(path, r, &error)) << error.toStdString();

  const QByteArray bytes = testsupport::readAll(path);
  ASSERT_EQ(bytes.size(), 34);
  EXPECT_EQ(bytes.left(4), QByteArray("\x04\x03\x02\x01", 4));
  // The é takes the single byte E9. The 14 characters and one zero fill the 15 bytes of the field
  // exactly.
  EXPECT_EQ(bytes.mid(12, 15), QByteArray("Non identifi\xE9!\0", 15));
  // -2 is 0xFFFE in 16 bits, so its low byte FE comes first.
  EXPECT_EQ(bytes.mid(28, 2), QByteArray("\xFE\xFF", 2));
  EXPECT_EQ(bytes.mid(30, 2), QByteArray("\x06\x05", 2));

  TestRecord back;
  // Filled with 0x55 first, so a byte that the reader does not set cannot pass for one it read.
  std::memset(&back, 0x55, sizeof back);
  std::size_t n = 0;
  EXPECT_EQ(plat::readRecord(path, back, &n), plat::ReadStatus::Ok);
  EXPECT_EQ(n, sizeof back);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  EXPECT_EQ(plat::getField(back.name), QString::fromUtf8("Non identifié!"));
}

TEST(Records, WriteReplacesLongerFileInsteadOfAppending) {
  testsupport::TempHome home;
  const QString path = home.file("rec.dat");
  testsupport::writeAll(path, QByteArray(100, 'x'));
  ASSERT_TRUE(plat::writeRecord(path, sample()));
  EXPECT_EQ(QFileInfo(path).size(), 34);
  ASSERT_TRUE(plat::writeRecord(path, sample()));
  EXPECT_EQ(QFileInfo(path).size(), 34);
}

// Blocks of zeros may be left as holes; what reads back must be the bytes
// given, whatever the place of the last non-zero byte.
TEST(Records, MostlyEmptyRecordsReadBackByteForByte) {
  testsupport::TempHome home;
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  // The sizes and places cover a file of zeros alone, a non-zero byte at the very start, in the
  // middle and at the very end, and two neighbours on both sides of a 1 MiB boundary. The odd 17
  // bytes make a file that does not end on such a boundary, and the half MiB is one shorter than
  // that unit.
  struct Case {
    std::size_t size;
    std::vector<std::size_t> nonZero;
  } const cases[] = {{3 * kMiB + 17, {}},
                     {3 * kMiB + 17, {0}},
                     {3 * kMiB + 17, {kMiB + 5}},
                     {3 * kMiB + 17, {3 * kMiB + 16}},
                     {2 * kMiB, {2 * kMiB - 1}},
                     {2 * kMiB, {kMiB - 1, kMiB}},
                     {kMiB / 2, {}}};
  const QString path = home.file("bank.bin");
  for (const Case& c : cases) {
    // The file before is longer and full of other bytes: nothing of it may
    // show through a hole.
    testsupport::writeAll(path, QByteArray(int(4 * kMiB), 'x'));
    std::vector<char> data(c.size, 0);
    for (std::size_t at : c.nonZero) data[at] = static_cast<char>(0x5A);
    ASSERT_TRUE(plat::writeWhole(path, data.data(), data.size())) << c.size;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray back = f.readAll();
    // An ASSERT, because the comparison below reads c.size bytes from what came back.
    ASSERT_EQ(std::size_t(back.size()), c.size);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), back.constData())) << c.size;
  }
}

TEST(Records, MissingFileIsNotCreatedAndBufferIsZeroed) {
  testsupport::TempHome home;
  const QString path = home.file("absent.dat");
  TestRecord r;
  std::memset(&r, 0x55, sizeof r);
  // Neither 99 nor the 0x55 bytes can pass for an untouched result: the reader has to set the
  // count to 0 and clear the whole record even when there is no file.
  std::size_t n = 99;
  EXPECT_EQ(plat::readRecord(path, r, &n), plat::ReadStatus::Missing);
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(QFileInfo::exists(path));
  const TestRecord zero{};
  EXPECT_EQ(std::memcmp(&r, &zero, sizeof r), 0);
}

TEST(Records, ShortFileReadsWhatItHoldsAndZeroFillsTheRest) {
  testsupport::TempHome home;
  const QString path = home.file("short.dat");
  const TestRecord full = sample();
  // An empty file counts as short and not as missing. 4 ends exactly after the count, 20 cuts the
  // name, which runs from 12 to 26, and 33 lacks just the last byte.
  const struct {
    int length;
  } cases[] = {{0}, {1}, {4}, {20}, {33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    testsupport::writeAll(path, QByteArray(reinterpret_cast<const char*>(&full), c.length));
    TestRecord r;
    std::memset(&r, 0x55, sizeof r);
    std::size_t n = 0;
    EXPECT_EQ(plat::readRecord(path, r, &n), plat::ReadStatus::Short);
    EXPECT_EQ(n, static_cast<std::size_t>(c.length));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
    EXPECT_EQ(std::memcmp(bytes, &full, c.length), 0);
    for (std::size_t i = c.length; i < sizeof r; ++i) ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(QFileInfo(path).size(), c.length) << "the reader changed the file";
  }
}

TEST(Records, LongerFileReadsOnlyTheRecord) {
  testsupport::TempHome home;
  const QString path = home.file("long.dat");
  const TestRecord full = sample();
  // 34 bytes and a tail of 4: what lies past the record is ignored and the status is still Ok.
  testsupport::writeAll(path, QByteArray(reinterpret_cast<const char*>(&full), sizeof full) + "tail");
  TestRecord r;
  EXPECT_EQ(plat::readRecord(path, r), plat::ReadStatus::Ok);
  EXPECT_EQ(std::memcmp(&r, &full, sizeof r), 0);
}

TEST(Records, FolderIsNotARecord) {
  testsupport::TempHome home;
  QDir(home.path()).mkdir("sub");
  TestRecord r;
  // Something that exists but cannot be read as a file is an Error, which callers can tell from
  // Missing.
  EXPECT_EQ(plat::readRecord(home.file("sub"), r), plat::ReadStatus::Error);
  EXPECT_FALSE(plat::writeRecord(home.file("sub"), sample()));
  EXPECT_TRUE(QFileInfo(home.file("sub")).isDir());
}

TEST(Records, FailedWriteLeavesPreviousFileAndNoTemporary) {
  testsupport::TempHome home;
  FaultHookReset reset;
  const QString path = home.file("big.dat");
  const QByteArray previous(70000, 'p');
  testsupport::writeAll(path, previous);

  std::vector<unsigned char> big(200000);
  // 7 is odd, so i * 7 runs through all 256 byte values before it repeats, and a piece lost or
  // misplaced by less than that would show.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>(i * 7);

  // Fails at the start, half-way, and just before the file would be committed.
  for (std::size_t failAt : {std::size_t{0}, big.size() / 2, big.size()}) {
    SCOPED_TRACE(failAt);
    std::size_t calls = 0;
    // The hook is given the final path, not that of a temporary file, and the bytes written so
    // far; returning false makes the write fail. With failAt at 200000 it refuses only once all
    // the bytes are written, so the test also relies on a call after the last of them.
    plat::setWriteFaultHook([&](const QString& p, std::size_t written) {
      EXPECT_EQ(p, path);
      ++calls;
      return written < failAt;
    });
    QString error;
    EXPECT_FALSE(plat::writeWhole(path, big.data(), big.size(), &error));
    EXPECT_FALSE(error.isEmpty());
    // Shows that the hook was asked, so the failure is the one arranged here.
    EXPECT_GT(calls, 0u);
    EXPECT_EQ(testsupport::readAll(path), previous);
    // Hidden files are listed too, so a leftover temporary with a leading dot would be seen.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.dat"});
  }

  plat::setWriteFaultHook({});
  ASSERT_TRUE(plat::writeWhole(path, big.data(), big.size()));
  EXPECT_EQ(testsupport::readAll(path),
            QByteArray(reinterpret_cast<const char*>(big.data()), static_cast<qsizetype>(big.size())));
}

TEST(Records, FailedFirstWriteCreatesNothing) {
  testsupport::TempHome home;
  FaultHookReset reset;
  plat::setWriteFaultHook([](const QString&, std::size_t written) { return written < 10; });
  std::vector<char> data(5000, 'a');
  EXPECT_FALSE(plat::writeWhole(home.file("new.dat"), data.data(), data.size()));
  EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(Records, WriteIntoMissingFolderFails) {
  testsupport::TempHome home;
  QString error;
  EXPECT_FALSE(plat::writeRecord(home.file("no/such/folder/rec.dat"), sample(), &error));
  EXPECT_FALSE(error.isEmpty());
  // Not even the first folder of the missing path may be made.
  EXPECT_FALSE(QFileInfo::exists(home.file("no")));
}

TEST(Records, CopyFileNoOverwrite) {
  testsupport::TempHome home;
  const QString from = home.file("a.dat"), to = home.file("b.dat");
  testsupport::writeAll(from, "source");
  EXPECT_TRUE(plat::copyFileNoOverwrite(from, to));
  EXPECT_EQ(testsupport::readAll(to), QByteArray("source"));

  testsupport::writeAll(from, "changed");
  // The target exists now, so the copy is refused and keeps the first content, although the source
  // has changed.
  EXPECT_FALSE(plat::copyFileNoOverwrite(from, to));
  EXPECT_EQ(testsupport::readAll(to), QByteArray("source"));

  EXPECT_FALSE(plat::copyFileNoOverwrite(home.file("missing"), home.file("c.dat")));
  EXPECT_FALSE(QFileInfo::exists(home.file("c.dat")));
}

TEST(Records, ClampAndRange) {
  EXPECT_EQ(plat::clampTo(12, 0, 10), 10);
  EXPECT_EQ(plat::clampTo(-3, 0, 10), 0);
  EXPECT_TRUE(plat::inRange(0, 1));
  EXPECT_FALSE(plat::inRange(-1, 5));
  // The second argument is a count and not a last index: with 5 elements the indexes 0 to 4 are in
  // range, and with 0 none is.
  EXPECT_FALSE(plat::inRange(5, 5));
  EXPECT_FALSE(plat::inRange(0, 0));
}

constexpr std::size_t kClearPage = 4096;
constexpr std::size_t kClearSpan = 24 * kClearPage;  // past the size below which a clear is a plain memset
constexpr std::size_t kClearCases = 9;

// Zero-initialised globals, one block per case: their pages stay unfilled
// until a case writes them, so the clear meets pages never filled.
alignas(kClearPage) char clearBlocks[kClearCases][kClearSpan];

// Clearing a zero-initialised global gives the bytes of memset whatever the
// start and the length and whichever of its pages were filled before: pages
// never filled are skipped and stay so, filled ones are cleared, and the
// bytes around stay.
TEST(Records, ZeroBytesGivesTheBytesOfMemset) {
  constexpr std::size_t P = kClearPage;
  struct Case {
    std::size_t offset, size;
    std::vector<std::size_t> filled;  // the pages written before the clear
  };
  // The indexes of all 24 pages of a block, for the case where everything was filled.
  std::vector<std::size_t> every(kClearSpan / P);
  for (std::size_t i = 0; i < every.size(); ++i) every[i] = i;
  // A clear that covers a page only in part must keep that page's other bytes. With offset P - 1
  // and size 18 * P + 2 it runs to 19 * P + 1: one byte of page 0, pages 1 to 18 whole, and one
  // byte of page 19. Filled pages just outside the range, such as 2 and 19 for the range of pages
  // 3 to 18, would show a clear that goes too far.
  const Case cases[kClearCases] = {
      {0, kClearSpan, {}},                          // nothing filled
      {0, kClearSpan, every},                       // everything filled
      {5, 20 * P, {0, 3, 4, 10, 20}},               // from inside a page to inside another
      {17, 19 * P + 5, {0, 7, 8, 9, 19, 23}},       // filled pages side by side
      {P - 1, 18 * P + 2, {0, 1, 18, 19}},          // the last byte of a page to the first of another
      {3 * P, 16 * P, {2, 3, 18, 19}},              // whole pages, at the size where skipping starts
      {2 * P, 20 * P, {1, 2, 11, 21, 22}},          // whole pages, filled ones inside and at both ends
      {1, 10, {0}},                                 // small: a plain memset
      {0, 0, {}},                                   // nothing to clear
  };
  bool pagesKnown = true;
  for (std::size_t k = 0; k < kClearCases; ++k) {
    const Case& c = cases[k];
    char* block = clearBlocks[k];
    std::vector<char> expected(kClearSpan, 0);
    // The pattern runs from 1 to 251 and is never 0, so a byte that should have been cleared
    // stands out. Writing it to the block is also what fills the page.
    for (std::size_t page : c.filled)
      for (std::size_t i = page * P; i < (page + 1) * P; ++i)
        expected[i] = block[i] = static_cast<char>(1 + (i * 7) % 251);
    std::memset(expected.data() + c.offset, 0, c.size);

    plat::zeroBytes(block + c.offset, c.size);
    // Checked before the bytes are read: reading a page fills it.
    const long filled = plat::filledPages(block, kClearSpan);
    // A negative count means that the pages could not be counted. Otherwise the count must equal
    // the pages filled above: the clear has neither filled a new page nor given one back.
    if (filled < 0) pagesKnown = false;
    else EXPECT_EQ(filled, static_cast<long>(c.filled.size())) << "case " << k;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), block)) << "case " << k;
  }
  // Skipped only after the loop, so the bytes of all the cases have been compared by then.
  if (!pagesKnown) GTEST_SKIP() << "the page table of the process cannot be read here: only the bytes were checked";
}

}  // namespace
