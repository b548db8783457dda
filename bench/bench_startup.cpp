// Start-up of the main program: from nothing to the idle main window.
//
// Runs the program's own start (splash, main window, dialogs) in this
// process on the offscreen platform, over a fresh temporary home, and waits
// until the event loop is first idle. Reports the wall time of the first
// start (cold) and of a few repeats, and the peak resident memory of the
// process (getrusage ru_maxrss).
//
//   bench_startup [repeats]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_util.h"
#include "main/form1.h"
#include "main/program.h"

namespace {

double startOnce() {
  QTemporaryDir home;
  qputenv("HOMEPATH", QFile::encodeName(home.path()));
  qputenv("HOME", QFile::encodeName(home.path()));
  QElapsedTimer clock;
  clock.start();
  auto windows = talven::StartProgram();
  double idleMs = 0;
  QTimer::singleShot(0, [&] {
    idleMs = clock.nsecsElapsed() / 1e6;
    QApplication::quit();
  });
  QApplication::exec();
  windows->Form1->close();
  windows.reset();
  return idleMs;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QElapsedTimer total;
  total.start();
  QApplication app(argc, argv);
  const double appMs = total.nsecsElapsed() / 1e6;
  const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

  const double first = startOnce();
  std::vector<double> runs;
  for (int i = 0; i < repeats; ++i) runs.push_back(startOnce());

  std::printf("application object:        %8.1f ms\n", appMs);
  std::printf("first start to idle:       %8.1f ms (target 500 ms)\n", first);
  std::printf("first start incl. app:     %8.1f ms\n", first + appMs);
  std::printf("repeat start to idle:      %8.1f ms median, %.1f ms best (%d runs)\n", bench::median(runs),
              bench::percentile(runs, 0), repeats);
  std::printf("peak resident memory:      %8.1f MB (target 200 MB)\n", bench::peakRssKb() / 1024.0);
  return 0;
}
