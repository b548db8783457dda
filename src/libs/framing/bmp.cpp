/*
 * Reads a bitmap file into an RGB32 image and writes an image back as a 24-bit bitmap. Reading
 * first checks the headers, then derives a palette or colour channels, then proves that the
 * declared rows fit in the file, and decodes just the part the caller keeps. Run-length compressed
 * files leave that path early for Qt's reader. A failed read comes back as a fault with a ready
 * message, a failed write as false.
 */
#include "libs/framing/bmp.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/records.h"

namespace framing {
namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;

// Bytes are joined by hand, low byte first, so the result depends on neither the host's byte order
// nor the alignment of the pointer.
std::uint16_t u16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t u32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::int32_t i32(const unsigned char* p) { return std::int32_t(u32(p)); }

// One colour channel of a bit-field pixel: its mask's position and width.
struct Channel {
  int shift = 0;
  int bits = 0;
  std::uint32_t mask = 0;
  static Channel of(std::uint32_t mask) {
    Channel c;
    c.mask = mask;
    // An empty mask has no set bit for the first loop to stop at, so it leaves here with a width
    // of 0. Otherwise the loops find the lowest set bit and the run above it: 0x03E0 gives shift
    // 5, bits 5.
    if (!mask) return c;
    while (!((mask >> c.shift) & 1u)) ++c.shift;
    while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1u)) ++c.bits;
    return c;
  }
  // Scales the channel to 0..255, rounding to nearest: with 5 bits, 16 becomes (16 * 255 + 15) /
  // 31 = 132 and 31 becomes 255. The product is 64-bit because a wide channel times 255 overflows
  // 32 bits. A channel without a mask reads as 0.
  int value(std::uint32_t pixel) const {
    if (!bits) return 0;
    const std::uint64_t v = (pixel & mask) >> shift;
    const std::uint64_t top = (std::uint64_t{1} << bits) - 1;
    return int((v * 255 + top / 2) / top);
  }
};

struct Header {
  // Sizes are 64-bit so that negating the lowest 32-bit height and computing row sizes cannot
  // overflow.
  std::int64_t width = 0;
  std::int64_t height = 0;  // positive
  // Set when the file declares a negative height: its first stored row is then the top one.
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = kRgb;
  std::int64_t dataOffset = 0;
  // Bytes from one stored row to the next, padding included.
  std::int64_t rowBytes = 0;
  std::vector<QRgb> palette;
  Channel red, green, blue;
};

PictureRead fail(PictureFault fault, const QString& path, QSize size = QSize(), const QString& detail = QString()) {
  PictureRead r;
  r.fault = fault;
  r.fullSize = size;
  r.message = pictureFaultText(fault, QFileInfo(path).fileName(), size, detail);
  return r;
}

QSize sizeOf(const Header& h) {
  // QSize holds ints, and a declared height of -2147483648 turns into one more than an int can
  // hold, hence the clamp.
  return QSize(int(std::min<std::int64_t>(h.width, INT32_MAX)), int(std::min<std::int64_t>(h.height, INT32_MAX)));
}

// The part of a `full` picture that a caller keeping `keep` decodes.
QSize keptPart(const QSize& full, const QSize& keep) {
  // An invalid `keep` means the whole picture. A smaller picture is not enlarged: 5 x 200 with a
  // keep of 8 x 8 gives 5 x 8.
  if (!keep.isValid()) return full;
  return QSize(std::min(full.width(), keep.width()), std::min(full.height(), keep.height()));
}

bool tooLarge(const QSize& part) {
  return part.width() > kMaxPictureSide || part.height() > kMaxPictureSide ||
         std::int64_t(part.width()) * part.height() > kMaxPicturePixels;
}

// Compressed bitmaps go through the picture library's own reader, once the
// declared size is known to be affordable.
PictureRead readCompressed(const QString& path, const Header& h, const QSize& keep) {
  const QSize full = sizeOf(h);
  // The reader decodes the whole picture before it is cropped, so the limit applies to the full
  // size here, not to the kept part as in readBmp.
  if (tooLarge(full)) return fail(PictureFault::TooLarge, path, full);
  QImageReader reader(path, "BMP");
  QImage img;
  if (!reader.read(&img)) return fail(PictureFault::Undecodable, path, full, reader.errorString());
  PictureRead r;
  r.fullSize = img.size();
  const QSize part = keptPart(img.size(), keep);
  r.picture = img.copy(QRect(QPoint(0, 0), part)).convertToFormat(QImage::Format_RGB32);
  return r;
}

