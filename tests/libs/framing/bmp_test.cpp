// The bitmap reader and writer: every stored layout decodes to the same
// pixels, hostile headers are refused with a sentence and no crash, only
// the kept part of a large picture is decoded, and a failed write leaves
// the previous file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "libs/framing/bmp.h"
#include "libs/framing/test_pictures.h"
#include "platform/records.h"
#include "testsupport/testsupport.h"

using framing::PictureFault;
using framing::readBmp;
using framing_test::RawBmp;

namespace {

// Writes bitmap files into a temporary folder and checks what readBmp and writeBmp make of them.
// Many inputs come from RawBmp, whose fields are set, turned into bytes and saved; the fault,
// message, size or pixels read are then compared with values known beforehand. Other files are
// saved by Qt or are plain bytes. The fixture gives each test a folder of its own, so the default
// name p.bmp can be rewritten without touching another test.
class Bmp : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const QString& name = QStringLiteral("p.bmp")) const { return dir.filePath(name); }
};

// The colour of (x, y) in the layout cases: a few distinct colours.
QRgb caseColour(int x, int y) {
  static const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
  return colours[(x + 2 * y) % 4];
}

// One row of the layout table. dibSize selects the header RawBmp writes, 12 being the short form
// with 16-bit sizes and 3-byte palette entries; compression 3 means that colour masks are
// supplied.
struct Layout {
  const char* name;
  std::uint16_t bpp;
  std::uint32_t compression;
  std::uint32_t dibSize;
  bool topDown;
};

TEST_F(Bmp, EveryStoredLayoutDecodesToTheSamePixels) {
  const Layout layouts[] = {
      {"24-bit", 24, 0, 40, false},        {"24-bit top-down", 24, 0, 40, true},
      {"32-bit", 32, 0, 40, false},        {"8-bit palette", 8, 0, 40, false},
      {"4-bit palette", 4, 0, 40, false},  {"1-bit palette", 1, 0, 40, true},
      {"16-bit 5-5-5", 16, 0, 40, false},  {"16-bit 5-6-5 fields", 16, 3, 40, false},
      {"32-bit fields v4", 32, 3, 108, false}, {"core header 24-bit", 24, 0, 12, false},
      {"core header 8-bit", 8, 0, 12, false},  {"v5 header 24-bit", 24, 0, 124, true},
  };
  const int w = 7, h = 5;
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    RawBmp b;
    b.width = w;
    b.height = l.topDown ? -h : h;
    b.bpp = l.bpp;
    b.compression = l.compression;
    b.dibSize = l.dibSize;
    const bool indexed = l.bpp <= 8;
    if (indexed) {
      // Four entries are written while colours stays 0, so the pixels begin early: at byte 14 + 40
      // + 16 = 70 in the 8-bit case with the 40-byte header, well before 256 entries would end.
      b.palette = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
      if (l.bpp == 1) b.palette = {qRgb(255, 0, 0), qRgb(255, 255, 255)};
    }
    const bool fields565 = l.bpp == 16 && l.compression == 3;
    if (fields565) b.masks = {0xF800, 0x07E0, 0x001F};
    // Red sits in bits 8 to 15, green in 16 to 23, blue in 24 to 31. A reader that ignored the
    // masks would take stored red, 0x0000FF00, for green.
    if (l.bpp == 32 && l.compression == 3) b.masks = {0x0000FF00, 0x00FF0000, 0xFF000000};  // unusual order
    auto expected = [&](int x, int y) {
      if (l.bpp == 1) return (x + 2 * y) % 4 == 3 ? qRgb(255, 255, 255) : qRgb(255, 0, 0);
      return caseColour(x, y);
    };
    b.pixels = RawBmp::rows(w, h, l.bpp, [&](int r, int x) -> std::uint32_t {
      // The callback gets rows in file order. Bottom-up, stored row 0 is picture row 5 - 1 - 0 =
      // 4; top-down, the two numbers agree.
      const int y = l.topDown ? r : h - 1 - r;
      const QRgb c = expected(x, y);
      if (indexed) {
        for (std::size_t i = 0; i < b.palette.size(); ++i)
          if (b.palette[i] == c) return std::uint32_t(i);
        return 0;
      }
      const std::uint32_t R = qRed(c), G = qGreen(c), B = qBlue(c);
      // Channels are 0 or 255 here, so narrowing loses nothing as long as the reader widens the
      // largest value back to 255: green 255 >> 2 is 63, stored as 0x07E0.
      if (fields565) return ((R >> 3) << 11) | ((G >> 2) << 5) | (B >> 3);
      if (l.bpp == 16) return ((R >> 3) << 10) | ((G >> 3) << 5) | (B >> 3);
      if (l.bpp == 32 && l.compression == 3) return (R << 8) | (G << 16) | (B << 24);
      return (R << 16) | (G << 8) | B;
    });
    b.save(path());
    const framing::PictureRead r = readBmp(path());
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    ASSERT_EQ(r.picture.size(), QSize(w, h));
    QString where;
    EXPECT_TRUE(framing_test::pixelsMatch(r.picture, r.picture.rect(), expected, &where)) << where.toStdString();
  }
}

