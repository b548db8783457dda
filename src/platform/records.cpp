#include "platform/records.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <cstring>

#include "platform/pages.h"

namespace plat {
namespace {

QMutex hookMutex;
WriteFaultHook faultHook;

// True when the `size` bytes at `data` are all zero.
bool isAllZero(const char* data, std::size_t size) {
  return size == 0 || (data[0] == 0 && std::memcmp(data, data + 1, size - 1) == 0);
}

}  // namespace

bool writeFaultAllows(const QString& path, std::size_t written) {
  WriteFaultHook hook;
  {
    QMutexLocker lock(&hookMutex);
    hook = faultHook;
  }
  return !hook || hook(path, written);
}

namespace {

// Records are written in blocks so a fault can be injected part-way.
constexpr std::size_t kBlock = std::size_t{1} << 20;  // large blocks: one system call per MiB

void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

// A large record is read through a small buffer, so the pages of the record
// that are to hold zeros and never held anything stay untouched.
constexpr std::size_t kLargeRecord = std::size_t{1} << 20;
constexpr std::size_t kReadBlock = 128 * 1024;

// Reads up to `size` bytes into `out`; `done` receives how many.
bool readSmall(QFile& file, char* out, std::size_t size, std::size_t* done) {
  while (*done < size) {
    const qint64 n = file.read(out + *done, static_cast<qint64>(size - *done));
    if (n < 0) return false;
    if (n == 0) break;
    *done += static_cast<std::size_t>(n);
  }
  return true;
}

bool readLarge(QFile& file, char* out, std::size_t size, std::size_t* done) {
  char block[kReadBlock];
  while (*done < size) {
    const qint64 n = file.read(block, static_cast<qint64>(std::min(kReadBlock, size - *done)));
    if (n < 0) return false;
    if (n == 0) break;
    copyBytes(out + *done, block, static_cast<std::size_t>(n));
    *done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void setWriteFaultHook(WriteFaultHook hook) {
  QMutexLocker lock(&hookMutex);
  faultHook = std::move(hook);
}

ReadStatus readWhole(const QString& path, void* buffer, std::size_t size, std::size_t* bytesRead) {
  char* out = static_cast<char*>(buffer);
  if (bytesRead) *bytesRead = 0;
  // The buffer ends zeroed past what was read; only that part is cleared.
  auto clear = [&](std::size_t from) {
    if (out && size > from) zeroBytes(out + from, size - from);
  };

  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    clear(0);
    return ReadStatus::Missing;
  }
  QFile file(path);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
    clear(0);
    return ReadStatus::Error;
  }
  std::size_t done = 0;
  const bool read = size >= kLargeRecord ? readLarge(file, out, size, &done) : readSmall(file, out, size, &done);
  if (!read) {
    clear(0);
    return ReadStatus::Error;
  }
  clear(done);
  if (bytesRead) *bytesRead = done;
  return done == size ? ReadStatus::Ok : ReadStatus::Short;
}

bool writeWhole(const QString& path, const void* buffer, std::size_t size, QString* error) {
  if (path.isEmpty()) {
    setError(error, QStringLiteral("no file name"));
    return false;
  }
  if (!buffer && size) {
    setError(error, QStringLiteral("no data"));
    return false;
  }
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    setError(error, file.errorString());
    return false;
  }
  const char* data = static_cast<const char*>(buffer);
  std::size_t written = 0;
  while (written < size) {
    if (!writeFaultAllows(path, written)) {
      file.cancelWriting();
      setError(error, QStringLiteral("write failed"));
      return false;  // the destructor removes the temporary file
    }
    const std::size_t chunk = std::min(kBlock, size - written);
    if (isAllZero(data + written, chunk)) {
      // Left as a hole: it reads back as zeros without being written, which
      // keeps a large, mostly empty record (a fresh bank) from costing its
      // whole size in copies and page cache. The size is set at the end.
      if (!file.seek(static_cast<qint64>(written + chunk))) {
        setError(error, file.errorString());
        file.cancelWriting();
        return false;
      }
    } else {
      const qint64 n = file.write(data + written, static_cast<qint64>(chunk));
      if (n != static_cast<qint64>(chunk)) {
        setError(error, file.errorString());
        file.cancelWriting();
        return false;
      }
    }
    written += chunk;
  }
  // A record that ends in a hole gets its full length.
  if (size && file.size() != static_cast<qint64>(size) && !file.resize(static_cast<qint64>(size))) {
    setError(error, file.errorString());
    file.cancelWriting();
    return false;
  }
  if (!writeFaultAllows(path, written)) {
    file.cancelWriting();
    setError(error, QStringLiteral("write failed"));
    return false;
  }
  if (!file.commit()) {
    setError(error, file.errorString());
    return false;
  }
  return true;
}

bool copyFileNoOverwrite(const QString& from, const QString& to) {
  if (from.isEmpty() || to.isEmpty()) return false;
  QFile source(from);
  if (!QFileInfo(from).isFile() || !source.open(QIODevice::ReadOnly)) return false;
  QFile target(to);
  // NewOnly fails when the target exists, even if it appears meanwhile.
  if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  char block[64 * 1024];
  bool ok = true;
  for (;;) {
    const qint64 n = source.read(block, sizeof block);
    if (n < 0) { ok = false; break; }
    if (n == 0) break;
    if (target.write(block, n) != n) { ok = false; break; }
  }
  ok = ok && target.flush();
  target.close();
  if (ok && target.error() == QFileDevice::NoError) {
    target.setPermissions(source.permissions());
    return true;
  }
  target.remove();  // no half copy left behind
  return false;
}

}  // namespace plat
