#include "libs/zip/zipwriter.h"

#include "platform/records.h"

#include "libs/zip/zipnames.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryFile>

#include <minizip/zip.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace zipio {

namespace {

constexpr qint64 kChunk = 1 << 18;
// Entry bytes put in the archive between two starts of the disk's writing.
constexpr quint64 kWritebackBytes = 8u << 20;
constexpr qint64 kZip64Threshold = 0xFFFFFFFFLL;
// "Made by" a Unix host, ZIP version 2.0: the external attributes then carry
// the file mode, which unzip tools on Unix apply.
constexpr uLong kMadeBy = (3u << 8) | 20u;
constexpr uLong kRegularFileMode = S_IFREG | 0644;
// The deflate memory level of the ZIP writer's own deflating.
constexpr int kMemLevel = 8;

struct ZipCloser {
  void operator()(void* z) const {
    if (z) zipClose(z, nullptr);
  }
};

tm_zip dosTime(const QDateTime& when) {
  QDateTime t = when.isValid() ? when.toLocalTime() : QDateTime::currentDateTime();
  const QDate d = t.date();
  tm_zip z{};
  if (d.year() < 1980) {
    z.tm_year = 1980;
    z.tm_mon = 0;
    z.tm_mday = 1;
    return z;
  }
  if (d.year() > 2107) {
    z.tm_year = 2107;
    z.tm_mon = 11;
    z.tm_mday = 31;
    z.tm_hour = 23;
    z.tm_min = 59;
    z.tm_sec = 58;
    return z;
  }
  const QTime tm = t.time();
  z.tm_year = static_cast<uInt>(d.year());
  z.tm_mon = static_cast<uInt>(d.month() - 1);
  z.tm_mday = static_cast<uInt>(d.day());
  z.tm_hour = static_cast<uInt>(tm.hour());
  z.tm_min = static_cast<uInt>(tm.minute());
  z.tm_sec = static_cast<uInt>(tm.second());
  return z;
}

WriteResult failure(WriteError error, int index, const QString& item, const QString& detail) {
  WriteResult r;
  r.error = error;
  r.failedIndex = index;
  r.failedItem = item;
  r.detail = detail;
  return r;
}

// Re-encodes the picture at `source` as JPEG into `out`.
WriteError reencodeJpeg(const QString& source, int quality, QByteArray* out, QString* detail) {
  QImageReader reader(source);
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  if (image.isNull()) {
    *detail = reader.errorString();
    return QFileInfo::exists(source) ? WriteError::PictureUnreadable : WriteError::ItemUnreadable;
  }
  QBuffer buffer(out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpg");
  writer.setQuality(qBound(0, quality, 100));
  if (!writer.write(image)) {
    *detail = writer.errorString();
    return WriteError::PictureWriteFailed;
  }
  return WriteError::None;
}

// Order-0 entropy of the bytes, in bits a byte.
double entropyBits(const char* data, qint64 size) {
  std::array<quint32, 256> counts{};
  for (qint64 i = 0; i < size; ++i) ++counts[static_cast<unsigned char>(data[i])];
  double bits = 0;
  for (quint32 c : counts) {
    if (c == 0) continue;
    const double p = static_cast<double>(c) / static_cast<double>(size);
    bits -= p * std::log2(p);
  }
  return bits;
}

// True when the bytes look already compressed (JPEG, video, ZIP): small
// samples spread over them, the last bytes included, are each close to 8
// bits a byte, and a quick deflate of the middle saves under 2 %. Such bytes
// go into the deflate stream as stored blocks, which keeps their size (5
// bytes more per 64 KB) at the speed of a copy; the rest is deflated at the
// archive's level. This runs on every chunk: the samples keep it to a
// small part of the chunk's bytes.
bool looksCompressed(const char* data, qint64 size) {
  constexpr qint64 kSample = 16 * 1024;
  constexpr int kSpots = 8;
  constexpr qint64 kSpot = 2048;
  if (size < 4096) return false;
  for (int i = 0; i < kSpots; ++i) {
    const qint64 at = size <= kSpot ? 0 : (size - kSpot) * i / (kSpots - 1);
    if (entropyBits(data + at, std::min(size, kSpot)) < 7.5) return false;
  }
  const qint64 at = size > kSample ? (size - kSample) / 2 : 0;
  const qint64 n = std::min(size, kSample);
  std::array<Bytef, kSample + 1024> out{};
  uLongf made = out.size();
  if (compress2(out.data(), &made, reinterpret_cast<const Bytef*>(data + at), static_cast<uLong>(n), 1) != Z_OK)
    return false;
  return static_cast<double>(made) > 0.98 * static_cast<double>(n);
}

// Where a worker puts the deflated bytes of one entry: memory, or a private
// temporary file once they pass kSpillBytes.
class DeflatedEntry {
 public:
  bool append(const char* data, qint64 n) {
    if (file_) return file_->write(data, n) == n;
    if (memory_.size() + n <= kSpillBytes) {
      memory_.append(data, n);
      return true;
    }
    file_ = std::make_unique<QTemporaryFile>();
    if (!file_->open() || file_->write(memory_) != memory_.size()) return false;
    memory_.clear();
    return file_->write(data, n) == n;
  }
  // Hands the bytes, in order, to `sink`.
  bool replay(const std::function<bool(const char*, qint64)>& sink, std::vector<char>& buffer) {
    if (!file_) return memory_.isEmpty() || sink(memory_.constData(), memory_.size());
    if (!file_->flush() || !file_->seek(0)) return false;
    for (;;) {
      const qint64 n = file_->read(buffer.data(), kChunk);
      if (n < 0) return false;
      if (n == 0) return true;
      if (!sink(buffer.data(), n)) return false;
    }
  }

 private:
  static constexpr qint64 kSpillBytes = 8ll << 20;  // a few entries ahead stay well under 200 MB
  QByteArray memory_;
  std::unique_ptr<QTemporaryFile> file_;
};

// One entry as a worker leaves it for the writer.
struct Prepared {
  WriteError error = WriteError::None;
  QString detail;
  DeflatedEntry deflated;
  quint64 size = 0;  // uncompressed
  uLong crc = 0;
  QDateTime modified;
};

// Reads, re-encodes when asked, checksums and deflates one item into a raw
// deflate stream (the window and memory level of the ZIP writer's own).
void prepareEntry(const WriteItem& item, int level, Prepared& p) {
  const QFileInfo source(item.sourcePath);
  p.modified = source.lastModified();
  QByteArray picture;
  QFile plain(item.sourcePath);
  QBuffer pictureBuffer(&picture);
  QIODevice* in = &plain;
  if (item.jpegQuality >= 0) {
    p.error = reencodeJpeg(item.sourcePath, item.jpegQuality, &picture, &p.detail);
    if (p.error != WriteError::None) return;
    pictureBuffer.open(QIODevice::ReadOnly);
    in = &pictureBuffer;
  } else if (!source.isFile() || !plain.open(QIODevice::ReadOnly)) {
    p.error = WriteError::ItemUnreadable;
    p.detail = source.isFile() ? plain.errorString() : QStringLiteral("not a file");
    return;
  }

  std::vector<char> buffer(static_cast<std::size_t>(kChunk));
  std::vector<char> out(static_cast<std::size_t>(kChunk));
  const auto fail = [&p](WriteError error, const QString& detail) {
    p.error = error;
    p.detail = detail;
  };
  qint64 n = in->read(buffer.data(), kChunk);
  if (n < 0) return fail(WriteError::ItemUnreadable, in->errorString());

  // Each chunk is deflated or stored as its bytes look; the stream stays
  // one deflate stream, changed between chunks by deflateParams.
  bool stored = looksCompressed(buffer.data(), n);
  z_stream zs{};
  if (deflateInit2(&zs, stored ? 0 : level, Z_DEFLATED, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    return fail(WriteError::WriteFailed, QStringLiteral("cannot start deflating"));
  struct End {
    z_stream* zs;
    ~End() { deflateEnd(zs); }
  } end{&zs};
  const auto drain = [&](const std::function<int()>& step) -> int {
    int rc = Z_OK;
    do {
      zs.next_out = reinterpret_cast<Bytef*>(out.data());
      zs.avail_out = static_cast<uInt>(out.size());
      rc = step();
      const qint64 made = static_cast<qint64>(out.size() - zs.avail_out);
      if (made > 0 && !p.deflated.append(out.data(), made)) return Z_MEM_ERROR;
    } while (zs.avail_out == 0);
    return rc;
  };
  p.crc = crc32(0L, Z_NULL, 0);
  for (bool first = true;; first = false) {
    if (!first && n > 0) {
      const bool chunkStored = looksCompressed(buffer.data(), n);
      if (chunkStored != stored) {
        stored = chunkStored;
        zs.next_in = nullptr;
        zs.avail_in = 0;
        int rc = Z_BUF_ERROR;
        for (int tries = 0; rc == Z_BUF_ERROR && tries < 64; ++tries)
          rc = drain([&] { return deflateParams(&zs, stored ? 0 : level, Z_DEFAULT_STRATEGY); });
        if (rc != Z_OK) return fail(WriteError::WriteFailed, QStringLiteral("cannot change the deflating"));
      }
    }
    const int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
    if (n > 0) {
      p.crc = crc32(p.crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(n));
      p.size += static_cast<quint64>(n);
    }
    zs.next_in = reinterpret_cast<Bytef*>(buffer.data());
    zs.avail_in = static_cast<uInt>(n);
    const int rc = drain([&] { return deflate(&zs, flush); });
    if (rc == Z_MEM_ERROR) return fail(WriteError::WriteFailed, QStringLiteral("cannot keep the deflated entry"));
    if (flush == Z_FINISH)
      return rc == Z_STREAM_END ? void() : fail(WriteError::WriteFailed, QStringLiteral("cannot end deflating"));
    n = in->read(buffer.data(), kChunk);
    if (n < 0) return fail(WriteError::ItemUnreadable, in->errorString());
  }
}

// The processors this process may run on.
int usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Prepares the items on worker threads, a bounded number ahead of the one
// the writer waits for, and hands them over in list order.
class EntryPipeline {
 public:
  EntryPipeline(const std::vector<WriteItem>& items, int level)
      : items_(items), level_(level), slots_(items.size()), ready_(items.size(), 0) {
    const int count = static_cast<int>(items.size());
    const int workers = std::min(count, usableCores());
    ahead_ = std::max(2, 2 * workers);
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
  }
  ~EntryPipeline() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  EntryPipeline(const EntryPipeline&) = delete;
  EntryPipeline& operator=(const EntryPipeline&) = delete;

  // Waits for item `index` (taken in order) and lends it out until the next call.
  Prepared& take(int index) {
    std::unique_lock<std::mutex> lock(mutex_);
    consumed_ = index;
    if (index > 0) slots_[static_cast<std::size_t>(index - 1)].reset();
    changed_.notify_all();
    changed_.wait(lock, [&] { return ready_[static_cast<std::size_t>(index)] != 0; });
    return *slots_[static_cast<std::size_t>(index)];
  }

 private:
  void work() {
    for (;;) {
      int index = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] {
          return stopping_ || next_ >= static_cast<int>(items_.size()) || next_ < consumed_ + ahead_;
        });
        if (stopping_ || next_ >= static_cast<int>(items_.size())) return;
        index = next_++;
        slots_[static_cast<std::size_t>(index)] = std::make_unique<Prepared>();
      }
      Prepared& p = *slots_[static_cast<std::size_t>(index)];
      prepareEntry(items_[static_cast<std::size_t>(index)], level_, p);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        ready_[static_cast<std::size_t>(index)] = 1;
      }
      changed_.notify_all();
    }
  }

