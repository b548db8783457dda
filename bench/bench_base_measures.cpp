// "Appliquer" of the measure and ease panel at zoom 1 in the front view of a
// fitted blouse, the panel open and "Devant" chosen (no back preview): the
// checks, the bust measures and shifts, the front block rebuilt and drawn.
// Reports the median and the slowest of 50 runs, in ms (target: under 50 ms).
#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_home.h"
#include "bench_util.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_state.h"
#include "main/form1.h"
#include "platform/messages.h"

using namespace talven;

int main(int argc, char** argv) {
  bench::OffscreenHome home;
  QApplication app(argc, argv);
  plat::ScriptedMessageService messages;
  messages.setDefaultAnswer(plat::Answer::Yes);
  auto form = std::make_unique<TForm1>();
  form->show();
  QApplication::processEvents();
  form->sTrackBar1->setValue(1);
  BustFrontView = 1;
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  form->sComboBox13_selection_typeChange();
  form->sSpeedButton84_cre_bust_faceClick();
  BaseMeasuresPanel& panel = form->baseMeasures();
  panel.show();
  panel.raise();
  QApplication::processEvents();

  std::vector<double> times;
  for (int run = 0; run < 50; ++run) {
    const auto start = bench::Clock::now();
    panel.sSpeedButton83_modif_face_derriere->click();
    QApplication::processEvents();
    times.push_back(bench::msSince(start));
  }
  std::printf("Apply of the measure panel, front view, zoom 1: median %.1f ms, slowest %.1f ms (target < 50 ms)\n",
              bench::median(times), bench::percentile(times, 100));
  form->close();
  return bench::median(times) < 50.0 ? 0 : 1;
}
