// Loading a picture chosen by the user, by the extension of its file name,
// into a picture of its own: the caller replaces what it shows only when
// the load succeeded.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace framing {

// The kinds of file a window can read.
struct PictureFormats {
  bool jpeg = false;  // ".jpg" and ".jpeg"
  bool icon = true;   // ".ico"
};

struct LoadedPicture {
  QImage picture;   // Format_RGB32; null on failure
  QString message;  // what to tell the user when it failed
  bool ok() const { return message.isEmpty(); }
};

// Reads `path`: ".bmp" with the bitmap reader, ".jpg"/".jpeg" and ".ico"
// with the picture library's readers when `formats` allows them. Metafiles
// and other extensions are refused with a message. Only the top-left `keep`
// part is decoded when `keep` is valid. Icons are shown over white.
LoadedPicture loadPicture(const QString& path, const PictureFormats& formats, QSize keep = QSize());

}  // namespace framing