TEST_F(Bmp, AgreesWithThePictureLibraryOnItsOwnFiles) {
  const QImage pattern = framing_test::patternPicture(301, 97);
  framing_test::saveBmp(pattern, path());
  const framing::PictureRead r = readBmp(path());
  ASSERT_TRUE(r.ok());
  // Qt's image equality compares the format too, so the reader has to deliver RGB32. The odd width
  // exercises padding: 301 * 3 = 903 bytes are stored as 904.
  EXPECT_EQ(r.picture, pattern);
}

TEST_F(Bmp, HostileHeadersGiveAMessageAndNoPicture) {
  struct Case {
    const char* name;
    std::function<void(RawBmp&)> spoil;
    PictureFault fault;
  };
  auto valid = [] {
    RawBmp b;
    b.pixels = RawBmp::rows(4, 3, 24, [](int, int) { return 0x123456u; });
    return b;
  };
  // The valid picture has 36 pixel bytes after 54 header bytes. The smallest height cannot be
  // negated in 32 bits, and 2000000000 squared at 3 bytes a pixel is 1.2e19, beyond a signed
  // 64-bit number, so the reader's size check has to hold without overflowing. Cutting at 74 bytes
  // leaves 20 pixel bytes; the palette case has room for 2 of its 256 entries.
  const Case cases[] = {
      {"zero width", [](RawBmp& b) { b.width = 0; }, PictureFault::NotABitmap},
      {"negative width", [](RawBmp& b) { b.width = -4; }, PictureFault::NotABitmap},
      {"zero height", [](RawBmp& b) { b.height = 0; }, PictureFault::NotABitmap},
      {"smallest height", [](RawBmp& b) { b.height = INT32_MIN; }, PictureFault::Truncated},
      {"two planes", [](RawBmp& b) { b.planes = 2; }, PictureFault::NotABitmap},
      {"7 bits a pixel", [](RawBmp& b) { b.bpp = 7; }, PictureFault::NotABitmap},
      {"unknown header size", [](RawBmp& b) { b.dibSize = 20; }, PictureFault::NotABitmap},
      {"JPEG compression", [](RawBmp& b) { b.compression = 4; }, PictureFault::Unsupported},
      {"fields on 24 bits", [](RawBmp& b) { b.compression = 3; b.masks = {1, 2, 4}; }, PictureFault::NotABitmap},
      {"huge dimensions, tiny file", [](RawBmp& b) { b.width = 2000000000; b.height = 2000000000; }, PictureFault::Truncated},
      {"truncated pixels", [](RawBmp& b) { b.cutTo = 14 + 40 + 20; }, PictureFault::Truncated},
      {"data beyond the file", [](RawBmp& b) { b.dataOffset = 100000; b.cutTo = 200; }, PictureFault::Truncated},
      {"data inside the header", [](RawBmp& b) { b.dataOffset = 20; }, PictureFault::NotABitmap},
      {"header only", [](RawBmp& b) { b.cutTo = 30; }, PictureFault::Truncated},
      {"palette beyond the file", [](RawBmp& b) { b.bpp = 8; b.colours = 256; b.cutTo = 14 + 40 + 8; }, PictureFault::Truncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawBmp b = valid();
    c.spoil(b);
    b.save(path());
    const framing::PictureRead r = readBmp(path());
    EXPECT_EQ(r.fault, c.fault);
    EXPECT_TRUE(r.picture.isNull());
    EXPECT_TRUE(r.message.contains(QStringLiteral("p.bmp"))) << r.message.toStdString();
  }
}

TEST_F(Bmp, FilesThatAreNoBitmapAtAll) {
  testsupport::writeAll(path("empty.bmp"), QByteArray());
  testsupport::writeAll(path("text.bmp"), QByteArray("hello, this is not a picture"));
  // The signature alone is not enough to count as a bitmap. The 30-byte cut among the hostile
  // headers, which keeps the whole 14-byte file header, gives Truncated instead.
  testsupport::writeAll(path("bm.bmp"), QByteArray("BM"));
  QDir(dir.path()).mkdir(QStringLiteral("folder.bmp"));
  EXPECT_EQ(readBmp(path("empty.bmp")).fault, PictureFault::NotABitmap);
  EXPECT_EQ(readBmp(path("text.bmp")).fault, PictureFault::NotABitmap);
  EXPECT_EQ(readBmp(path("bm.bmp")).fault, PictureFault::NotABitmap);
  EXPECT_EQ(readBmp(path("folder.bmp")).fault, PictureFault::CannotOpen);
  EXPECT_EQ(readBmp(path("missing.bmp")).fault, PictureFault::CannotOpen);
}

TEST_F(Bmp, PaletteIndicesBeyondTheTableReadAsBlack) {
  RawBmp b;
  b.width = 3;
  b.height = 1;
  b.bpp = 8;
  b.colours = 2;
  b.palette = {qRgb(10, 20, 30), qRgb(40, 50, 60)};
  b.pixels = RawBmp::rows(3, 1, 8, [](int, int x) { return std::uint32_t(x == 2 ? 200 : x); });
  b.save(path());
  const framing::PictureRead r = readBmp(path());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.picture.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(r.picture.pixel(1, 0), qRgb(40, 50, 60));
  EXPECT_EQ(r.picture.pixel(2, 0), qRgb(0, 0, 0));
}

TEST_F(Bmp, OnlyTheKeptPartOfALargePictureIsDecoded) {
  // Wider than any picture may be decoded whole, but the kept part is small.
  RawBmp b;
  b.width = 20000;
  b.height = 3;
  // Red carries the column modulo 256 and green the stored row, so column 300 reads as red 44, and
  // green 2 identifies the last stored row.
  b.pixels = RawBmp::rows(20000, 3, 24, [](int r, int x) { return std::uint32_t((x % 256) << 16 | (r << 8)); });
  b.save(path());
  EXPECT_EQ(readBmp(path()).fault, PictureFault::TooLarge);
  const framing::PictureRead kept = readBmp(path(), QSize(470, 650));
  ASSERT_TRUE(kept.ok()) << kept.message.toStdString();
  // The limit applies to each side separately: 20000 columns become 470, while the 3 rows, fewer
  // than 650, are neither cut nor padded.
  EXPECT_EQ(kept.picture.size(), QSize(470, 3));
  EXPECT_EQ(kept.fullSize, QSize(20000, 3));
  EXPECT_EQ(kept.picture.pixel(300, 0), qRgb(300 % 256, 2, 0));  // top row is the last stored
}

TEST_F(Bmp, RunLengthBitmapsGoThroughThePictureLibrary) {
  RawBmp b;
  b.width = 4;
  b.height = 2;
  b.bpp = 8;
  b.compression = 1;
  b.colours = 3;
  b.palette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)};
  // Each run is a count and a palette index, so 04 01 is four red pixels. A count of 0 is an
  // escape: 00 00 ends the row, 00 01 the bitmap.
  b.pixels = QByteArray::fromHex("0401" "0000" "0402" "0001");  // bottom row red, top row blue
  b.save(path());
  const framing::PictureRead r = readBmp(path());
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  EXPECT_EQ(r.picture.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(r.picture.pixel(3, 1), qRgb(255, 0, 0));

  b.height = 30000;  // declared far beyond what the runs hold: no crash
  b.width = 30000;
  b.save(path());
  EXPECT_FALSE(readBmp(path()).ok());
}

