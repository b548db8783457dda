// Start-up of the main program: from nothing to the idle main window.
//
// Runs the program's own start (splash, main window) in this
// process on the offscreen platform, over a fresh temporary home, and waits
// until the event loop is first idle. Reports the wall time of the first
// start (cold) and of a few repeats, and the peak resident memory of the
// process (getrusage ru_maxrss). Every start finds a full-size personal bank
// file (14,863,696 bytes, two busts) in Buste_personnel.
//
//   bench_startup [repeats]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_util.h"
#include "bust/personal_bank.h"
#include "main/form1.h"
#include "main/program.h"

namespace {

// A full personal bank with two named busts.
void writeFullBank(const QString& home) {
  const QString folder = home + QStringLiteral("/Documents/Vardelis/Buste_personnel");
  QDir().mkpath(folder);
  QByteArray bytes(sizeof(talven::TPersonalBankFile), '\0');
  const std::int32_t count = 2;
  std::memcpy(bytes.data() + offsetof(talven::TPersonalBankFile, BustCount), &count, 4);
  std::memcpy(bytes.data() + offsetof(talven::TPersonalBankFile, BustName), "Buste 38 Personnel (0)", 22);
  std::memcpy(bytes.data() + offsetof(talven::TPersonalBankFile, BustName) + 30, "Buste 40 Personnel (1)", 22);
  QFile file(folder + QStringLiteral("/buste_person.bin"));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

double startOnce() {
  QTemporaryDir home;
  qputenv("HOMEPATH", QFile::encodeName(home.path()));
  qputenv("HOME", QFile::encodeName(home.path()));
  writeFullBank(home.path());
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
