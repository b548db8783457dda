#include "platform/cp1252.h"

#include <QHash>
#include <array>
#include <cstring>

namespace plat {
namespace {

// Code points of bytes 0x80-0x9F. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their C1 control character so
// every byte survives a round trip. Every other byte is its own code point.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decodeByte(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
  return b;
}

// Byte for a UTF-16 unit, or -1 when Windows-1252 has none.
int encodeUnit(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  static const QHash<char16_t, unsigned char> reverse = [] {
    QHash<char16_t, unsigned char> h;
    for (int i = 0; i < 32; ++i) h.insert(kHigh[i], static_cast<unsigned char>(0x80 + i));
    return h;
  }();
  auto it = reverse.constFind(u);
  return it == reverse.constEnd() ? -1 : *it;
}

}  // namespace

QString fromCp1252(const char* data, std::size_t size) {
  QString out;
  if (!data) return out;
  const void* nul = std::memchr(data, 0, size);
  const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - data) : size;
  out.resize(static_cast<qsizetype>(n));
  QChar* dst = out.data();
  for (std::size_t i = 0; i < n; ++i) dst[i] = QChar(decodeByte(static_cast<unsigned char>(data[i])));
  return out;
}

QString fromCp1252(const QByteArray& bytes) {
  return fromCp1252(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray toCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text.at(i).unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
      ++i;  // one character outside the table, one replacement
      out.append('?');
      continue;
    }
    const int b = encodeUnit(u);
    out.append(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

bool isCp1252(const QString& text) {
  for (QChar c : text)
    if (encodeUnit(c.unicode()) < 0) return false;
  return true;
}

bool putField(char* field, std::size_t size, const QString& text) {
  if (!field || size == 0) return text.isEmpty();
  const QByteArray bytes = toCp1252(text);
  const std::size_t room = size - 1;
  const std::size_t n = std::min(room, static_cast<std::size_t>(bytes.size()));
  std::memcpy(field, bytes.constData(), n);
  std::memset(field + n, 0, size - n);
  return static_cast<std::size_t>(bytes.size()) <= room;
}

std::size_t cp1252Length(const QString& text) {
  return static_cast<std::size_t>(toCp1252(text).size());
}

}  // namespace plat
