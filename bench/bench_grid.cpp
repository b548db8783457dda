// The grid button at zoom 10 through the real main window, offscreen: the
// 1, 5 and 10 cm steps on the start canvas, with Image2's storage already in
// use (a picture drawn over much of it before each run, as the bust is).
// Reports the median time of the button that shows the grid, and the peak
// resident memory. Target: each step under 300 ms.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_home.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "main/form1.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/widgets.h"

using namespace talven;

namespace {

template <class T>
T* child(QWidget* form, const char* name) {
  T* w = form->findChild<T*>(QLatin1String(name));
  if (!w) {
    std::fprintf(stderr, "control %s not found\n", name);
    std::exit(2);
  }
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::OffscreenHome home;
  QApplication app(argc, argv);
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
  plat::ScriptedMessageService messages;

  auto form = std::make_unique<TForm1>();
  form->show();
  QCoreApplication::processEvents();
  child<QSlider>(form.get(), "sTrackBar1")->setValue(10);
  QCoreApplication::processEvents();
  QAbstractButton* grid = child<QAbstractButton>(form.get(), "sSpeedButton4600");

  bool ok = true;
  for (const auto& [radio, name] : {std::pair{"sRadioButton33", "1 cm"}, std::pair{"sRadioButton4", "5 cm"},
                                    std::pair{"sRadioButton5", "10 cm"}}) {
    {
      auto* r = child<QRadioButton>(form.get(), radio);
      const QSignalBlocker block(r);
      r->setChecked(true);
    }
    const auto prepare = [&] {
      GridShown = 0;
      plat::Canvas& image2 = form->Image2->canvas();
      image2.pen().color = plat::clBlack;
      image2.brush().color = plat::clSkyBlue;
      image2.ellipse(500, 500, image2.width() - 500, image2.height() - 500);
    };
    const double t = bench::medianMs(5, prepare, [&] { grid->click(); });
    const bool within = t < 300.0;
    ok = ok && within && GridShown == 1;
    std::printf("grid button, zoom 10, %-5s  median %7.2f ms  target 300 ms%s\n", name, t, within ? "" : "  MISSED");
  }
  std::printf("peak resident memory %.1f MB\n", bench::peakRssKb() / 1024.0);
  return ok ? 0 : 1;
}
