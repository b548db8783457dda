// The library's exports.
#include "rendal.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <memory>

#include "libs/kit/entry.h"
#include "libs/rendal/form1.h"
#include "libs/rendal/state.h"
#include "platform/messages.h"

namespace rendal {
namespace {

// The window of the current call (kept after it, as the address of the
// destroyed window).
TForm1* Form1 = nullptr;

enum class PictureFormat { None, Jpeg, Bitmap };

PictureFormat formatOf(const QString& path) {
  const QString name = fileNamePart(path).toLower();
  if (name.contains(QLatin1String("jpg"))) return PictureFormat::Jpeg;
  if (name.contains(QLatin1String("bmp"))) return PictureFormat::Bitmap;
  return PictureFormat::None;
}

}  // namespace

void runExchangeWindow() {
  // One window at a time: a call made while the window is open (from a
  // host timer, say) returns at once instead of sharing its state.
  static bool running = false;
  if (running) return;
  running = true;
  struct Done {
    ~Done() { running = false; }
  } done;
  auto window = std::make_unique<TForm1>(state());
  Form1 = window.get();
  plat::messages().runModal(*window);
}

}  // namespace rendal

extern "C" __attribute__((visibility("default"))) void Rendal(void) {
  dialogkit::runEntry("Rendal", [] { rendal::runExchangeWindow(); });
}

extern "C" __attribute__((visibility("default"))) void enregistrer_image(const char* path, QLabel* control) {
  if (!path || !control) return;
  dialogkit::runEntry("Rendal", [&] {
    const QString file = QString::fromUtf8(path);
    const QImage picture = control->pixmap().toImage();
    switch (rendal::formatOf(file)) {
      case rendal::PictureFormat::Jpeg:
        picture.convertToFormat(QImage::Format_RGB32).save(file, "JPG", 90);
        break;
      case rendal::PictureFormat::Bitmap:
        picture.save(file, "BMP");
        break;
      case rendal::PictureFormat::None:
        break;
    }
  });
}

extern "C" __attribute__((visibility("default"))) void afficher_image(const char* path, QLabel* control, int32_t) {
  if (!path || !control) return;
  dialogkit::runEntry("Rendal", [&] {
    const QString file = QString::fromUtf8(path);
    const rendal::PictureFormat format = rendal::formatOf(file);
    if (format == rendal::PictureFormat::None) return;
    QImage picture;
    if (!picture.load(file, format == rendal::PictureFormat::Jpeg ? "JPG" : "BMP")) return;
    control->setPixmap(QPixmap::fromImage(picture.convertToFormat(QImage::Format_RGB32)));
  });
}
