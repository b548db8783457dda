/*
 * Decodes stored entry names, cuts them into path parts and judges the names meant for archives.
 * An entry name goes through decodeEntryName first, and the text it returns is what splitEntryName
 * takes apart. Splitting and the archive check both finish their character tests with
 * plat::isSafeName, so the rules here come on top of the platform's own. No state is kept between
 * calls.
 */
#include "libs/zip/zipnames.h"

#include "platform/cp1252.h"
#include "platform/paths.h"

#include <QStringDecoder>

namespace zipio {

namespace {

bool isControl(char16_t u) { return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F); }

}  // namespace

bool isValidUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() only prepares the conversion, which runs when the result becomes a QString; without
  // `text`, hasError() would have nothing to report.
  const QString text = decoder.decode(bytes);
  return !decoder.hasError();
}

QString decodeEntryName(const QByteArray& raw, bool utf8Flag) {
  // A lone byte E9 is not UTF-8 and is read as Windows-1252 "é", while C3 A9 is well-formed and
  // gives "é" at once.
  if (utf8Flag || isValidUtf8(raw)) return QString::fromUtf8(raw);
  // Every stored byte: a NUL stays in the name (which is then refused) and
  // never ends it early, as it ends a text field of a record.
  QString name;
  qsizetype start = 0;
  for (;;) {
    const qsizetype nul = raw.indexOf('\0', start);
    const qsizetype end = nul < 0 ? raw.size() : nul;
    name += plat::fromCp1252(raw.constData() + start, static_cast<std::size_t>(end - start));
    if (nul < 0) return name;
    name += QChar(u'\0');
    start = nul + 1;
  }
}

NameFault splitEntryName(const QString& name, QStringList* parts, bool* isFolder) {
  // Cleared first, so a refused name leaves it false.
  if (isFolder) *isFolder = false;
  if (name.isEmpty()) return NameFault::Empty;
  const QChar first = name.at(0);
  if (first == u'/' || first == u'\\') return NameFault::Absolute;
  if (name.size() >= 2 && name.at(1) == u':' &&
      ((first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z')))
    return NameFault::DrivePrefix;
  QString body = name;
  bool folder = false;
  // One separator is dropped at most: "a/b/" gives "a", "b" and a folder, but "a//" leaves "a/",
  // whose last part is empty and refused.
  if (body.endsWith(u'/') || body.endsWith(u'\\')) {
    body.chop(1);
    folder = true;
  }
  QStringList out;
  QString current;
  auto flush = [&]() -> NameFault {
    if (current.isEmpty()) return NameFault::EmptyComponent;
    if (current == QLatin1String(".") || current == QLatin1String("..")) return NameFault::DotComponent;
    out.append(current);
    current.clear();
    return NameFault::None;
  };
  for (QChar c : body) {
    if (c == u'/' || c == u'\\') {
      if (const NameFault f = flush(); f != NameFault::None) return f;
      continue;
    }
    if (isControl(c.unicode())) return NameFault::BadCharacter;
    current.append(c);
  }
  // The last part has no separator behind it, so it is closed here.
  if (const NameFault f = flush(); f != NameFault::None) return f;
  // The generic rule of the platform layer, applied to each part as well.
  for (const QString& p : out)
    if (!plat::isSafeName(p)) return NameFault::BadCharacter;
  if (parts) *parts = out;
  if (isFolder) *isFolder = folder;
  return NameFault::None;
}

ArchiveNameFault checkArchiveName(const QString& name, const QString& suffix, std::size_t fieldSize) {
  if (name.isEmpty()) return ArchiveNameFault::Empty;
  if (name == QLatin1String(".") || name == QLatin1String("..")) return ArchiveNameFault::DotName;
  for (QChar c : name) {
    if (c == u'/' || c == u'\\') return ArchiveNameFault::Separator;
    if (isControl(c.unicode())) return ArchiveNameFault::BadCharacter;
  }
  if (!plat::isSafeName(name)) return ArchiveNameFault::BadCharacter;
  const QString full = name + suffix;
  if (!plat::isCp1252(full)) return ArchiveNameFault::NotAnsi;
  // Zero is tested first because `fieldSize - 1` would wrap to a huge value. A field of 260 holds
  // 259 bytes and the terminator.
  if (fieldSize == 0 || plat::cp1252Length(full) > fieldSize - 1) return ArchiveNameFault::TooLong;
  // It is also one file name of this system.
  if (full.toUtf8().size() > kMaxFileNameBytes) return ArchiveNameFault::TooLong;
  return ArchiveNameFault::None;
}

QString printableName(const QString& name) {
  QString out;
  out.reserve(name.size());
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
    const bool layout = u == 0x2028 || u == 0x2029 || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) ||
                        u == 0x200E || u == 0x200F || u == 0x061C;
    if (control) out += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
    else if (layout) out += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
    else out += c;
  }
  return out;
}

}  // namespace zipio
