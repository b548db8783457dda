// Windows bitmap files, read and written without trusting the file.
//
// The reader checks every header field against the file's real size before
// it allocates anything, decodes only the top-left part the caller keeps,
// row by row from the file, and reports what is wrong in a sentence the
// user can act on. The writer produces a 24-bit bitmap through a temporary
// file and a rename.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace framing {

// The most pixels a decoded picture may hold (each costs 4 bytes), and the
// longest side the painter handles.
constexpr long long kMaxPicturePixels = 40'000'000;
constexpr int kMaxPictureSide = 16'384;

// What went wrong when a picture could not be read, as shown to the user.
enum class PictureFault { None, CannotOpen, NotABitmap, Unsupported, Truncated, TooLarge, Undecodable };

struct PictureRead {
  QImage picture;            // Format_RGB32; null on failure
  QSize fullSize;            // the size the file declares (valid once known)
  PictureFault fault = PictureFault::None;
  QString message;           // empty on success
  bool ok() const { return fault == PictureFault::None; }
};

// Reads the bitmap at `path`. `keep` limits the decoded part to its
// top-left width x height pixels (an invalid size keeps the whole picture);
// pixels beyond the picture are not invented: the result is at most the
// picture's own size.
PictureRead readBmp(const QString& path, QSize keep = QSize());

// Writes `picture` as a 24-bit bottom-up bitmap. False (and `error` set)
// when it fails; the previous file is then untouched.
bool writeBmp(const QString& path, const QImage& picture, QString* error = nullptr);

// The user's sentence for a fault on the file `name` (its size when it
// matters).
QString pictureFaultText(PictureFault fault, const QString& name, QSize size = QSize(), const QString& detail = QString());

}  // namespace framing
