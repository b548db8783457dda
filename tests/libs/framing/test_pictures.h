// Pictures made by the tests: the pattern the framing cases use, raw bitmap
// files of any layout (to feed the reader good and bad headers), and
// reading a written bitmap back through the picture library's own reader.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace framing_test {

// Pixel (x, y) = (x mod 256, y mod 256, 7).
inline QImage patternPicture(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 7));
  return img;
}

inline QImage solidPicture(int width, int height, QRgb colour) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

// Saves through the picture library's writer (24-bit bitmap).
inline void saveBmp(const QImage& img, const QString& path) { img.save(path, "BMP"); }

// A picture file read back by the picture library, as RGB32.
inline QImage readBack(const QString& path) {
  QImage img;
  img.load(path);
  return img.convertToFormat(QImage::Format_RGB32);
}

// Every pixel of `img` inside `area` equals `expected(x, y)`; the first
// difference is described in `where`.
inline bool pixelsMatch(const QImage& img, const QRect& area, const std::function<QRgb(int, int)>& expected,
                        QString* where = nullptr) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != (expected(x, y) & 0xFFFFFF)) {
        if (where)
          *where = QStringLiteral("(%1,%2): %3 instead of %4")
                       .arg(x).arg(y).arg(img.pixel(x, y) & 0xFFFFFF, 6, 16).arg(expected(x, y) & 0xFFFFFF, 6, 16);
        return false;
      }
  return true;
}

// The pattern moved by `at` over white, in a canvas of `size`.
inline std::function<QRgb(int, int)> movedPattern(QPoint at, QSize picture) {
  return [at, picture](int x, int y) {
    const QPoint src = QPoint(x, y) - at;
    return QRect(QPoint(0, 0), picture).contains(src) ? qRgb(src.x() % 256, src.y() % 256, 7) : qRgb(255, 255, 255);
  };
}

// A raw bitmap file, field by field, so that any header can be written.
struct RawBmp {
  std::int32_t width = 4;
  std::int32_t height = 3;  // negative: top-down
  std::uint16_t planes = 1;
  std::uint16_t bpp = 24;
  std::uint32_t compression = 0;
  std::uint32_t dibSize = 40;
  std::uint32_t colours = 0;          // colours used (0: all)
  std::vector<QRgb> palette;          // written after the header (and masks)
  std::vector<std::uint32_t> masks;   // written after a 40-byte header
  int dataOffset = -1;                // -1: right after the palette
  QByteArray pixels;                  // the pixel data as stored
  int cutTo = -1;                     // >= 0: the file is cut to this many bytes

  // Row-padded pixel data for `bpp` from a pixel function giving, per
  // stored row (file order) and column, the raw value.
  static QByteArray rows(int width, int rowsCount, int bpp, const std::function<std::uint32_t(int, int)>& value) {
    const int rowBytes = ((width * bpp + 31) / 32) * 4;
    QByteArray out(rowBytes * rowsCount, '\0');
    for (int r = 0; r < rowsCount; ++r) {
      unsigned char* row = reinterpret_cast<unsigned char*>(out.data()) + r * rowBytes;
      for (int x = 0; x < width; ++x) {
        const std::uint32_t v = value(r, x);
        switch (bpp) {
          case 1: row[x / 8] |= (v & 1) << (7 - x % 8); break;
          case 4: row[x / 2] |= (v & 15) << (x % 2 ? 0 : 4); break;
          case 8: row[x] = v & 0xFF; break;
          case 16: row[2 * x] = v & 0xFF; row[2 * x + 1] = (v >> 8) & 0xFF; break;
          case 24: for (int i = 0; i < 3; ++i) row[3 * x + i] = (v >> (8 * i)) & 0xFF; break;
          case 32: for (int i = 0; i < 4; ++i) row[4 * x + i] = (v >> (8 * i)) & 0xFF; break;
        }
      }
    }
    return out;
  }

  QByteArray bytes() const {
    QByteArray b;
    auto put16 = [&](std::uint16_t v) { b.append(char(v & 0xFF)); b.append(char(v >> 8)); };
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF)); };
    const int entryBytes = dibSize == 12 ? 3 : 4;
    const int headerEnd = 14 + int(dibSize) + (dibSize == 40 ? int(masks.size()) * 4 : 0) + int(palette.size()) * entryBytes;
    const int offset = dataOffset >= 0 ? dataOffset : headerEnd;
    b.append("BM");
    put32(std::uint32_t(offset + pixels.size()));
    put32(0);
    put32(std::uint32_t(offset));
    put32(dibSize);
    if (dibSize == 12) {
      put16(std::uint16_t(width));
      put16(std::uint16_t(height));
      put16(planes);
      put16(bpp);
    } else {
      put32(std::uint32_t(width));
      put32(std::uint32_t(height));
      put16(planes);
      put16(bpp);
      put32(compression);
      put32(std::uint32_t(pixels.size()));
      put32(2835);
      put32(2835);
      put32(colours);
      put32(0);
      std::uint32_t written = 40;
      if (dibSize > 40) {
        for (std::size_t i = 0; i < 4 && written < dibSize; ++i, written += 4) put32(i < masks.size() ? masks[i] : 0);
        while (written < dibSize) { b.append('\0'); ++written; }
      }
    }
    if (dibSize == 40)
      for (std::uint32_t m : masks) put32(m);
    for (QRgb c : palette) {
      b.append(char(qBlue(c)));
      b.append(char(qGreen(c)));
      b.append(char(qRed(c)));
      if (entryBytes == 4) b.append('\0');
    }
    while (b.size() < offset) b.append('\0');
    b.append(pixels);
    if (cutTo >= 0) b.truncate(cutTo);
    return b;
  }

  void save(const QString& path) const {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes());
  }
};

}  // namespace framing_test
