#include "harness_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace fuzz {

namespace {

[[noreturn]] void fail(const char* what, long long index, bool withIndex) {
  if (withIndex)
    std::fprintf(stderr, "==POST-CONDITION== broken: %s (at %lld)\n", what, index);
  else
    std::fprintf(stderr, "==POST-CONDITION== broken: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

void check(bool ok, const char* what) {
  if (!ok) fail(what, 0, false);
}

void check(bool ok, const char* what, long long index) {
  if (!ok) fail(what, index, true);
}

const QString& scratch() {
  static std::unique_ptr<QTemporaryDir> dir;
  static QString path;
  if (!dir) {
    QString base = qEnvironmentVariable("TMPDIR");
    if (base.isEmpty()) base = QStringLiteral("/tmp");
    dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/talven-fuzz-XXXXXX"));
    if (!dir->isValid()) {
      std::fprintf(stderr, "cannot make a scratch folder in %s\n", qPrintable(base));
      std::abort();
    }
    path = QDir(dir->path()).canonicalPath();
    // The temporary folder goes when the process ends normally.
    std::atexit([] { dir.reset(); });
  }
  return path;
}

QString freshFolder(const char* name) {
  const QString path = scratch() + QLatin1Char('/') + QLatin1String(name);
  QDir folder(path);
  if (folder.exists()) folder.removeRecursively();
  if (!QDir().mkpath(path)) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
    std::abort();
  }
  return path;
}

void writeInput(const QString& path, const void* data, std::size_t size) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(static_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::abort();
  }
}

void checkTexts(const char* first, std::size_t cells, std::size_t size, const char* what) {
  for (std::size_t i = 0; i < cells; ++i)
    check(terminated(first + i * size, size), what, static_cast<long long>(i));
}

// The scans read only memory of fixed arrays the caller names; they run
// unchecked so that they cost what the reader costs, not more.
__attribute__((no_sanitize("address", "undefined")))
void checkFloats(const float* first, std::size_t count, float limit, const char* what) {
  // One branch-free pass (the arrays run to millions of values); written so
  // that NaN fails too. The position is looked for only once one failed.
  bool allIn = true;
  for (std::size_t i = 0; i < count; ++i) allIn &= (first[i] >= -limit) & (first[i] <= limit);
  if (allIn) return;
  for (std::size_t i = 0; i < count; ++i)
    check(first[i] >= -limit && first[i] <= limit, what, static_cast<long long>(i));
}

__attribute__((no_sanitize("address", "undefined")))
void checkInts(const std::int32_t* first, std::size_t count, long long lo, long long hi, const char* what) {
  bool allIn = true;
  for (std::size_t i = 0; i < count; ++i) allIn &= (first[i] >= lo) & (first[i] <= hi);
  if (allIn) return;
  for (std::size_t i = 0; i < count; ++i)
    check(first[i] >= lo && first[i] <= hi, what, static_cast<long long>(i));
}

}  // namespace fuzz
