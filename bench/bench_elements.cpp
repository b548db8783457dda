// Browsing the element bank (sUpDown5Click) with "Afficher" checked, through
// the real main window offscreen: at zoom 10, over a 120-entry figure of
// lines and curves, with a stored element of 15 lines. The browse repaints
// the whole drawing, draws the preview and the echo. Target: under 60 ms
// (median).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSlider>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_figure.h"
#include "bench_util.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "elements/elements_panel.h"
#include "elements/elements_state.h"
#include "main/form1.h"
#include "platform/messages.h"
#include "platform/widgets.h"

using namespace talven;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir home;
  qputenv("HOMEPATH", QFile::encodeName(home.path()));
  qputenv("HOME", QFile::encodeName(home.path()));
  plat::ScriptedMessageService messages;
  auto form = std::make_unique<TForm1>();
  form->show();

  bench::PutFigureOfLinesAndCurves(FigureCapacity / 2);
  // A 15-line element in slot 1 of front, first tracing type, collars.
  for (int k = 0; k < 15; ++k) {
    ElementBank.X[0][0][0][1][2 * k] = 1500 + 60 * k;
    ElementBank.Y[0][0][0][1][2 * k] = 2000;
    ElementBank.X[0][0][0][1][2 * k + 1] = 1500 + 60 * k + 50;
    ElementBank.Y[0][0][0][1][2 * k + 1] = 2400;
    ElementBank.LineFlag[0][0][0][1][2 * k] = 1;
  }
  BustFrontView = 1;
  form->sSpeedButton95Click();
  form->elements().sCheckBox16_echo->setChecked(true);
  form->sTrackBar1->setValue(10);
  form->sUpDown5Click();  // first drawing at full size

  const double median = bench::medianMs(15, {}, [&] { form->sUpDown5Click(); });
  std::printf("browse with the echo at zoom %d, %d figure entries, %d element entries: median %.1f ms\n",
              form->sTrackBar1->value(), FigureTop, ElementEntryCount, median);
  std::printf("target: < 60 ms\n");
  form->close();
  return 0;
}
