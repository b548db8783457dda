// Rendal's long operations: the quarter turn of a 4,000 × 3,000 JPEG photo
// (the pixel turn alone, and decode + turn + encode at 90 + write), and the
// recall of an export archive of 200 JPEG pictures (about 90 MB) into its
// staging folder against Info-ZIP's `unzip -q` of the same archive, both in
// every round.
// Usage: bench_rendal [pictures=200] [rounds=3]
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_pictures.h"
#include "bench_util.h"
#include "libs/rendal/archive_recall.h"
#include "libs/rendal/pictures.h"
#include "libs/rendal/state.h"
#include "libs/zip/zipwriter.h"

namespace {

// Dereferences the minimum without a check, so the list must not be empty. That holds here: rounds
// is at least 1, and the unzip times are passed only after the run without unzip has returned.
double best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void report(const char* label, const std::vector<double>& times, double limitMs, int& status) {
  const double m = bench::median(times);
  std::printf("%-44s median %8.1f ms  best %8.1f ms  (target under %.0f ms%s)\n", label, m, best(times), limitMs,
              m < limitMs ? "" : ", MISSED");
  // Status is only raised to 2 here, never put back to 0, so a later target that is met can't hide
  // an earlier miss. A median equal to the limit counts as missed.
  if (m >= limitMs) status = 2;
}

}  // namespace

// Returns 1 as soon as a checked step fails, 2 when a target was missed, and 0 otherwise.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
  const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
  int status = 0;

  QTemporaryDir dir;
  rendal::State s;
  s.workFolder = dir.path();

  // Quarter turns of a large photo.
  const QString big = dir.path() + "/grande_photo.jpg";
  if (!bench::photoLike(4000, 3000, 1).save(big, "JPG", 92)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(big));
    return 1;
  }
  std::printf("photo 4000 x 3000, %.1f MB as JPEG; %d rounds\n", QFileInfo(big).size() / 1e6, rounds);
  // Decoded once, outside the timers, so the pixel turn gets the same 4000 x 3000 picture each
  // round even though the file is rewritten below.
  const QImage decoded = rendal::readPicture(big);
  std::vector<double> turns, wholes;
  for (int round = 0; round < rounds; ++round) {
    auto start = bench::Clock::now();
    const QImage turned = rendal::turnRight(decoded, [](int) {});
    turns.push_back(bench::msSince(start));
    if (turned.size() != QSize(3000, 4000)) return 1;

    start = bench::Clock::now();
    const QImage source = rendal::readPicture(big);
    // Each round reads what the round before wrote, so the turns alternate: round 0 turns 4000 x
    // 3000 right into 3000 x 4000, round 1 turns that left, back to 4000 x 3000.
    const QImage out = round % 2 ? rendal::turnLeft(source, [](int) {}) : rendal::turnRight(source, [](int) {});
    if (rendal::writePicture(big, out) != rendal::PictureWrite::Written) return 1;
    wholes.push_back(bench::msSince(start));
  }
  report("pixel turn (turnRight)", turns, 200, status);
  report("whole rotation (decode, turn, encode 90, write)", wholes, 1500, status);

  // Recall of an archive of `count` pictures.
  const QString src = dir.path() + "/src";
  QDir().mkpath(src);
  std::vector<zipio::WriteItem> items;
  qint64 total = 0;
  for (int i = 0; i < count; ++i) {
    const QString name = QString("photo_%1.jpg").arg(i, 3, 10, QChar('0'));
    if (!bench::photoLike(1024, 768, i).save(src + "/" + name, "JPG", 92)) return 1;
    total += QFileInfo(src + "/" + name).size();
    items.push_back({src + "/" + name, name});
  }
  const QString name = "bench_recall";
  // The recall is given only the state and the name, so the archive has to be written at the path
  // derived from those two.
  const QString archive = rendal::recalledArchivePath(s, name);
  QDir().mkpath(QFileInfo(archive).absolutePath());
  if (!zipio::writeArchive(archive, items).ok) return 1;
  std::printf("archive of %d pictures, %.1f MB of files, %.1f MB archive\n", count, total / 1e6,
              QFileInfo(archive).size() / 1e6);

  const QString unzip = QStandardPaths::findExecutable("unzip");
  const QString unzipped = dir.path() + "/unzipped";
  const QString staging = rendal::recallStagingFolder(s, name);
  std::vector<double> recalls, unzips;
  for (int round = 0; round < rounds; ++round) {
    // Both start from an empty folder.
    QDir(staging).removeRecursively();
    auto start = bench::Clock::now();
    const rendal::RecallUnpack r = rendal::unpackIntoStaging(s, name);
    recalls.push_back(bench::msSince(start));
    // Checked after the time is taken, so counting the staged files adds nothing to it. A short
    // count ends the run, as a partial unpack would look fast.
    if (!r.stagingReady || !r.extract.complete() || rendal::stagedFiles(staging).size() != count) {
      std::fprintf(stderr, "recall failed\n");
      return 1;
    }
    if (unzip.isEmpty()) continue;
    QDir(unzipped).removeRecursively();
    start = bench::Clock::now();
    QProcess p;
    p.start(unzip, {"-q", "-o", archive, "-d", unzipped});
    // waitForFinished also returns false when unzip could not start or still runs after 600,000
    // ms, ten minutes.
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return 1;
    unzips.push_back(bench::msSince(start));
  }
  const double mine = bench::median(recalls);
  std::printf("%-44s median %8.1f ms  best %8.1f ms\n", "recall into the staging folder", mine, best(recalls));
  // Without unzip there is no median to divide by; status still carries the result of the turn
  // targets.
  if (unzip.isEmpty()) {
    std::printf("Info-ZIP unzip not installed: no comparison with it\n");
    return status;
  }
  const double theirs = bench::median(unzips);
  std::printf("%-44s median %8.1f ms  best %8.1f ms\n", "unzip -q", theirs, best(unzips));
  // A recall of 900 ms against 800 ms gives 1.125 and passes; 1000 ms against 800 ms gives 1.250
  // and sets status to 2.
  const double ratio = mine / theirs;
  std::printf("time ratio recall / unzip -q: %.3f  (target at most 1.20%s)\n", ratio, ratio <= 1.2 ? "" : ", MISSED");
  if (ratio > 1.2) status = 2;
  return status;
}
