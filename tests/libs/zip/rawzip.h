// Builds ZIP files byte by byte, so tests can make archives no well-behaved
// writer would: hostile names, false sizes, wrong CRCs, links, encryption.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <vector>
#include <zlib.h>

namespace rawzip {

struct Entry {
  QByteArray name;
  QByteArray data;  // the stored bytes (compressed already when method is 8)
  quint16 method = 0;
  quint16 flags = 0;
  quint32 crc = 0;
  quint64 compressedSize = 0;
  quint64 uncompressedSize = 0;
  quint32 external = 0;
  quint16 madeBy = (3u << 8) | 20u;
  QByteArray extra;
};

inline quint32 crcOf(const QByteArray& b) {
  return static_cast<quint32>(crc32(0L, reinterpret_cast<const Bytef*>(b.constData()), static_cast<uInt>(b.size())));
}

inline QByteArray deflateRaw(const QByteArray& content, int level = 6) {
  z_stream zs{};
  deflateInit2(&zs, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(content.size()))), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
  zs.avail_in = static_cast<uInt>(content.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(static_cast<qsizetype>(zs.total_out));
  deflateEnd(&zs);
  return out;
}

constexpr quint32 kRegular = 0100644u << 16;
constexpr quint32 kSymlink = 0120777u << 16;

inline Entry stored(const QByteArray& name, const QByteArray& content) {
  Entry e;
  e.name = name;
  e.data = content;
  e.crc = crcOf(content);
  e.compressedSize = e.uncompressedSize = static_cast<quint64>(content.size());
  e.external = kRegular;
  return e;
}

inline Entry deflated(const QByteArray& name, const QByteArray& content) {
  Entry e = stored(name, content);
  e.method = 8;
  e.data = deflateRaw(content);
  e.compressedSize = static_cast<quint64>(e.data.size());
  return e;
}

inline void put16(QByteArray& b, quint32 v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
inline void put32(QByteArray& b, quint32 v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A whole archive: local headers with data, central directory, end record.
// Sizes above 4 GiB are not supported (no ZIP64 records).
inline QByteArray build(const std::vector<Entry>& entries) {
  QByteArray out, central;
  const quint32 dosTime = (12u << 11) | (30u << 5);
  const quint32 dosDate = ((2024u - 1980u) << 9) | (3u << 5) | 5u;
  for (const Entry& e : entries) {
    const quint32 offset = static_cast<quint32>(out.size());
    // The fields both headers share, from "version needed" to the extra length.
    auto common = [&](QByteArray& b) {
      put16(b, 20);
      put16(b, e.flags);
      put16(b, e.method);
      put16(b, dosTime);
      put16(b, dosDate);
      put32(b, e.crc);
      put32(b, static_cast<quint32>(e.compressedSize));
      put32(b, static_cast<quint32>(e.uncompressedSize));
      put16(b, static_cast<quint32>(e.name.size()));
      put16(b, static_cast<quint32>(e.extra.size()));
    };
    put32(out, 0x04034b50);
    common(out);
    out.append(e.name);
    out.append(e.extra);
    out.append(e.data);

    put32(central, 0x02014b50);
    put16(central, e.madeBy);
    common(central);
    put16(central, 0);  // comment
    put16(central, 0);  // disk
    put16(central, 0);  // internal attributes
    put32(central, e.external);
    put32(central, offset);
    central.append(e.name);
    central.append(e.extra);
  }
  const quint32 centralOffset = static_cast<quint32>(out.size());
  out.append(central);
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<quint32>(entries.size()));
  put16(out, static_cast<quint32>(entries.size()));
  put32(out, static_cast<quint32>(central.size()));
  put32(out, centralOffset);
  put16(out, 0);
  return out;
}

// Every file and folder below `root`, relative, sorted; hidden ones too.
inline QStringList tree(const QString& root) {
  QStringList out;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) out.append(QDir(root).relativeFilePath(it.next()));
  out.sort();
  return out;
}

}  // namespace rawzip
