#include "libs/zip/zipwriter.h"

#include "libs/zip/zipnames.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryFile>

#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace zipio {

namespace {

constexpr qint64 kChunk = 1 << 18;
constexpr qint64 kZip64Threshold = 0xFFFFFFFFLL;
// "Made by" a Unix host, ZIP version 2.0: the external attributes then carry
// the file mode, which unzip tools on Unix apply.
constexpr uLong kMadeBy = (3u << 8) | 20u;
constexpr uLong kRegularFileMode = S_IFREG | 0644;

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

// Re-encodes the picture at `source` as JPEG into `out` (left at offset 0).
WriteError reencodeJpeg(const QString& source, int quality, QTemporaryFile& out, QString* detail) {
  QImageReader reader(source);
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  if (image.isNull()) {
    *detail = reader.errorString();
    return QFileInfo::exists(source) ? WriteError::PictureUnreadable : WriteError::ItemUnreadable;
  }
  if (!out.open()) {
    *detail = out.errorString();
    return WriteError::PictureWriteFailed;
  }
  QImageWriter writer(&out, "jpg");
  writer.setQuality(qBound(0, quality, 100));
  if (!writer.write(image) || !out.flush() || !out.seek(0)) {
    *detail = writer.errorString();
    return WriteError::PictureWriteFailed;
  }
  return WriteError::None;
}

// True when the bytes look already compressed (JPEG, video, ZIP): their
// order-0 entropy is close to 8 bits a byte. Long-distance matching finds
// next to nothing in such data, so the entry is deflated with run-length
// matching only, which gives the same size several times faster.
bool looksCompressed(const char* data, qint64 size) {
  if (size < 4096) return false;
  std::array<quint32, 256> counts{};
  for (qint64 i = 0; i < size; ++i) ++counts[static_cast<unsigned char>(data[i])];
  double bits = 0;
  for (quint32 c : counts) {
    if (c == 0) continue;
    const double p = static_cast<double>(c) / static_cast<double>(size);
    bits -= p * std::log2(p);
  }
  return bits >= 7.85;
}

// Stores `first` (already read) and the rest of `in` as the current entry.
bool copyInto(zipFile zip, QIODevice& in, std::vector<char>& buffer, qint64 first, QString* detail,
              bool* readFailed) {
  for (qint64 n = first;; n = in.read(buffer.data(), kChunk)) {
    if (n < 0) {
      *readFailed = true;
      *detail = in.errorString();
      return false;
    }
    if (n == 0) return true;
    if (zipWriteInFileInZip(zip, buffer.data(), static_cast<unsigned>(n)) != ZIP_OK) {
      *detail = QStringLiteral("cannot write to the archive");
      return false;
    }
  }
}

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

  const int level = qBound(1, options.level, 9);
  std::vector<char> buffer(static_cast<std::size_t>(kChunk));
  for (int i = 0; i < count; ++i) {
    const WriteItem& item = items[static_cast<std::size_t>(i)];
    if (options.progress) options.progress(i, count);

    const QFileInfo source(item.sourcePath);
    QFile plain(item.sourcePath);
    QTemporaryFile picture;  // private scratch file of a re-encoded picture
    QIODevice* in = &plain;
    QString detail;
    if (item.jpegQuality >= 0) {
      const WriteError e = reencodeJpeg(item.sourcePath, item.jpegQuality, picture, &detail);
      if (e != WriteError::None) return failure(e, i, item.sourcePath, detail);
      in = &picture;
    } else if (!source.isFile() || !plain.open(QIODevice::ReadOnly)) {
      return failure(WriteError::ItemUnreadable, i, item.sourcePath,
                     source.isFile() ? plain.errorString() : QStringLiteral("not a file"));
    }

    // The first chunk decides how the entry is deflated.
    const qint64 first = in->read(buffer.data(), kChunk);
    if (first < 0) return failure(WriteError::ItemUnreadable, i, item.sourcePath, in->errorString());
    const int strategy = looksCompressed(buffer.data(), first) ? Z_RLE : Z_DEFAULT_STRATEGY;

    zip_fileinfo info{};
    info.tmz_date = dosTime(source.lastModified());
    info.external_fa = kRegularFileMode << 16;
    const int zip64 = in->size() >= kZip64Threshold ? 1 : 0;
    const int opened = zipOpenNewFileInZip4_64(
        zip.get(), names[static_cast<std::size_t>(i)].constData(), &info, nullptr, 0, nullptr, 0, nullptr,
        Z_DEFLATED, level, 0, -MAX_WBITS, 8, strategy, nullptr, 0, kMadeBy, kFlagUtf8, zip64);
    if (opened != ZIP_OK)
      return failure(WriteError::WriteFailed, i, item.sourcePath, QStringLiteral("cannot start the entry"));
    bool readFailed = false;
    const bool copied = copyInto(zip.get(), *in, buffer, first, &detail, &readFailed);
    if (zipCloseFileInZip(zip.get()) != ZIP_OK && copied)
      return failure(WriteError::WriteFailed, i, item.sourcePath, QStringLiteral("cannot end the entry"));
    if (!copied)
      return failure(readFailed ? WriteError::ItemUnreadable : WriteError::WriteFailed, i, item.sourcePath,
                     detail);
  }

  if (zipClose(zip.release(), nullptr) != ZIP_OK)
    return failure(WriteError::WriteFailed, -1, archivePath, QStringLiteral("cannot complete the archive"));
  if (::fchmod(temp.handle(), 0644) != 0 || ::fsync(temp.handle()) != 0)
    return failure(WriteError::WriteFailed, -1, archivePath, QStringLiteral("cannot flush the archive"));
  const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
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
