// The grid button at zoom 10 through the real main window, offscreen: the
// 1, 5 and 10 cm steps on the start canvas, with Image2's storage already in
// use (a picture drawn over much of it before each run, as the bust is).
// Reports the median time of the button that shows the grid, and the peak
// resident memory. Target: each step under 300 ms. A run only counts when
// the grid was drawn: after the timed clicks a vertical line of the left
// half and a horizontal line of the right half must show the grid colour.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QPoint>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

#include "bench_home.h"
#include "bench_util.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "main/form1.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/colors.h"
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

// Two pixels of the grid at zoom `z` for a step of `stepCm`: one on a
// vertical line left of the page middle and one on a horizontal line right
// of it, each between two lines of the other direction and away from the
// step labels.
std::array<QPoint, 2> gridProbes(int stepCm, int z) {
  const int g = ((stepCm * PixelsPerCm) / 10) * z;
  const int middle = ((CanvasWidth / 2) / 10) * z;
  return {QPoint(middle - g, g + g / 2), QPoint(middle + g / 2, g)};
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

  const plat::TColor colour =
      plat::resolveColor(child<plat::ColorCombo>(form.get(), "sColorBox_couleur_grille")->selectedColor());

  bool ok = true;
  for (const auto& [radio, name, stepCm] :
       {std::tuple{"sRadioButton33", "1 cm", 1}, std::tuple{"sRadioButton4", "5 cm", 5},
        std::tuple{"sRadioButton5", "10 cm", 10}}) {
    {
      auto* r = child<QRadioButton>(form.get(), radio);
      const QSignalBlocker block(r);
      r->setChecked(true);
    }
    // The probes are marked in another colour before each click, so that
    // only a grid drawn by that click gives them the grid colour.
    const std::array<QPoint, 2> probes = gridProbes(stepCm, 10);
    const auto prepare = [&] {
      GridShown = 0;
      plat::Canvas& image2 = form->Image2->canvas();
      image2.pen().color = plat::clBlack;
      image2.brush().color = plat::clSkyBlue;
      image2.ellipse(500, 500, image2.width() - 500, image2.height() - 500);
      const plat::TColor mark = colour == plat::clBlack ? plat::clWhite : plat::clBlack;
      for (const QPoint& p : probes) image2.setPixel(p.x(), p.y(), mark);
    };
    const double t = bench::medianMs(5, prepare, [&] { grid->click(); });
    const bool within = t < 300.0;
    bool drawn = GridShown == 1;
    for (const QPoint& p : probes) drawn = drawn && form->Image2->canvas().pixel(p.x(), p.y()) == colour;
    ok = ok && within && drawn;
    std::printf("grid button, zoom 10, %-5s  median %7.2f ms  target 300 ms%s%s\n", name, t, within ? "" : "  MISSED",
                drawn ? "" : "  NO GRID DRAWN");
  }
  std::printf("peak resident memory %.1f MB\n", bench::peakRssKb() / 1024.0);
  return ok ? 0 : 1;
}
