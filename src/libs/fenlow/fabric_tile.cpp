/*
 * Reads a fabric's top-left corner by one of two routes. readCorner() first tries bitmapCorner(),
 * which checks the bitmap header and then seeks straight to the rows it needs. When that gives
 * nothing, Qt's reader decodes the whole picture and the corner is cut from it. Both routes give
 * RGB32 pixels, at most `side` in each direction.
 */
#include "libs/fenlow/fabric_tile.h"

#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstring>
#include <optional>
#include <algorithm>
#include <vector>

namespace fenlow {
namespace {

std::uint32_t u32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t u16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// The corner of an uncompressed 24- or 32-bit bitmap; nothing for any other
// kind of file (or a damaged one), which the general reader then handles.
std::optional<QImage> bitmapCorner(const QString& path, int side) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  unsigned char h[54];
  if (f.read(reinterpret_cast<char*>(h), sizeof h) != qint64(sizeof h)) return std::nullopt;
  if (h[0] != 'B' || h[1] != 'M') return std::nullopt;
  const std::uint32_t dataOffset = u32(h + 10);
  const std::uint32_t headerSize = u32(h + 14);
  const std::int32_t width = std::int32_t(u32(h + 18));
  const std::int32_t rawHeight = std::int32_t(u32(h + 22));
  const std::uint16_t planes = u16(h + 26);
  const std::uint16_t bits = u16(h + 28);
  const std::uint32_t compression = u32(h + 30);
  if (headerSize < 40 || planes != 1 || compression != 0 || (bits != 24 && bits != 32)) return std::nullopt;
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return std::nullopt;
  const bool bottomUp = rawHeight > 0;
  const qint64 height = bottomUp ? rawHeight : -qint64(rawHeight);
  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and (120 + 31)
  // / 32 * 4 gives 16.
  const qint64 stride = ((qint64(width) * bits + 31) / 32) * 4;
  if (qint64(dataOffset) + stride * height > f.size()) return std::nullopt;

  const int w = int(std::min<qint64>(width, side));
  const int rows = int(std::min<qint64>(height, side));
  const int bytesPerPixel = bits / 8;
  QImage corner(w, rows, QImage::Format_RGB32);
  std::vector<unsigned char> line(std::size_t(w) * bytesPerPixel);
  for (int y = 0; y < rows; ++y) {
    // A positive height means that the bottom row is stored first: with 100 rows, picture row 0 is
    // file row 99.
    const qint64 fileRow = bottomUp ? height - 1 - y : y;
    if (!f.seek(dataOffset + fileRow * stride)) return std::nullopt;
    if (f.read(reinterpret_cast<char*>(line.data()), qint64(line.size())) != qint64(line.size())) return std::nullopt;
    auto* out = reinterpret_cast<QRgb*>(corner.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = line.data() + std::size_t(x) * bytesPerPixel;
      // Pixels are stored blue, green, red; the fourth byte of a 32-bit pixel is ignored.
      out[x] = qRgb(p[2], p[1], p[0]);
    }
  }
  return corner;
}

}  // namespace

QImage readCorner(const QString& path, int side) {
  if (std::optional<QImage> corner = bitmapCorner(path, side)) return *corner;
  QImageReader reader(path);
  const QImage whole = reader.read();
  if (whole.isNull()) return whole;
  // copy() would add blank pixels beyond the picture's edges, so the size is limited to the
  // picture's own.
  return whole.copy(0, 0, std::min(side, whole.width()), std::min(side, whole.height()))
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace fenlow
