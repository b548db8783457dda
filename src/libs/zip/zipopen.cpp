#include "libs/zip/zipopen.h"

#include "libs/zip/zipnames.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace zipio {

namespace {

constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr qint64 kEndSize = 22;
constexpr qint64 kZip64LocatorSize = 20;
constexpr qint64 kZip64EndSize = 56;
constexpr qint64 kCentralHeaderSize = 46;
constexpr qint64 kLocalHeaderSize = 30;
constexpr qint64 kMaxComment = 0xFFFF;
// Past this size the central directory is not read for the flags: such an
// archive stays refused as libzip refuses it.
constexpr qint64 kMaxCentralBytes = qint64(512) << 20;

quint16 le16(const uchar* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const uchar* p) { return qFromLittleEndian<quint32>(p); }
quint64 le64(const uchar* p) { return qFromLittleEndian<quint64>(p); }

QByteArray readAt(QFile& file, qint64 offset, qint64 length) {
  if (offset < 0 || length < 0 || !file.seek(offset)) return {};
  QByteArray bytes = file.read(length);
  return bytes.size() == length ? bytes : QByteArray();
}

// Where the central directory lies and how many records it holds.
struct Directory {
  qint64 offset = 0;
  qint64 size = 0;
  quint64 count = 0;
};

// Reads the end record at `at` (and the ZIP64 records it points to when its
// fields are saturated); false when they do not describe a directory that
// fits in the file.
bool readDirectory(QFile& file, qint64 at, Directory* d) {
  const QByteArray end = readAt(file, at, kEndSize);
  if (end.isEmpty()) return false;
  const auto* e = reinterpret_cast<const uchar*>(end.constData());
  quint64 count = le16(e + 10);
  quint64 size = le32(e + 12);
  quint64 offset = le32(e + 16);
  if (count == 0xFFFF || size == 0xFFFFFFFFu || offset == 0xFFFFFFFFu) {
    const QByteArray locator = readAt(file, at - kZip64LocatorSize, kZip64LocatorSize);
    if (locator.isEmpty()) return false;
    const auto* l = reinterpret_cast<const uchar*>(locator.constData());
    if (le32(l) != kZip64LocatorSignature) return false;
    const quint64 end64At = le64(l + 8);
    if (end64At > quint64(file.size())) return false;
    const QByteArray end64 = readAt(file, qint64(end64At), kZip64EndSize);
    if (end64.isEmpty()) return false;
    const auto* z = reinterpret_cast<const uchar*>(end64.constData());
    if (le32(z) != kZip64EndSignature) return false;
    count = le64(z + 32);
    size = le64(z + 40);
    offset = le64(z + 48);
  }
  const quint64 fileSize = quint64(file.size());
  if (offset > fileSize || size > fileSize - offset || size > quint64(kMaxCentralBytes)) return false;
  d->offset = qint64(offset);
  d->size = qint64(size);
  d->count = count;
  return true;
}

// The local header's offset of a central record: its own field, or the
// ZIP64 extra field when that one is saturated.
qint64 localHeaderOffset(const uchar* record, const uchar* extra, int extraLength) {
  const quint32 direct = le32(record + 42);
  if (direct != 0xFFFFFFFFu) return direct;
  for (int at = 0; at + 4 <= extraLength;) {
    const quint16 id = le16(extra + at);
    const int length = le16(extra + at + 2);
    if (at + 4 + length > extraLength) return -1;
    if (id == 0x0001) {
      // The saturated fields follow in this order: sizes first, then the offset.
      int skip = 0;
      if (le32(record + 24) == 0xFFFFFFFFu) skip += 8;
      if (le32(record + 20) == 0xFFFFFFFFu) skip += 8;
      if (skip + 8 > length) return -1;
      const quint64 offset = le64(extra + at + 4 + skip);
      return offset > quint64(LLONG_MAX) ? -1 : qint64(offset);
    }
    at += 4 + length;
  }
  return -1;
}

// Walks the directory; false when a record is missing or runs past its end.
bool collectFlags(QFile& file, const Directory& d, std::vector<qint64>* out) {
  const QByteArray directory = readAt(file, d.offset, d.size);
  if (directory.size() != d.size) return false;
  const auto* base = reinterpret_cast<const uchar*>(directory.constData());
  qint64 at = 0;
  for (quint64 i = 0; i < d.count; ++i) {
    if (at + kCentralHeaderSize > d.size) return false;
    const uchar* r = base + at;
    if (le32(r) != kCentralSignature) return false;
    const int nameLength = le16(r + 28), extraLength = le16(r + 30), commentLength = le16(r + 32);
    const qint64 recordSize = kCentralHeaderSize + nameLength + extraLength + commentLength;
    if (at + recordSize > d.size) return false;
    const quint16 flags = le16(r + 8);
    if (flags & kFlagUtf8) {
      const uchar* name = r + kCentralHeaderSize;
      const QByteArray nameBytes(reinterpret_cast<const char*>(name), nameLength);
      const QByteArray commentBytes(reinterpret_cast<const char*>(name + nameLength + extraLength), commentLength);
      if (!isValidUtf8(nameBytes) || !isValidUtf8(commentBytes)) {
        out->push_back(d.offset + at + 8);
        const qint64 local = localHeaderOffset(r, name + nameLength, extraLength);
        const QByteArray header = readAt(file, local, kLocalHeaderSize);
        if (!header.isEmpty()) {
          const auto* h = reinterpret_cast<const uchar*>(header.constData());
          if (le32(h) == kLocalSignature && (le16(h + 6) & kFlagUtf8)) out->push_back(local + 6);
        }
      }
    }
    at += recordSize;
  }
  return true;
}

// A read-only view of an archive file in which the UTF-8 flag of the given
// flag fields reads as cleared.
struct FlagClearingView {
  QFile file;
  qint64 size = 0;
  qint64 position = 0;
  std::vector<qint64> flags;
  zip_error_t error;
};

zip_int64_t readView(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* v = static_cast<FlagClearingView*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      if (!v->file.isOpen() && !v->file.open(QIODevice::ReadOnly)) {
        zip_error_set(&v->error, ZIP_ER_OPEN, errno);
        return -1;
      }
      v->position = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      if (!v->file.seek(v->position)) {
        zip_error_set(&v->error, ZIP_ER_SEEK, errno);
        return -1;
      }
      const qint64 wanted = static_cast<qint64>(std::min<zip_uint64_t>(length, zip_uint64_t(1) << 30));
      const qint64 n = v->file.read(static_cast<char*>(data), wanted);
      if (n < 0) {
        zip_error_set(&v->error, ZIP_ER_READ, errno);
        return -1;
      }
      auto* bytes = static_cast<uchar*>(data);
      for (const qint64 flag : v->flags) {
        const qint64 high = flag + 1;  // bit 11 lies in the field's second byte
        if (high >= v->position && high < v->position + n) bytes[high - v->position] &= ~uchar(kFlagUtf8 >> 8);
      }
      v->position += n;
      return n;
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &v->error);
      if (!st) return -1;
      zip_stat_init(st);
      st->size = st->comp_size = static_cast<zip_uint64_t>(v->size);
      st->comp_method = ZIP_CM_STORE;
      st->encryption_method = ZIP_EM_NONE;
      st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&v->error, data, length);
    case ZIP_SOURCE_FREE:
      zip_error_fini(&v->error);
      delete v;
      return 0;
    case ZIP_SOURCE_SEEK: {
      const zip_int64_t position =
          zip_source_seek_compute_offset(static_cast<zip_uint64_t>(v->position), static_cast<zip_uint64_t>(v->size),
                                         data, length, &v->error);
      if (position < 0) return -1;
      v->position = position;
      return 0;
    }
    case ZIP_SOURCE_TELL:
      return v->position;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                            ZIP_SOURCE_SUPPORTS, -1);
    default:
      zip_error_set(&v->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

// The file offsets of the flag fields of the entries whose name or comment
// is marked UTF-8 but is not: in the central directory and, where it can be
// found, in the local header. Empty when the file has no readable central
// directory or no such entry.
std::vector<qint64> misflaggedNameFlagOffsets(QFile& file) {
  if (file.size() < kEndSize) return {};
  // The end record lies within the last 22 bytes plus the longest comment:
  // the last signature there that describes a directory inside the file is
  // taken, and that directory alone is read.
  const qint64 tailStart = std::max<qint64>(0, file.size() - kEndSize - kMaxComment);
  const QByteArray tail = readAt(file, tailStart, file.size() - tailStart);
  const auto* t = reinterpret_cast<const uchar*>(tail.constData());
  for (qint64 at = tail.size() - kEndSize; at >= 0; --at) {
    if (le32(t + at) != kEndSignature) continue;
    Directory d;
    if (!readDirectory(file, tailStart + at, &d)) continue;
    std::vector<qint64> flags;
    if (!collectFlags(file, d, &flags)) return {};
    std::sort(flags.begin(), flags.end());
    return flags;
  }
  return {};
}

}  // namespace

zip* openArchiveForReading(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  int error = 0;
  if (zip_t* za = zip_open(name.constData(), ZIP_RDONLY, &error)) return za;
  if (error != ZIP_ER_INCONS) return nullptr;
  auto* view = new FlagClearingView;
  view->file.setFileName(path);
  if (!view->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    delete view;
    return nullptr;
  }
  view->size = view->file.size();
  view->flags = misflaggedNameFlagOffsets(view->file);
  if (view->flags.empty()) {
    delete view;
    return nullptr;
  }
  zip_error_init(&view->error);
  zip_error_t sourceError;
  zip_error_init(&sourceError);
  zip_source_t* source = zip_source_function_create(readView, view, &sourceError);
  zip_error_fini(&sourceError);
  if (!source) {
    zip_error_fini(&view->error);
    delete view;
    return nullptr;
  }
  zip_error_t openError;
  zip_error_init(&openError);
  zip_t* za = zip_open_from_source(source, ZIP_RDONLY, &openError);
  zip_error_fini(&openError);
  if (!za) zip_source_free(source);  // frees the view too
  return za;
}

}  // namespace zipio
