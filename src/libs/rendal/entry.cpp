// The library's exports.
#include "rendal.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <memory>

#include "libs/kit/entry.h"
#include "libs/rendal/form1.h"
#include "libs/rendal/pictures.h"
#include "libs/rendal/recall_texts.h"
#include "libs/rendal/state.h"
#include "platform/messages.h"

namespace rendal {
namespace {

// The window of the current call (kept after it, as the address of the
// destroyed window).
TForm1* Form1 = nullptr;

}  // namespace

void runExchangeWindow() {
  // One window at a time.
  dialogkit::runOneWindow([&] {
    auto window = std::make_unique<TForm1>(state());
    Form1 = window.get();
    plat::messages().runModal(*window);
  });
}

}  // namespace rendal

extern "C" __attribute__((visibility("default"))) void Rendal(void) {
  dialogkit::runEntry("Rendal", [] { rendal::runExchangeWindow(); });
}

extern "C" __attribute__((visibility("default"))) void enregistrer_image(const char* path, QLabel* control) {
  if (!path || !control) return;
  dialogkit::runEntry("Rendal", [&] {
    const QString file = QString::fromUtf8(path);
    // A file that cannot be written whole keeps its former content.
    if (rendal::writePicture(file, control->pixmap().toImage()) == rendal::PictureWrite::Failed) {
      const int language = rendal::state().languageIndex;
      plat::inform(plat::localText(rendal::texts::kVardelisMessageTitle, language),
                   plat::localText(rendal::texts::kPictureNotWritten, language).arg(file), plat::Icon::Warning);
    }
  });
}

extern "C" __attribute__((visibility("default"))) void afficher_image(const char* path, QLabel* control, int32_t) {
  if (!path || !control) return;
  dialogkit::runEntry("Rendal", [&] {
    const QImage picture = rendal::readPicture(QString::fromUtf8(path));
    if (!picture.isNull()) control->setPixmap(QPixmap::fromImage(picture));
  });
}
