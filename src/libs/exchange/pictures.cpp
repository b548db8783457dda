/*
 * Loads, saves and quarter-turns pictures, keeping to 32-bit pixels so that the turning loop can
 * copy whole QRgb values. Reading and writing first ask what format the name calls for and stop
 * there when it is None. Both public turns share one routine and differ only in where a pixel
 * lands. A null QImage carries failure out of reading and turning, while writing returns a status.
 */
#include "libs/exchange/pictures.h"

#include <QBuffer>
#include <QByteArray>

#include "libs/exchange/state.h"
#include "platform/records.h"

namespace exchange {
namespace {

// Source columns turned together: their pixels of one row are read at once
// and written to as many rows of the turned picture.
constexpr int kBand = 32;

// Turns `source` a quarter turn; `right` chooses the direction.
QImage turn(const QImage& source, bool right, const std::function<void(int)>& columnDone) {
  if (source.isNull()) return {};
  // Forces four bytes per pixel, on which the QRgb pointers and the division of the strides by 4
  // both depend.
  const QImage src = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const int w = src.width();
  const int h = src.height();
  QImage out(h, w, src.format());
  if (out.isNull()) return {};
  const auto* in = reinterpret_cast<const QRgb*>(src.constBits());
  auto* dst = reinterpret_cast<QRgb*>(out.bits());
  const qsizetype inStride = src.bytesPerLine() / 4;
  const qsizetype outStride = out.bytesPerLine() / 4;
  for (int i0 = 0; i0 < w; i0 += kBand) {
    const int i1 = std::min(w, i0 + kBand);
    for (int j = 0; j < h; ++j) {
      const QRgb* row = in + j * inStride;
      // With a source 3 wide and 2 high, pixel (2, 0) goes to (1, 2) on a right turn and to (0, 0)
      // on a left one, which is why the left turn steps upwards through the rows.
      if (right) {
        // (i, j) -> (h - 1 - j, i)
        QRgb* to = dst + i0 * outStride + (h - 1 - j);
        for (int i = i0; i < i1; ++i, to += outStride) *to = row[i];
      } else {
        // (i, j) -> (j, w - 1 - i)
        QRgb* to = dst + (w - 1 - i0) * outStride + j;
        for (int i = i0; i < i1; ++i, to -= outStride) *to = row[i];
      }
    }
    // Reports come in bursts, once a whole band is copied: a width of 70 gives 1 to 32, then 33 to
    // 64, then 65 to 70.
    if (columnDone)
      for (int i = i0; i < i1; ++i) columnDone(i + 1);
  }
  return out;
}

}  // namespace

PictureFormat pictureFormatOf(const QString& path) {
  const QString name = fileNamePart(path).toLower();
  // The order decides: "scan.bmp.jpg" is a JPEG, while "photo.jpeg" holds neither text and gives
  // None.
  if (name.contains(QLatin1String("jpg"))) return PictureFormat::Jpeg;
  if (name.contains(QLatin1String("bmp"))) return PictureFormat::Bitmap;
  return PictureFormat::None;
}

QImage readPicture(const QString& path) {
  const PictureFormat format = pictureFormatOf(path);
  if (format == PictureFormat::None) return {};
  QImage picture;
  if (!picture.load(path, format == PictureFormat::Jpeg ? "JPG" : "BMP")) return {};
  return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

PictureWrite writePicture(const QString& path, const QImage& picture) {
  const PictureFormat format = pictureFormatOf(path);
  if (format == PictureFormat::None) return PictureWrite::NoFormat;
  if (picture.isNull()) return PictureWrite::Failed;
  // Encoding goes to memory first, so a failed encoding leaves the file at `path` untouched.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool encoded = format == PictureFormat::Jpeg
                           ? picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 90)
                           : picture.save(&buffer, "BMP");
  if (!encoded || bytes.isEmpty()) return PictureWrite::Failed;
  return plat::writeWhole(path, bytes.constData(), static_cast<std::size_t>(bytes.size())) ? PictureWrite::Written
                                                                                            : PictureWrite::Failed;
}

QImage turnLeft(const QImage& source, const std::function<void(int)>& columnDone) {
  return turn(source, false, columnDone);
}

QImage turnRight(const QImage& source, const std::function<void(int)>& columnDone) {
  return turn(source, true, columnDone);
}

}  // namespace exchange
