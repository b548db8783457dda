// Archive creation speed: 200 JPEG pictures of about 500 KB each, stored as
// they are and re-encoded at quality 75, against Info-ZIP's `zip -6` and
// `7z a -tzip -mx=1` on the same files, each tool in every round.
// Usage: bench_zip [pictures=200] [rounds=3]
// Run it under `taskset -c 0,1` for the figures of a two-core machine.
#include "libs/zip/zipreader.h"
#include "libs/zip/zipwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bench_pictures.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// Runs `step` up to `runs` times and returns the shortest wall time in seconds. The first step
// that returns false ends the loop with -1, so a negative result means failure, not a time.
double bestOf(int runs, const std::function<bool()>& step) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    if (!step()) return -1;
    best = std::min(best, t.nsecsElapsed() / 1e9);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object exists, because Qt picks its platform plugin in that
  // constructor; offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // atoi gives 0 for text that is not a number; raising it to 1 keeps the averages below from
  // dividing by zero and gives each tool at least one round.
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
  const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

  QTemporaryDir dir;
  // A non-empty BENCH_ZIP_KEEP leaves the pictures and archives on disk after the run; unset or
  // empty, the directory is removed.
  dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_ZIP_KEEP"));
  const QString src = dir.path() + "/src", out = dir.path() + "/out";
  QDir().mkpath(src);
  QDir().mkpath(out);
  std::vector<zipio::WriteItem> plain, reencoded;
  QStringList files;
  qint64 total = 0;
  for (int i = 0; i < count; ++i) {
    // Padded to three digits: picture 7 becomes photo_007.jpg. From 1000 on the names just grow
    // longer and stay distinct.
    const QString name = QString("photo_%1.jpg").arg(i, 3, 10, QChar('0'));
    const QString path = src + "/" + name;
    if (!bench::photoLike(1024, 768, i).save(path, "jpg", 92)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    total += QFileInfo(path).size();
    plain.push_back({path, name});
    reencoded.push_back({path, name, 75});
    files << name;
  }
  std::printf("%d pictures, %.1f KB each on average, %.1f MB in all; %d rounds\n", count,
              total / 1000.0 / count, total / 1e6, runs);

  // Every tool in each round, in turn, so that a busy spell of the machine
  // falls on all of them alike.
  const QString zip = QStandardPaths::findExecutable("zip");
  const QString sevenZip = QStandardPaths::findExecutable("7z");
  // Runs an external tool on all the pictures; its start-up counts in the measured time. The old
  // archive goes first, since both tools would otherwise update it instead of creating one. The
  // bare names in `files` resolve only because the process works in `src`. False on a non-zero
  // exit, a crash, a failed start or after ten minutes.
  const auto runTool = [&](const QString& program, const QStringList& args, const QString& archive) {
    QFile::remove(archive);
    QProcess p;
    p.setWorkingDirectory(src);
    p.start(program, args + files);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  };
  struct Tool {
    const char* label;
    std::function<bool()> step;
    QString archive;
    std::vector<double> times;
  };
  // The order matters: the ratios below read entries 0 and 1 as the plain and re-encoded runs, and
  // work out the positions of the optional tools after them.
  std::vector<Tool> tools;
  tools.push_back({"writeArchive, no re-encoding    ", [&] { return zipio::writeArchive(out + "/plain.zip", plain).ok; },
                   out + "/plain.zip", {}});
  tools.push_back({"writeArchive, re-encoded (q 75) ",
                   [&] { return zipio::writeArchive(out + "/reencoded.zip", reencoded).ok; }, out + "/reencoded.zip", {}});
  if (!zip.isEmpty())
    tools.push_back({"zip -6                          ",
                     [&] { return runTool(zip, {"-6", "-q", out + "/infozip.zip"}, out + "/infozip.zip"); },
                     out + "/infozip.zip", {}});
  if (!sevenZip.isEmpty())
    tools.push_back({"7z a -tzip -mx=1                ",
                     [&] { return runTool(sevenZip, {"a", "-tzip", "-mx=1", "-bso0", "-bsp0", out + "/7z.zip"}, out + "/7z.zip"); },
                     out + "/7z.zip", {}});
  for (int round = 0; round < runs; ++round) {
    for (Tool& t : tools) {
      QElapsedTimer timer;
      timer.start();
      if (!t.step()) {
        std::fprintf(stderr, "%s failed\n", t.label);
        return 1;
      }
      t.times.push_back(timer.nsecsElapsed() / 1e9);
    }
  }
  // Needs a non-empty `times`, which holds here: a failed step has already ended the program.
  const auto best = [](const Tool& t) { return *std::min_element(t.times.begin(), t.times.end()); };
  for (const Tool& t : tools) {
    // The rate divides the size of the source pictures, not of the archive, by the best time, so
    // tools that compress differently stay comparable.
    std::printf("%s: best %7.3f s  %6.1f MB/s  archive %6.1f MB  rounds", t.label, best(t), total / 1e6 / best(t),
                QFileInfo(t.archive).size() / 1e6);
    for (double x : t.times) std::printf(" %.3f", x);
    std::printf("\n");
  }
  const double tUnpack = bestOf(runs, [&] {
    // Each run unpacks into a fresh folder; the removal is part of the measured time.
    QDir(out + "/unpacked").removeRecursively();
    return zipio::extractAll(out + "/plain.zip", out + "/unpacked").complete();
  });
  std::printf("extractAll of the first archive  : %7.3f s  %6.1f MB/s\n", tUnpack, total / 1e6 / tUnpack);

  const double tPlain = best(tools[0]), tRe = best(tools[1]);
  int status = 0;
  // Below 1 means this writer is faster: 2 s against 25 s gives 0.080, within a limit of 0.1. An
  // `against` past the end stands for a tool that is not installed and is skipped. One miss makes
  // the exit status 2, and later passes don't reset it.
  const auto ratio = [&](const char* what, double mine, std::size_t against, double limit) {
    if (against >= tools.size()) return;
    const double r = mine / best(tools[against]);
    std::printf("time ratio %-32s: %.3f  (target at most %.2f%s)\n", what, r, limit, r <= limit ? "" : ", MISSED");
    if (r > limit) status = 2;
  };
  const std::size_t zipIndex = zip.isEmpty() ? tools.size() : 2;
  // 7z moves up when zip is absent: with 7z alone there are three tools, so zipIndex is 3
  // (skipped) and sevenIndex is 2.
  const std::size_t sevenIndex = sevenZip.isEmpty() ? tools.size() : (zip.isEmpty() ? 2 : 3);
  if (zip.isEmpty()) std::printf("Info-ZIP zip not installed: no comparison with it\n");
  if (sevenZip.isEmpty()) std::printf("7z not installed: no comparison with it\n");
  ratio("plain / zip -6", tPlain, zipIndex, 0.1);
  ratio("plain / 7z -mx=1", tPlain, sevenIndex, 0.5);
  ratio("re-encoded / zip -6", tRe, zipIndex, 0.5);
  return status;
}
