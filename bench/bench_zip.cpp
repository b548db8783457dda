// Archive creation speed: 200 JPEG pictures of about 500 KB each, stored as
// they are and re-encoded, against Info-ZIP's `zip -6` on the same files.
// Usage: bench_zip [pictures=200] [runs=3]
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

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// A photograph-like picture: smooth gradients with grain, so the JPEG size
// lands near that of a camera picture.
QImage picture(int seed) {
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::uniform_int_distribution<int> grain(-40, 40);
  QImage image(1024, 768, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int r = (x / 4 + seed * 13) & 0xFF, g = (y / 3 + seed * 7) & 0xFF, b = ((x + y) / 8) & 0xFF;
      line[x] = qRgb(qBound(0, r + grain(rng), 255), qBound(0, g + grain(rng), 255), qBound(0, b + grain(rng), 255));
    }
  }
  return image;
}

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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
  const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

  QTemporaryDir dir;
  dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_ZIP_KEEP"));
  const QString src = dir.path() + "/src", out = dir.path() + "/out";
  QDir().mkpath(src);
  QDir().mkpath(out);
  std::vector<zipio::WriteItem> plain, reencoded;
  QStringList files;
  qint64 total = 0;
  for (int i = 0; i < count; ++i) {
    const QString name = QString("photo_%1.jpg").arg(i, 3, 10, QChar('0'));
    const QString path = src + "/" + name;
    if (!picture(i).save(path, "jpg", 92)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    total += QFileInfo(path).size();
    plain.push_back({path, name});
    reencoded.push_back({path, name, 75});
    files << name;
  }
  std::printf("%d pictures, %.1f KB each on average, %.1f MB in all; best of %d runs\n", count,
              total / 1000.0 / count, total / 1e6, runs);

  qint64 plainSize = 0, reSize = 0, infoZipSize = 0;
  const double tPlain = bestOf(runs, [&] {
    const auto r = zipio::writeArchive(out + "/plain.zip", plain);
    plainSize = r.archiveSize;
    return r.ok;
  });
  const double tRe = bestOf(runs, [&] {
    const auto r = zipio::writeArchive(out + "/reencoded.zip", reencoded);
    reSize = r.archiveSize;
    return r.ok;
  });
  double tUnpack = bestOf(runs, [&] {
    QDir(out + "/unpacked").removeRecursively();
    return zipio::extractAll(out + "/plain.zip", out + "/unpacked").complete();
  });
  std::printf("writeArchive, no re-encoding    : %7.3f s  %6.1f MB/s  archive %.1f MB\n", tPlain,
              total / 1e6 / tPlain, plainSize / 1e6);
  std::printf("writeArchive, re-encoded (q 75) : %7.3f s  %6.1f MB/s  archive %.1f MB\n", tRe, total / 1e6 / tRe,
              reSize / 1e6);
  std::printf("extractAll of the first archive  : %7.3f s  %6.1f MB/s\n", tUnpack, total / 1e6 / tUnpack);

  const QString zip = QStandardPaths::findExecutable("zip");
  if (zip.isEmpty()) {
    std::printf("Info-ZIP zip not installed: no comparison\n");
    return 0;
  }
  const double tZip = bestOf(runs, [&] {
    QFile::remove(out + "/infozip.zip");
    QProcess p;
    p.setWorkingDirectory(src);
    p.start(zip, QStringList{"-6", "-q", out + "/infozip.zip"} + files);
    const bool ok = p.waitForFinished(600000) && p.exitCode() == 0;
    infoZipSize = QFileInfo(out + "/infozip.zip").size();
    return ok;
  });
  std::printf("zip -6                           : %7.3f s  %6.1f MB/s  archive %.1f MB\n", tZip, total / 1e6 / tZip,
              infoZipSize / 1e6);
  std::printf("time ratio plain / zip -6        : %.2f  (%s)\n", tPlain / tZip,
              tPlain <= tZip ? "at least as fast" : "SLOWER");
  std::printf("time ratio re-encoded / zip -6   : %.2f\n", tRe / tZip);
  return tPlain <= tZip ? 0 : 2;
}
