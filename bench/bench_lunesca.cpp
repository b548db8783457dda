// The longest gradient of the picker (383 steps) drawn in the window, the
// progress bar repainted after every step. Target: under 50 ms.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "bench_util.h"
#include "libs/lunesca/color_grid.h"
#include "libs/lunesca/form12.h"
#include "libs/lunesca/records.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  lunesca::State state;
  lunesca::TForm12 window(state);
  window.show();
  app.processEvents();
  int colour = 2;
  const double median = bench::medianMs(31, {}, [&] {
    // Green, olive, navy, purple and fuchsia: 383 steps each.
    static const int kLongest[5] = {2, 3, 4, 5, 13};
    window.TabSheet1->CColorGrid1->pick(kLongest[colour++ % 5]);
  });
  std::printf("383-step gradient with the bar repainted per step: median %.2f ms (target < 50 ms)\n", median);
  return 0;
}
