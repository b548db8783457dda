// The top-left corner of a fabric picture, read without decoding the rest:
// a scan step costs the same for a small swatch file and for a large photo.
#pragma once

#include <QImage>
#include <QString>

namespace fenlow {

// The picture's top-left `side` x `side` pixels (fewer where the picture is
// smaller). Uncompressed 24- and 32-bit bitmaps are read row by row from
// the file; any other picture Qt reads is decoded whole. A null picture
// when the file cannot be read as a picture.
QImage readCorner(const QString& path, int side);

}  // namespace fenlow
