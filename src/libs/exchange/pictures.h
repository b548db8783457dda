// Picture files of the exchange library: the format a file name asks for,
// reading a picture by it, writing one safely, and quarter turns.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace exchange {

// The format of a picture file, judged on its lower-case file-name part:
// "jpg" anywhere makes a JPEG picture, otherwise "bmp" a bitmap, otherwise
// none.
enum class PictureFormat { None, Jpeg, Bitmap };
PictureFormat pictureFormatOf(const QString& path);

// The picture of a file as its name's format reads it, as a 32-bit bitmap;
// a null picture for a name of no format or a file that cannot be read.
QImage readPicture(const QString& path);

// Writes `picture` to `path` in the format its name asks for: JPEG at
// quality 90, or a bitmap. The file is replaced only once the whole
// picture is written (temporary file, then rename): a failure keeps the
// former content.
enum class PictureWrite { Written, NoFormat, Failed };
PictureWrite writePicture(const QString& path, const QImage& picture);

// Exact quarter turns. Left: W × H becomes H × W, the source pixel (i, j)
// going to (j, W - 1 - i). Right: the source pixel (i, j) goes to
// (H - 1 - j, i). `columnDone`, when set, is told each source column
// turned (1 to W). The right turn is exact too: a turn by the sine and
// cosine of a rounded angle would add a column and a row of unset pixels
// to the photo at every turn.
QImage turnLeft(const QImage& source, const std::function<void(int)>& columnDone = {});
QImage turnRight(const QImage& source, const std::function<void(int)>& columnDone = {});

}  // namespace exchange
