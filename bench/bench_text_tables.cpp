// Applying a whole text table to a window that holds every control the
// tables name (about 600 widgets, the menus and the five lists).
//
// Reports the time to build the window's name index once, and the median
// time to apply the French and the English table (target: under 30 ms);
// then the same on the real main window, through its language menu (rows
// of panels it does not build yet do not land there).
//
//   bench_text_tables [runs]
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "../tests/texts/synthetic_window.h"
#include "bench_home.h"
#include "bench_util.h"
#include "main/form1.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "texts/text_tables.h"

int main(int argc, char** argv) {
  const bench::OffscreenHome home;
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

  // The real main window.
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
  plat::ScriptedMessageService messages;
  auto form = std::make_unique<talven::TForm1>();
  form->show();
  QApplication::processEvents();
  std::size_t realMisses = 0;
  const double realFrMs = bench::medianMs(runs, {}, [&] {
    realMisses = talven::ApplyTextTable(form->controls(), talven::FrenchTextTable()).size();
  });
  const double realEnMs = bench::medianMs(runs, {}, [&] {
    talven::ApplyTextTable(form->controls(), talven::EnglishTextTable());
  });
  QAction* french = form->controls().get<QAction>("Francais1");
  QAction* english = form->controls().get<QAction>("Anglais1");
  const double realSwitchMs = bench::medianMs(runs, {}, [&] {
    english->trigger();
    QApplication::processEvents();
    french->trigger();
    QApplication::processEvents();
  });
  std::printf("main window: French table (median)  : %.3f ms  target < 30 ms\n", realFrMs);
  std::printf("main window: English table (median) : %.3f ms  target < 30 ms\n", realEnMs);
  std::printf("main window: menu switch EN+FR, paints: %.3f ms\n", realSwitchMs);
  std::printf("main window: French rows not landed (panels not built yet): %zu\n", realMisses);
  form->close();
  return misses == 0 && realFrMs < 30 && realEnMs < 30 ? 0 : 1;
}
