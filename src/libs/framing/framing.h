// The pictures of one framing window and what its commands do to them,
// without the window: tests and benchmarks drive this directly.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include "libs/framing/variant.h"

namespace framing {

// The canvas file and the overlay file, in the work folder.
inline constexpr const char* kCanvasFile = "temp.bmp";
inline constexpr const char* kOverlayFile = "copy.bmp";

// The window and canvas sizes of creation for a loaded picture of
// `loaded` size on a screen of `screen` size.
struct Placement {
  QSize window;
  QSize canvas;
};
Placement placeFor(const Variant& v, QSize loaded, QSize screen);

class Framing {
 public:
  Framing(const Variant& v, const QString& workFolder);

  // Creation: reads "temp.bmp" and "copy.bmp" of the work folder and sizes
  // the canvas for `screen`. Messages about unreadable files are appended
  // to `messages`.
  void open(QSize screen, QStringList* messages);

  const QImage& canvas() const { return canvas_; }    // Image2's bitmap
  const QImage& loaded() const { return loaded_; }    // LoadedCanvas
  const QImage& overlay() const { return overlay_; }  // Image1, key colour left out
  QSize loadedSize() const { return loadedSize_; }    // "temp.bmp" as read (0 x 0 without one)
  QSize windowSize() const { return windowSize_; }
  // "temp.bmp" exists but could not be read, and nothing has replaced it.
  bool canvasFileUnreadable() const { return canvasUnreadable_; }

  // The picture drawn at `at` over a white canvas.
  void moveTo(QPoint at);
  // The drag's position for the pointer at `pointer`, then moveTo().
  void dragTo(QPoint pointer);
  // "Open": the picture at `path` replaces the canvas and LoadedCanvas. On
  // failure nothing changes and `message` says why.
  bool replaceWith(const QString& path, QString* message);
  // "OK": the canvas written to "temp.bmp" of the work folder. On failure
  // the previous file is intact and `message` says so.
  bool save(QString* message) const;
  QString canvasPath() const;
  QString overlayPath() const;

 private:
  const Variant& v_;
  QString folder_;
  QImage canvas_;
  QImage loaded_;
  QImage overlay_;
  QSize loadedSize_{0, 0};
  QSize windowSize_;
  bool canvasUnreadable_ = false;
};

}  // namespace framing
