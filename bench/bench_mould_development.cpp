// The development of a block on the bust: a bodice front moulded in the
// window at zoom 1, from the moulding button to the redrawn figure (the
// type validated, so no question), and the short skirt's development alone
// on a drawing of the window's size at zoom 1 (arcs, scans and the new
// figure). Reports the medians, in ms (targets: under 100 ms each).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QToolButton>
#include <cstdio>
#include <memory>

#include "bench_home.h"
#include "bench_util.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "blocks/mould_developments.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/zoom.h"
#include "main/form1.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/messages.h"

using namespace talven;

int main(int argc, char** argv) {
  bench::OffscreenHome home;
  QDir(home.path()).mkpath(QStringLiteral("Documents"));
  QApplication app(argc, argv);
  plat::ScriptedMessageService messages;
  messages.setDefaultAnswer(plat::Answer::Yes);
  auto form = std::make_unique<TForm1>();
  form->show();
  QApplication::processEvents();
  form->sTrackBar1->setValue(1);
  // A bust whose key points spread over the drawing.
  for (int n = 1; n <= 50; ++n) {
    BustKeyPoints.X[n] = 500.0f + 400.0f * n;
    BustKeyPoints.Y[n] = 1000.0f + 320.0f * n;
  }
  if (auto* r = form->controls().get<QRadioButton>("sRadioButton30_avec_tracer_base")) r->setChecked(true);
  QComboBox* types = form->garmentPicker().sComboBox13_selection_type;
  types->setCurrentIndex(gtFittedBlouse);
  form->sSpeedButton84_cre_bust_faceClick();
  types->setEnabled(false);
  QToolButton* mould = form->basePatterns().sSpeedButton82_moulage;

  const int runs = 21;
  const double bodice = bench::medianMs(runs, [&] { mould->setEnabled(true); }, [&] {
    mould->click();
    QApplication::processEvents();
  });
  const int bodiceTop = FigureTop;

  // The skirt of a bust at zoom 1, on a white drawing of the window's size.
  const QSize at1 = ImageSizeForZoom(CanvasWidth, CanvasHeight, 1);
  plat::Canvas image(at1.width(), at1.height());
  BustKeyPoints.X[4] = static_cast<float>(at1.width() / 2 * 10 + 800);
  BustKeyPoints.Y[4] = 3000.0f;
  BustKeyPoints.X[27] = static_cast<float>(at1.width() / 2 * 10 + 1040);
  BustKeyPoints.Y[29] = 6900.0f;
  KeyPointShifts.X[4] = KeyPointShifts.Y[4] = 0.0f;
  SkirtHeight = 390;
  const double skirt = bench::medianMs(runs, [&] { image.clear(plat::clWhite); }, [&] { DevelopSkirtOnBust(image); });

  std::printf("bodice front moulded at zoom 1 (%d entries), button to redrawn figure: median %.1f ms (target < 100)\n",
              bodiceTop, bodice);
  std::printf("skirt development alone on a %d x %d drawing: median %.2f ms (target < 100)\n", image.width(),
              image.height(), skirt);
  form->close();
  return bodice < 100.0 && skirt < 100.0 ? 0 : 1;
}