TEST_F(Bmp, WrittenBitmapsAre24BitAndExact) {
  for (const QSize size : {QSize(5, 3), QSize(470, 650), QSize(1, 1)}) {
    const QImage pattern = framing_test::patternPicture(size.width(), size.height());
    QString error;
    ASSERT_TRUE(framing::writeBmp(path(), pattern, &error)) << error.toStdString();
    const QByteArray bytes = testsupport::readAll(path());
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15, stored as 16, so the 5 x 3
    // file has 54 + 16 * 3 = 102 bytes.
    const int rowBytes = ((size.width() * 3 + 3) / 4) * 4;
    EXPECT_EQ(bytes.size(), 54 + rowBytes * size.height());
    EXPECT_EQ(bytes[28], 24);
    // Checked through Qt as well as readBmp, since a mistake shared by writeBmp and readBmp would
    // cancel out.
    EXPECT_EQ(framing_test::readBack(path()), pattern);
    EXPECT_EQ(readBmp(path()).picture, pattern);
  }
}

TEST_F(Bmp, AFailedWriteKeepsThePreviousFile) {
  testsupport::writeAll(path(), QByteArray("previous"));
  plat::setWriteFaultHook([](const QString&, std::size_t) { return false; });
  QString error;
  EXPECT_FALSE(framing::writeBmp(path(), framing_test::patternPicture(20, 20), &error));
  // The hook outlives this test unless cleared. The check above is an EXPECT because a failing
  // ASSERT would return before this line and leave later writes failing.
  plat::setWriteFaultHook(nullptr);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(testsupport::readAll(path()), QByteArray("previous"));
  // A temporary file left behind by the failed write would show up in this list.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.bmp"});
}

}  // namespace
