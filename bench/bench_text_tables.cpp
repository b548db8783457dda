// Applying a whole text table to a window that holds every control the
// tables name (about 600 widgets, the menus and the five lists).
//
// Reports the time to build the window's name index once, and the median
// time to apply the French and the English table (target: under 30 ms).
//
//   bench_text_tables [runs]
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "../tests/texts/synthetic_window.h"
#include "bench_util.h"
#include "platform/object_names.h"
#include "texts/text_tables.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

  texttest::SyntheticWindow window;
  window.show();
  QApplication::processEvents();

  std::unique_ptr<plat::NameIndex> index;
  const double indexMs =
      bench::medianMs(runs, {}, [&] { index = std::make_unique<plat::NameIndex>(window); });
  std::size_t misses = 0;
  const double frMs = bench::medianMs(runs, {}, [&] {
    misses += talven::ApplyTextTable(*index, talven::FrenchTextTable()).size();
  });
  const double enMs = bench::medianMs(runs, {}, [&] {
    misses += talven::ApplyTextTable(*index, talven::EnglishTextTable()).size();
  });
  // A switch as the user sees it: the table, then the repaint it causes.
  const double switchMs = bench::medianMs(runs, {}, [&] {
    talven::ApplyTextTable(*index, talven::FrenchTextTable());
    QApplication::processEvents();
    talven::ApplyTextTable(*index, talven::EnglishTextTable());
    QApplication::processEvents();
  });

  std::printf("names indexed            : %d\n", int(index->names().size()));
  std::printf("name index build (median): %.3f ms\n", indexMs);
  std::printf("French table (median)    : %.3f ms (%zu rows)\n", frMs, talven::FrenchTextTable().size());
  std::printf("English table (median)   : %.3f ms (%zu rows)\n", enMs, talven::EnglishTextTable().size());
  std::printf("switch FR+EN with paints : %.3f ms\n", switchMs);
  std::printf("rows not landed          : %zu\n", misses);
  return misses == 0 ? 0 : 1;
}
