// Idle load of the main program: the processor time the started main window
// uses while nobody touches it.
//
// Runs the program's own start in this process on the offscreen platform,
// over a fresh temporary home, lets the start-up settle for a second, then
// leaves the event loop running for the measured span (10 s unless given)
// and reports the process's CPU time over that span (getrusage, user +
// system) as a share of one core. Target: under 0.5 %.
//
//   bench_idle [seconds]
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench_util.h"
#include "main/form1.h"
#include "main/program.h"
#include "platform/application.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return secs(usage.ru_utime) + secs(usage.ru_stime);
}

// Runs the event loop for `ms` milliseconds.
void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  plat::ProgramApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

  QTemporaryDir home;
  qputenv("HOMEPATH", QFile::encodeName(home.path()));
  qputenv("HOME", QFile::encodeName(home.path()));
  auto windows = talven::StartProgram();
  runFor(1000);  // the start-up's own deferred work

  QElapsedTimer wall;
  wall.start();
  const double cpu0 = cpuSeconds();
  runFor(seconds * 1000);
  const double cpu = cpuSeconds() - cpu0;
  const double wallSeconds = wall.nsecsElapsed() / 1e9;

  windows->Form1->close();
  windows.reset();

  std::printf("idle span:                 %8.2f s\n", wallSeconds);
  std::printf("CPU time while idle:       %8.1f ms\n", cpu * 1000.0);
  std::printf("idle load:                 %8.2f %% of one core (target under 0.5 %%)\n", 100.0 * cpu / wallSeconds);
  return 0;
}
