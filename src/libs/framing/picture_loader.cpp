#include "libs/framing/picture_loader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "libs/framing/bmp.h"

namespace framing {
namespace {

LoadedPicture failed(const QString& message) {
  LoadedPicture r;
  r.message = message;
  return r;
}

// JPEG and icon files through the picture library, with their declared size
// checked before anything is decoded; a JPEG decodes only the kept part.
LoadedPicture readWithLibrary(const QString& path, const char* format, QSize keep) {
  const QString name = QFileInfo(path).fileName();
  QImageReader reader(path, format);
  reader.setDecideFormatFromContent(false);
  const QSize full = reader.size();
  if (!full.isValid()) {
    const QString detail = reader.errorString();
    return failed(pictureFaultText(QFileInfo(path).isFile() ? PictureFault::Undecodable : PictureFault::CannotOpen,
                                   name, QSize(), QFileInfo(path).isFile() ? detail : QString()));
  }
  QRect part(QPoint(0, 0), full);
  if (keep.isValid()) part = part.intersected(QRect(QPoint(0, 0), keep));
  if (part.width() > kMaxPictureSide || part.height() > kMaxPictureSide ||
      qint64(part.width()) * part.height() > kMaxPicturePixels)
    return failed(pictureFaultText(PictureFault::TooLarge, name, full));
  const bool clipped = part.size() != full && reader.supportsOption(QImageIOHandler::ClipRect);
  if (clipped) reader.setClipRect(part);
  else if (qint64(full.width()) * full.height() > kMaxPicturePixels)
    return failed(pictureFaultText(PictureFault::TooLarge, name, full));
  QImage img;
  if (!reader.read(&img)) return failed(pictureFaultText(PictureFault::Undecodable, name, full, reader.errorString()));
  if (!clipped && img.size() != part.size()) img = img.copy(part);
  LoadedPicture r;
  if (img.hasAlphaChannel()) {
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, img);
    p.end();
    r.picture = flat;
  } else {
    r.picture = img.convertToFormat(QImage::Format_RGB32);
  }
  return r;
}

}  // namespace

// The reader is chosen by the file's extension: a ".jpeg" or ".ico" file that
// the dialog offers is read rather than left as a white canvas, and a bitmap
// whose name merely holds the letters "jpg" is read as the bitmap it is.
LoadedPicture loadPicture(const QString& path, const PictureFormats& formats, QSize keep) {
  const QString name = QFileInfo(path).fileName();
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("bmp")) {
    PictureRead read = readBmp(path, keep);
    if (!read.ok()) return failed(read.message);
    LoadedPicture r;
    r.picture = std::move(read.picture);
    return r;
  }
  if ((ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) && formats.jpeg)
    return readWithLibrary(path, "JPG", keep);
  if (ext == QLatin1String("ico") && formats.icon) return readWithLibrary(path, "ICO", keep);
  if (ext == QLatin1String("emf") || ext == QLatin1String("wmf"))
    return failed(QStringLiteral("Le métafichier \"%1\" ne peut pas être ouvert : seules les images bitmap%2 sont lues ici.")
                      .arg(name, formats.jpeg ? QStringLiteral(", JPEG et icônes") : QStringLiteral(" et icônes")));
  return failed(QStringLiteral("Le format de l'image \"%1\" n'est pas reconnu (extension \".%2\").").arg(name, ext));
}

}  // namespace framing