// Decodes `n` pixels of one file row into `out`.
void decodeRow(const Header& h, const unsigned char* row, int n, QRgb* out) {
  const int paletteSize = int(h.palette.size());
  // A pixel may point past a short palette; it is drawn black instead of reading beyond the
  // vector.
  auto indexed = [&](int index) { return index < paletteSize ? h.palette[std::size_t(index)] : qRgb(0, 0, 0); };
  switch (h.bpp) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
      for (int x = 0; x < n; ++x) out[x] = indexed((row[x >> 3] >> (7 - (x & 7))) & 1);
      break;
    case 4:
      // The high half of a byte comes first: x = 3 is the low half of byte 1.
      for (int x = 0; x < n; ++x) out[x] = indexed((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F);
      break;
    case 8:
      for (int x = 0; x < n; ++x) out[x] = indexed(row[x]);
      break;
    case 16:
      for (int x = 0; x < n; ++x) {
        const std::uint32_t p = u16(row + 2 * x);
        out[x] = qRgb(h.red.value(p), h.green.value(p), h.blue.value(p));
      }
      break;
    case 24:
      // Pixels are stored blue, green, red.
      for (int x = 0; x < n; ++x) out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
      break;
    case 32:
      for (int x = 0; x < n; ++x) {
        const std::uint32_t p = u32(row + 4 * x);
        out[x] = qRgb(h.red.value(p), h.green.value(p), h.blue.value(p));
      }
      break;
  }
}

}  // namespace