  const std::vector<WriteItem>& items_;
  const int level_;
  std::vector<std::unique_ptr<Prepared>> slots_;
  std::vector<char> ready_;  // 1 once the worker is done with the item
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int next_ = 0;
  int consumed_ = 0;
  int ahead_ = 2;
  bool stopping_ = false;
};

}  // namespace

QString describe(WriteError error) {
  switch (error) {
    case WriteError::None: return QStringLiteral("no error");
    case WriteError::BadEntryName: return QStringLiteral("unusable entry name");
    case WriteError::DuplicateEntry: return QStringLiteral("entry name used twice");
    case WriteError::ItemUnreadable: return QStringLiteral("file cannot be read");
    case WriteError::PictureUnreadable: return QStringLiteral("picture cannot be decoded");
    case WriteError::PictureWriteFailed: return QStringLiteral("picture cannot be re-encoded");
    case WriteError::CannotCreate: return QStringLiteral("archive cannot be created");
    case WriteError::WriteFailed: return QStringLiteral("archive cannot be written");
  }
  return {};
}

WriteResult writeArchive(const QString& archivePath, const std::vector<WriteItem>& items,
                         const WriteOptions& options) {
  const int count = static_cast<int>(items.size());

  // Every entry name is checked before anything is written.
  std::vector<QByteArray> names;
  names.reserve(items.size());
  QSet<QString> seen;
  for (int i = 0; i < count; ++i) {
    QStringList parts;
    bool folder = false;
    if (splitEntryName(items[i].entryName, &parts, &folder) != NameFault::None || folder)
      return failure(WriteError::BadEntryName, i, items[i].sourcePath, items[i].entryName);
    const QString joined = parts.join(u'/');
    if (seen.contains(joined))
      return failure(WriteError::DuplicateEntry, i, items[i].sourcePath, joined);
    seen.insert(joined);
    names.push_back(joined.toUtf8());
  }

  const QFileInfo target(archivePath);
  QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.zip-XXXXXX"));
  if (!temp.open()) return failure(WriteError::CannotCreate, -1, archivePath, temp.errorString());
  const QByteArray tempName = QFile::encodeName(temp.fileName());

  std::unique_ptr<void, ZipCloser> zip(zipOpen64(tempName.constData(), APPEND_STATUS_CREATE));
  if (!zip) return failure(WriteError::CannotCreate, -1, archivePath, QStringLiteral("cannot open"));

  // Workers deflate the entries on every core; they are written raw here,
  // in list order, with their CRC and sizes.
  const int level = qBound(1, options.level, 9);
  std::vector<char> buffer(static_cast<std::size_t>(kChunk));
  EntryPipeline pipeline(items, level);
  quint64 unflushed = 0;
  for (int i = 0; i < count; ++i) {
    const WriteItem& item = items[static_cast<std::size_t>(i)];
    if (options.progress) options.progress(i, count);
    Prepared& p = pipeline.take(i);
    if (p.error != WriteError::None) return failure(p.error, i, item.sourcePath, p.detail);

    zip_fileinfo info{};
    info.tmz_date = dosTime(p.modified);
    info.external_fa = kRegularFileMode << 16;
    const int zip64 = p.size >= static_cast<quint64>(kZip64Threshold) ? 1 : 0;
    const int opened = zipOpenNewFileInZip4_64(
        zip.get(), names[static_cast<std::size_t>(i)].constData(), &info, nullptr, 0, nullptr, 0, nullptr,
        Z_DEFLATED, level, 1, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY, nullptr, 0, kMadeBy, kFlagUtf8, zip64);
    if (opened != ZIP_OK)
      return failure(WriteError::WriteFailed, i, item.sourcePath, QStringLiteral("cannot start the entry"));
    const bool copied = p.deflated.replay(
        [&](const char* data, qint64 n) {
          return zipWriteInFileInZip(zip.get(), data, static_cast<unsigned>(n)) == ZIP_OK;
        },
        buffer);
    if (zipCloseFileInZipRaw64(zip.get(), p.size, p.crc) != ZIP_OK || !copied)
      return failure(WriteError::WriteFailed, i, item.sourcePath,
                     copied ? QStringLiteral("cannot end the entry") : QStringLiteral("cannot write to the archive"));
    // The disk starts on what is written while the rest is prepared: the
    // flush before the rename then waits only for the last part.
    unflushed += p.size;
    if (unflushed >= kWritebackBytes) {
      ::sync_file_range(temp.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
      unflushed = 0;
    }
  }

  if (zipClose(zip.release(), nullptr) != ZIP_OK)
    return failure(WriteError::WriteFailed, -1, archivePath, QStringLiteral("cannot complete the archive"));
  if (::fchmod(temp.handle(), 0644) != 0 || ::fsync(temp.handle()) != 0)
    return failure(WriteError::WriteFailed, -1, archivePath, QStringLiteral("cannot flush the archive"));
  const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
  if (!plat::writeFaultAllows(archivePath, static_cast<std::size_t>(QFileInfo(temp.fileName()).size())))
    return failure(WriteError::WriteFailed, -1, archivePath, QStringLiteral("write failed"));
  if (std::rename(tempName.constData(), finalName.constData()) != 0)
    return failure(WriteError::WriteFailed, -1, archivePath, QStringLiteral("cannot replace the archive"));
  temp.setAutoRemove(false);
  if (options.progress) options.progress(count, count);

  WriteResult r;
  r.ok = true;
  r.archiveSize = QFileInfo(archivePath).size();
  return r;
}

}  // namespace zipio
