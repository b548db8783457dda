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

#include <cerrno>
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
constexpr quint64 kWritebackBytes = 1u << 20;
// "Made by" a Unix host, ZIP version 2.0: the external attributes then carry
// the file mode, which unzip tools on Unix apply.
constexpr uLong kMadeBy = (3u << 8) | 20u;
constexpr uLong kRegularFileMode = S_IFREG | 0644;
// The deflate memory level of the ZIP writer's own deflating.
constexpr int kMemLevel = 8;

// An entry's time as the DOS date and time words of its headers; times
// outside 1980..2107 are held at the nearest end.
struct DosStamp {
  quint16 time = 0;
  quint16 date = 0;
};

DosStamp dosTime(const QDateTime& when) {
  const QDateTime t = when.isValid() ? when.toLocalTime() : QDateTime::currentDateTime();
  const QDate d = t.date();
  const auto stamp = [](int year, int month, int day, int hour, int minute, int second) {
    return DosStamp{static_cast<quint16>((hour << 11) | (minute << 5) | (second / 2)),
                    static_cast<quint16>(((year - 1980) << 9) | (month << 5) | day)};
  };
  if (d.year() < 1980) return stamp(1980, 1, 1, 0, 0, 0);
  if (d.year() > 2107) return stamp(2107, 12, 31, 23, 59, 58);
  const QTime tm = t.time();
  return stamp(d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second());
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
  // Room for about `bytes` in memory (up to the spill size).
  void expect(qint64 bytes) { memory_.reserve(std::min(bytes + bytes / 1000 + 64, kSpillBytes)); }
  bool append(const char* data, qint64 n) {
    size_ += static_cast<quint64>(n);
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
  quint64 size() const { return size_; }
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
  quint64 size_ = 0;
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

  p.deflated.expect(in->size());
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

// Writes the archive's records to an open file: each entry's local header
// and its deflated bytes as they come, then the central directory. Every
// entry arrives whole, its checksum and both sizes known, so each header is
// written once with its final values and the bytes go straight from the
// worker's buffer to the file. ZIP64 fields are written only where a size,
// an offset or the entry count passes what the classic fields hold.
class ArchiveFile {
 public:
  // Bits 1 and 2 of the flags tell the deflate level: fastest, fast or best.
  ArchiveFile(int fd, int level, bool zip64)
      : fd_(fd), zip64_(zip64), flags_(static_cast<quint16>(kFlagUtf8 | (level == 1 ? 6 : level == 2 ? 4 : level >= 8 ? 2 : 0))) {}

  bool addEntry(const QByteArray& name, DosStamp when, uLong crc, quint64 size, DeflatedEntry& data,
                std::vector<char>& buffer) {
    Central c;
    c.name = name;
    c.when = when;
    c.crc = static_cast<quint32>(crc);
    c.size = size;
    c.packed = data.size();
    c.offset = offset_;
    const bool big = zip64_ || c.size >= kMax32 || c.packed >= kMax32;
    QByteArray h;
    put32(h, 0x04034b50u);
    put16(h, big ? kVersionZip64 : kVersionDeflate);
    put16(h, flags_);
    put16(h, Z_DEFLATED);
    put16(h, when.time);
    put16(h, when.date);
    put32(h, c.crc);
    put32(h, big ? 0xFFFFFFFFu : static_cast<quint32>(c.packed));
    put32(h, big ? 0xFFFFFFFFu : static_cast<quint32>(c.size));
    put16(h, static_cast<quint16>(name.size()));
    put16(h, big ? 20 : 0);
    h.append(name);
    if (big) {
      put16(h, 0x0001);
      put16(h, 16);
      put64(h, c.size);
      put64(h, c.packed);
    }
    if (!write(h.constData(), h.size())) return false;
    if (!data.replay([this](const char* bytes, qint64 n) { return write(bytes, n); }, buffer)) return false;
    central_.push_back(std::move(c));
    return true;
  }

  bool finish() {
    const quint64 start = offset_;
    QByteArray d;
    for (const Central& c : central_) {
      // A field too small for its value reads 0xFFFFFFFF; the value is then
      // in the ZIP64 extra field, in this order.
      const bool wideSize = zip64_ || c.size >= kMax32;
      const bool widePacked = wideSize || c.packed >= kMax32;
      const bool wideOffset = zip64_ || c.offset >= kMax32;
      QByteArray extra;
      if (wideSize) put64(extra, c.size);
      if (widePacked) put64(extra, c.packed);
      if (wideOffset) put64(extra, c.offset);
      const bool big = !extra.isEmpty();
      put32(d, 0x02014b50u);
      put16(d, static_cast<quint16>(kMadeBy));
      put16(d, big ? kVersionZip64 : kVersionDeflate);
      put16(d, flags_);
      put16(d, Z_DEFLATED);
      put16(d, c.when.time);
      put16(d, c.when.date);
      put32(d, c.crc);
      put32(d, widePacked ? 0xFFFFFFFFu : static_cast<quint32>(c.packed));
      put32(d, wideSize ? 0xFFFFFFFFu : static_cast<quint32>(c.size));
      put16(d, static_cast<quint16>(c.name.size()));
      put16(d, big ? static_cast<quint16>(4 + extra.size()) : 0);
      put16(d, 0);  // comment
      put16(d, 0);  // disk
      put16(d, 0);  // internal attributes
      put32(d, static_cast<quint32>(kRegularFileMode << 16));
      put32(d, wideOffset ? 0xFFFFFFFFu : static_cast<quint32>(c.offset));
      d.append(c.name);
      if (big) {
        put16(d, 0x0001);
        put16(d, static_cast<quint16>(extra.size()));
        d.append(extra);
      }
    }
    const quint64 count = central_.size();
    const quint64 length = static_cast<quint64>(d.size());
    const bool big = zip64_ || count >= 0xFFFF || start >= kMax32 || length >= kMax32;
    if (big) {
      const quint64 record = start + length;
      put32(d, 0x06064b50u);
      put64(d, 44);
      put16(d, static_cast<quint16>(kMadeBy));
      put16(d, kVersionZip64);
      put32(d, 0);
      put32(d, 0);
      put64(d, count);
      put64(d, count);
      put64(d, length);
      put64(d, start);
      put32(d, 0x07064b50u);
      put32(d, 0);
      put64(d, record);
      put32(d, 1);
    }
    put32(d, 0x06054b50u);
    put16(d, 0);
    put16(d, 0);
    put16(d, big ? 0xFFFF : static_cast<quint16>(count));
    put16(d, big ? 0xFFFF : static_cast<quint16>(count));
    put32(d, big ? 0xFFFFFFFFu : static_cast<quint32>(length));
    put32(d, big ? 0xFFFFFFFFu : static_cast<quint32>(start));
    put16(d, 0);  // comment
    return write(d.constData(), d.size());
  }

  quint64 written() const { return offset_; }

 private:
  struct Central {
    QByteArray name;
    DosStamp when;
    quint32 crc = 0;
    quint64 size = 0;
    quint64 packed = 0;
    quint64 offset = 0;
  };
  static constexpr quint64 kMax32 = 0xFFFFFFFFu;
  static constexpr quint16 kVersionDeflate = 20;
  static constexpr quint16 kVersionZip64 = 45;

  static void put16(QByteArray& b, quint32 v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    b.append(bytes, 2);
  }
  static void put32(QByteArray& b, quint32 v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
  }
  static void put64(QByteArray& b, quint64 v) {
    put32(b, static_cast<quint32>(v & 0xFFFFFFFFu));
    put32(b, static_cast<quint32>(v >> 32));
  }

  bool write(const char* data, qint64 n) {
    while (n > 0) {
      const ssize_t done = ::write(fd_, data, static_cast<std::size_t>(n));
      if (done < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      data += done;
      n -= done;
      offset_ += static_cast<quint64>(done);
    }
    return true;
  }

  int fd_;
  bool zip64_;  // ZIP64 fields wherever they can be
  quint16 flags_;
  quint64 offset_ = 0;
  std::vector<Central> central_;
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

  // Workers deflate the entries on every core; they are written here, in
  // list order, with their CRC and sizes.
  const int level = qBound(1, options.level, 9);
  std::vector<char> buffer(static_cast<std::size_t>(kChunk));
  EntryPipeline pipeline(items, level);
  ArchiveFile archive(temp.handle(), level, options.zip64);
  quint64 flushedTo = 0;
  for (int i = 0; i < count; ++i) {
    const WriteItem& item = items[static_cast<std::size_t>(i)];
    if (options.progress) options.progress(i, count);
    Prepared& p = pipeline.take(i);
    if (p.error != WriteError::None) return failure(p.error, i, item.sourcePath, p.detail);
    if (!archive.addEntry(names[static_cast<std::size_t>(i)], dosTime(p.modified), p.crc, p.size, p.deflated, buffer))
      return failure(WriteError::WriteFailed, i, item.sourcePath, QStringLiteral("cannot write to the archive"));
    // The disk starts on what is written while the rest is prepared: the
    // flush before the rename then waits only for the last part.
    if (archive.written() - flushedTo >= kWritebackBytes) {
      ::sync_file_range(temp.handle(), static_cast<off_t>(flushedTo), 0, SYNC_FILE_RANGE_WRITE);
      flushedTo = archive.written();
    }
  }

  if (!archive.finish())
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
