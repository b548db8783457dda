// Rendalox's collection archive: 200 JPEG pictures (about 90 MB) written
// straight from their folder into the collection's ZIP archive, against
// Info-ZIP's `zip -6` of the same files, both in every round. Target: at
// most half of zip's time.
// Then the same archive received: unpacked safely into the received folder,
// listed and imported as a new collection, against Info-ZIP's `unzip -q`
// of it plus `cp -r` of its files, both in every round. Target: at most
// 1.5 times their time.
// Usage: bench_rendalox [pictures=200] [rounds=3]
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_pictures.h"
#include "bench_util.h"
#include "libs/exchange/export_archive.h"
#include "libs/exchange/listings.h"
#include "libs/exchange/received.h"
#include "libs/rendalox/collection_import.h"
#include "libs/exchange/state.h"
#include "libs/rendalox/collection_export.h"
#include "libs/rendalox/state.h"

// One state serves both halves: archives are written from it, then the last one is copied and
// received through it. A failed step returns 1 at once; a missed target only sets status to 2, so
// the second comparison still runs.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // atoi gives 0 for text that is not a number, so such an argument runs with 1 picture, not with
  // the default 200.
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
  const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

  QTemporaryDir dir;
  exchange::State s;
  s.profile = rendalox::collectionProfile();
  s.workFolder = dir.path();
  s.archiveName = QStringLiteral("Collection_bench");
  s.nameAccepted = 1;

  const QString src = dir.path() + "/Images/2024/Robes";
  QDir().mkpath(src);
  QStringList entries;
  qint64 total = 0;
  for (int i = 0; i < count; ++i) {
    const QString file = src + QString("/photo_%1.jpg").arg(i, 3, 10, QChar('0'));
    if (!bench::photoLike(1024, 768, i).save(file, "JPG", 92)) return 1;
    total += QFileInfo(file).size();
    entries.append(file);
  }
  std::printf("%d pictures, %.1f MB; %d rounds\n", count, total / 1e6, rounds);

  const QString zip = QStandardPaths::findExecutable("zip");
  const QString theirs = dir.path() + "/infozip.zip";
  std::vector<double> mine, infozip;
  for (int round = 0; round < rounds; ++round) {
    // Removed before the clock starts, so each round creates the archive anew and the removal is
    // not timed.
    QFile::remove(exchange::exportArchivePath(s));
    auto start = bench::Clock::now();
    const zipio::WriteResult r = rendalox::writeCollectionArchive(s, entries);
    mine.push_back(bench::msSince(start));
    if (!r.ok) {
      std::fprintf(stderr, "creation failed: %s\n", qPrintable(exchange::failureReason(r)));
      return 1;
    }
    if (zip.isEmpty()) continue;
    // zip updates an archive that already exists, so keeping the last one would time an update
    // instead of a creation.
    QFile::remove(theirs);
    start = bench::Clock::now();
    QProcess p;
    p.setWorkingDirectory(src);
    // Working in the source folder lets zip take bare file names, so no folder paths are stored.
    // Listing that folder falls inside the timed part.
    p.start(zip, QStringList{"-6", "-q", theirs} + QDir(src).entryList(QDir::Files));
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return 1;
    infozip.push_back(bench::msSince(start));
  }
  const double m = bench::median(mine);
  std::printf("%-40s median %8.1f ms  (%.1f MB archive)\n", "collection archive (Rendalox)", m,
              QFileInfo(exchange::exportArchivePath(s)).size() / 1e6);
  int status = 0;
  if (zip.isEmpty()) {
    std::printf("Info-ZIP zip not installed: no comparison with it\n");
  } else {
    const double z = bench::median(infozip);
    // For example, 450 ms against zip's 1000 ms is within the limit of 500 ms and prints ratio
    // 0.45.
    const bool met = m <= 0.5 * z;
    std::printf("%-40s median %8.1f ms\nratio %.2f (target at most 0.50%s)\n", "Info-ZIP zip -6", z, m / z,
                met ? "" : ", MISSED");
    if (!met) status = 2;
  }

  // The archive as received.
  const QString received = dir.path() + "/in/Collection_bench.zip";
  QDir().mkpath(dir.path() + "/in");
  if (!QFile::copy(exchange::exportArchivePath(s), received)) return 1;
  const QString year = dir.path() + "/Images/2024";
  const QString unzip = QStandardPaths::findExecutable("unzip");
  const QString cp = QStandardPaths::findExecutable("cp");
  const QString unzipped = dir.path() + "/unzipped";
  const QString copied = dir.path() + "/copied";
  std::vector<double> imports, infoZipImports;
  for (int round = 0; round < rounds; ++round) {
    // Only this folder is cleared: the year folder also holds Robes, with the source pictures.
    QDir(year + "/Collection bench").removeRecursively();
    auto start = bench::Clock::now();
    const exchange::ReceivedUnpack u = exchange::unpackReceivedArchive(s, received, 2024);
    // The order matters: the unpack yields the folder, the listing of that folder fills the table
    // in the state, and the import reads both.
    exchange::listImportSourceFiles(s, u.folder);
    const rendalox::CollectionImport r = rendalox::importReceivedFiles(
        u.folder, s.importSourceTable, year, rendalox::collectionNameFromArchive(received));
    imports.push_back(bench::msSince(start));
    // The table must hold exactly count files in every round, so entries left over from the round
    // before would fail here just as missing ones do.
    if (!u.extract.complete() || !r.complete() || s.importSourceTable.size() != count) {
      std::fprintf(stderr, "import failed\n");
      return 1;
    }
    // The comparison is the sum of both commands, so lacking either one skips the pair.
    if (unzip.isEmpty() || cp.isEmpty()) continue;
    QDir(unzipped).removeRecursively();
    // cp -r into an existing folder would put the copy one level deeper, beside the last round's
    // files, so the target must be gone first.
    QDir(copied).removeRecursively();
    start = bench::Clock::now();
    QProcess p;
    p.start(unzip, {"-q", "-o", received, "-d", unzipped});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return 1;
    p.start(cp, {"-r", unzipped, copied});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return 1;
    infoZipImports.push_back(bench::msSince(start));
  }
  const double mi = bench::median(imports);
  std::printf("%-40s median %8.1f ms\n", "collection import (Rendalox)", mi);
  // The early return keeps a miss already recorded by the zip comparison.
  if (infoZipImports.empty()) {
    std::printf("Info-ZIP unzip or cp not installed: no comparison with them\n");
    return status;
  }
  const double t = bench::median(infoZipImports);
  // With 400 ms for the two commands the limit is 600 ms: an import of 640 ms prints ratio 1.60
  // and is missed.
  const bool importMet = mi <= 1.5 * t;
  std::printf("%-40s median %8.1f ms\nratio %.2f (target at most 1.50%s)\n", "unzip -q + cp -r", t, mi / t,
              importMet ? "" : ", MISSED");
  if (!importMet) status = 2;
  return status;
}