QString pictureFaultText(PictureFault fault, const QString& name, QSize size, const QString& detail) {
  const QString dims = size.isValid() ? QStringLiteral(" (%1 x %2 pixels)").arg(size.width()).arg(size.height()) : QString();
  switch (fault) {
    case PictureFault::None:
      return QString();
    case PictureFault::CannotOpen:
      return QStringLiteral("Le fichier \"%1\" ne peut pas être ouvert.").arg(name);
    case PictureFault::NotABitmap:
      return QStringLiteral("Le fichier \"%1\" n'est pas une image bitmap valide.").arg(name);
    case PictureFault::Unsupported:
      // Both arguments are filled in one pass, so a file name that itself contains "%2" is not
      // expanded again.
      return QStringLiteral("Le fichier \"%1\" est une image d'un format non pris en charge%2.")
          .arg(name, detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
    case PictureFault::Truncated:
      return QStringLiteral("Le fichier \"%1\" est incomplet : une partie de l'image manque%2.").arg(name, dims);
    case PictureFault::TooLarge:
      return QStringLiteral("L'image \"%1\" est trop grande%2.").arg(name, dims);
    case PictureFault::Undecodable:
      return QStringLiteral("L'image \"%1\" ne peut pas être lue%2.")
          .arg(name, detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
  }
  return QString();
}

PictureRead readBmp(const QString& path, QSize keep) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return fail(PictureFault::CannotOpen, path);
  const std::int64_t fileSize = file.size();

  // Room for the file header, the longest accepted info header and four masks. Zeroed, so bytes a
  // short file lacks have a defined value.
  unsigned char head[14 + 124 + 16] = {};
  const qint64 got = file.read(reinterpret_cast<char*>(head), sizeof head);
  // 18 bytes are the least that hold the info header's size field, read just below.
  if (got < 18 || head[0] != 'B' || head[1] != 'M') return fail(PictureFault::NotABitmap, path);

  Header h;
  h.dataOffset = u32(head + 10);
  const std::uint32_t dibSize = u32(head + 14);
  const unsigned char* dib = head + 14;
  int paletteEntryBytes = 4;
  std::uint32_t clrUsed = 0;
  // The old short header has unsigned 16-bit sizes, three-byte palette entries and no compression
  // field, so `compression` stays kRgb and `clrUsed` 0.
  if (dibSize == 12) {
    if (got < 14 + 12) return fail(PictureFault::Truncated, path);
    h.width = u16(dib + 4);
    h.height = u16(dib + 6);
    if (u16(dib + 8) != 1) return fail(PictureFault::NotABitmap, path);
    h.bpp = u16(dib + 10);
    paletteEntryBytes = 3;
  } else if (dibSize >= 40 && dibSize <= 124) {
    if (got < 14 + 40) return fail(PictureFault::Truncated, path);
    h.width = i32(dib + 4);
    // Widened before the sign is dropped, since negating the lowest 32-bit value would overflow.
    const std::int64_t height = i32(dib + 8);
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    if (u16(dib + 12) != 1) return fail(PictureFault::NotABitmap, path);
    h.bpp = u16(dib + 14);
    h.compression = u32(dib + 16);
    clrUsed = u32(dib + 32);
  } else {
    return fail(PictureFault::NotABitmap, path);
  }
  if (h.width <= 0 || h.height <= 0) return fail(PictureFault::NotABitmap, path);
  const QSize full = sizeOf(h);

  // Where the colour table (or the bit-field masks) ends.
  std::int64_t tableAt = 14 + std::int64_t(dibSize);
  if (h.compression == kBitfields || h.compression == kAlphaBitfields) {
    if (h.bpp != 16 && h.bpp != 32) return fail(PictureFault::NotABitmap, path);
    const unsigned char* masks = dib + 40;  // inside a long header, right after a short one
    // The fourth mask, for alpha, must be present but is not used; the decoded picture is opaque.
    const int extra = h.compression == kAlphaBitfields ? 16 : 12;
    if (got < 14 + 40 + extra) return fail(PictureFault::Truncated, path);
    if (dibSize == 40) tableAt += extra;
    h.red = Channel::of(u32(masks));
    h.green = Channel::of(u32(masks + 4));
    h.blue = Channel::of(u32(masks + 8));
  } else if (h.compression == kRgb) {
    if (h.bpp == 16) {
      // Without masks, 16-bit pixels hold five bits per colour and the top bit is ignored.
      h.red = Channel::of(0x7C00);
      h.green = Channel::of(0x03E0);
      h.blue = Channel::of(0x001F);
    } else if (h.bpp == 32) {
      h.red = Channel::of(0x00FF0000);
      h.green = Channel::of(0x0000FF00);
      h.blue = Channel::of(0x000000FF);
    } else if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 24) {
      return fail(PictureFault::NotABitmap, path);
    }
  } else if ((h.compression == kRle8 && h.bpp == 8) || (h.compression == kRle4 && h.bpp == 4)) {
    if (h.dataOffset >= fileSize) return fail(PictureFault::Truncated, path, full);
    return readCompressed(path, h, keep);
  } else {
    return fail(PictureFault::Unsupported, path, full, QStringLiteral("compression %1").arg(h.compression));
  }

  if (h.bpp <= 8) {
    const std::uint32_t most = 1u << h.bpp;
    // A count of 0 means a full table, and a larger count than the depth can index is cut: at 8
    // bits, both 0 and 300 give 256 entries.
    const std::uint32_t entries = clrUsed == 0 || clrUsed > most ? most : clrUsed;
    const std::int64_t tableEnd = tableAt + std::int64_t(entries) * paletteEntryBytes;
    // The table may run neither into the pixel data nor past the end of the file. With a 40-byte
    // header and pixel data at 454, 400 bytes remain after offset 54, so 100 of 256 entries are
    // kept.
    const std::int64_t available = std::min<std::int64_t>(h.dataOffset, fileSize);
    if (tableAt > available) return fail(PictureFault::Truncated, path, full);
    // A table cut short by the pixel data keeps the entries it holds.
    const std::int64_t usable = (std::min(tableEnd, available) - tableAt) / paletteEntryBytes;
    std::vector<unsigned char> table(std::size_t(usable * paletteEntryBytes));
    if (!file.seek(tableAt) || file.read(reinterpret_cast<char*>(table.data()), qint64(table.size())) != qint64(table.size()))
      return fail(PictureFault::Truncated, path, full);
    h.palette.resize(std::size_t(usable));
    for (std::int64_t i = 0; i < usable; ++i) {
      const unsigned char* e = table.data() + i * paletteEntryBytes;
      h.palette[std::size_t(i)] = qRgb(e[2], e[1], e[0]);
    }
  }

  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and occupy 16.
  // Width and depth are both positive by now, so the division by this value below is sound.
  h.rowBytes = ((h.width * h.bpp + 31) / 32) * 4;
  if (h.dataOffset < 14 + std::int64_t(dibSize)) return fail(PictureFault::NotABitmap, path, full);
  // Divided rather than multiplied: declared sizes may overflow any product.
  if (h.dataOffset > fileSize || h.height > (fileSize - h.dataOffset) / h.rowBytes)
    return fail(PictureFault::Truncated, path, full);

  // The limit is tested on the kept part, so a small corner of a huge picture can still be read.
  const QSize part = keptPart(full, keep);
  if (tooLarge(part)) return fail(PictureFault::TooLarge, path, full);

  PictureRead r;
  r.fullSize = full;
  // A `keep` with a zero side is valid: the caller gets the full size and an empty picture, with
  // no row decoded.
  if (part.isEmpty()) {
    r.picture = QImage(QSize(0, 0), QImage::Format_RGB32);
    return r;
  }
  QImage img(part, QImage::Format_RGB32);
  if (img.isNull()) return fail(PictureFault::TooLarge, path, full);
  // Only the bytes of the kept pixels of each row are read.
  const std::int64_t needed = std::min<std::int64_t>(h.rowBytes, (std::int64_t(part.width()) * h.bpp + 7) / 8);
  std::vector<unsigned char> row(std::size_t(needed) + 4, 0);
  for (int y = 0; y < part.height(); ++y) {
    // Bottom-up files store the last row first: for height 100, y = 0 reads stored row 99. Seeking
    // for every row lets the top of the picture be read without the rest.
    const std::int64_t fileRow = h.topDown ? y : h.height - 1 - y;
    if (!file.seek(h.dataOffset + fileRow * h.rowBytes) || file.read(reinterpret_cast<char*>(row.data()), needed) != needed)
      return fail(PictureFault::Truncated, path, full);
    decodeRow(h, row.data(), part.width(), reinterpret_cast<QRgb*>(img.scanLine(y)));
  }
  r.picture = std::move(img);
  return r;
}

