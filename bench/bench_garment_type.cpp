// Choosing a garment type in the front view at zoom 1, as the user does from
// the type list: the type's values, the bust views, the rebuild of the front
// block, its point markers and surfaces, and the redraw. Each of the twelve
// types is chosen in turn; reports the median and the slowest, in ms
// (target: under 200 ms).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_util.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/bust_state.h"
#include "main/form1.h"
#include "platform/messages.h"
#include "program/state_reset.h"

using namespace talven;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOMEPATH", QFile::encodeName(home.path()));
  qputenv("HOME", QFile::encodeName(home.path()));
  QDir(home.path()).mkpath(QStringLiteral("Documents"));
  QApplication app(argc, argv);
  plat::ScriptedMessageService messages;
  auto form = std::make_unique<TForm1>();
  form->show();
  QApplication::processEvents();
  form->sTrackBar1->setValue(1);
  BustFrontView = 1;
  QComboBox* types = form->garmentPicker().sComboBox13_selection_type;

  std::vector<double> times;
  for (int round = 0; round < 5; ++round) {
    for (int t = 0; t < GarmentTypeCount; ++t) {
      types->setCurrentIndex(t);
      const auto start = bench::Clock::now();
      form->sComboBox13_selection_typeChange();
      QApplication::processEvents();
      times.push_back(bench::msSince(start));
    }
  }
  std::printf("garment type chosen in the front view at zoom 1: median %.1f ms, slowest %.1f ms (target < 200 ms)\n",
              bench::median(times), bench::percentile(times, 100));
  form->close();
  return bench::percentile(times, 100) < 200.0 ? 0 : 1;
}
