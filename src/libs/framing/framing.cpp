/*
 * Holds the canvas, the picture as loaded and the overlay, and applies the window's commands to
 * them. open() reads the files and sets the sizes; after that, moves redraw the canvas from the
 * loaded picture, replaceWith() renews both, and save() writes the canvas alone, without the
 * overlay.
 */
#include "libs/framing/framing.h"

#include <QDir>
#include <QFileInfo>

#include "libs/framing/bmp.h"
#include "libs/framing/compose.h"

namespace framing {

Placement placeFor(const Variant& v, QSize loaded, QSize screen) {
  Placement p;
  p.window = v.windowSize;
  if (v.canvas == CanvasRule::Fixed) {
    p.canvas = v.fixedCanvas;
    return p;
  }
  // Say the variant's window is 700 wide and the screen 1024x768: a picture 1200 wide gives a
  // 1024x768 window, one 900 wide leaves it at 700x768.
  if (loaded.width() > screen.width()) p.window.setWidth(screen.width());
  p.window.setHeight(screen.height());
  p.canvas = p.window;
  return p;
}

Framing::Framing(const Variant& v, const QString& workFolder) : v_(v), folder_(workFolder) {}

QString Framing::canvasPath() const { return QDir(folder_).filePath(QLatin1String(kCanvasFile)); }
QString Framing::overlayPath() const { return QDir(folder_).filePath(QLatin1String(kOverlayFile)); }

void Framing::open(QSize screen, QStringList* messages) {
  // The fixed canvas is all that is ever shown of "temp.bmp": only that
  // much of it is read.
  const QSize keep = v_.canvas == CanvasRule::Fixed ? v_.fixedCanvas : QSize();
  QImage picture;
  if (QFileInfo::exists(canvasPath())) {
    PictureRead read = readBmp(canvasPath(), keep);
    if (read.ok()) {
      picture = std::move(read.picture);
      loadedSize_ = picture.size();
    } else {
      // Set only for a file that exists; a missing one leaves it false, so save() may create it.
      canvasUnreadable_ = true;
      if (messages) messages->append(read.message);
    }
  }
  if (QFileInfo::exists(overlayPath())) {
    PictureRead read = readBmp(overlayPath());
    if (read.ok()) overlay_ = transparentOverlay(read.picture);
    else if (messages) messages->append(read.message);
  }
  const Placement place = placeFor(v_, loadedSize_, screen);
  windowSize_ = place.window;
  if (v_.canvas == CanvasRule::Fixed) {
    canvas_ = resizedCanvas(picture, place.canvas);
    // The copy shares its pixels until a painter writes to the canvas, which then detaches;
    // `loaded_` keeps the original.
    loaded_ = canvas_;
  } else {
    // LoadedCanvas keeps the whole picture; the canvas shows its top-left.
    loaded_ = picture;
    canvas_ = resizedCanvas(picture, place.canvas);
  }
}

// Draws from `loaded_`, never from the canvas itself, so pixels pushed outside by one move return
// with the next. With no picture loaded the canvas just turns white.
void Framing::moveTo(QPoint at) { composeCanvas(canvas_, loaded_, at); }

void Framing::dragTo(QPoint pointer) { moveTo(dragPosition(v_, pointer, canvas_.size())); }

bool Framing::replaceWith(const QString& path, QString* message) {
  const QSize former = canvas_.size();
  const QSize keep = v_.open == OpenRule::KeepCanvasSize ? former : QSize();
  LoadedPicture got = loadPicture(path, v_.openFormats, keep);
  if (!got.ok()) {
    if (message) *message = got.message;
    return false;
  }
  canvas_ = v_.open == OpenRule::KeepCanvasSize ? resizedCanvas(got.picture, former) : std::move(got.picture);
  // `got.picture` may have been moved from above, so the copy is taken from `canvas_`.
  loaded_ = canvas_;
  canvasUnreadable_ = false;
  return true;
}

bool Framing::save(QString* message) const {
  QString error;
  if (writeBmp(canvasPath(), canvas_, &error)) return true;
  if (message)
    *message = QStringLiteral("L'image n'a pas pu être enregistrée dans \"%1\" (%2). Le fichier précédent est conservé.")
                   .arg(QLatin1String(kCanvasFile), error);
  return false;
}

}  // namespace framing