bool writeBmp(const QString& path, const QImage& picture, QString* error) {
  const QImage src = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  const std::int64_t w = src.width(), h = src.height();
  const std::int64_t rowBytes = ((w * 24 + 31) / 32) * 4;
  const std::int64_t dataSize = rowBytes * h;
  const std::int64_t total = 54 + dataSize;
  // The file's size fields are 32-bit, so the total is checked before the buffer is allocated. A
  // null picture takes the same exit and message.
  if (src.isNull() || total > INT32_MAX) {
    if (error) *error = QStringLiteral("picture too large");
    return false;
  }
  // Zero filling also supplies the row padding and the header fields not set below, among them
  // compression 0, meaning plain pixels.
  std::vector<unsigned char> out(std::size_t(total), 0);
  auto put16 = [&](std::size_t at, std::uint16_t v) {
    out[at] = v & 0xFF;
    out[at + 1] = v >> 8;
  };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, std::uint32_t(total));
  // Pixel data starts right after the 14-byte and 40-byte headers, as 24-bit pixels need no
  // palette.
  put32(10, 54);
  put32(14, 40);
  put32(18, std::uint32_t(w));
  // A positive height declares bottom-up rows, which the loop below must match by starting from
  // the last line.
  put32(22, std::uint32_t(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, std::uint32_t(dataSize));
  put32(38, 2835);  // 72 dots per inch
  put32(42, 2835);
  for (std::int64_t y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(int(h - 1 - y)));
    unsigned char* dst = out.data() + 54 + y * rowBytes;
    for (std::int64_t x = 0; x < w; ++x) {
      dst[3 * x] = qBlue(line[x]);
      dst[3 * x + 1] = qGreen(line[x]);
      dst[3 * x + 2] = qRed(line[x]);
    }
  }
  // The file is complete in memory before anything is written, and the outcome of that single
  // write is the result.
  return plat::writeWhole(path, out.data(), out.size(), error);
}

}  // namespace framing
