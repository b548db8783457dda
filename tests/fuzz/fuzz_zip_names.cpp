// Entry names of received archives: decoding the stored bytes (UTF-8 flag,
// Windows-1252) and splitting them into path parts that stay below the
// target folder; names typed for new archives.
#include <QDir>

#include "harness_support.h"
#include "libs/zip/zipnames.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

namespace {

bool isControl(char16_t u) { return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // flags (bit 0: the UTF-8 flag of the entry), name length, name; the rest,
  // once an extra field, is read as a second name.
  fuzz::Reader in{data, size};
  const bool utf8Flag = in.u8() & 1;
  std::size_t got = 0;
  const std::uint8_t* nameBytes = in.bytes(in.u8(), &got);
  const QByteArray raw(reinterpret_cast<const char*>(nameBytes), qsizetype(got));
  const QByteArray rest = in.rest();

  const QString fromRest = zipio::decodeEntryName(rest, true);
  const QString decoded = zipio::decodeEntryName(raw, utf8Flag);
  if (!utf8Flag && !zipio::isValidUtf8(raw))
    fuzz::check(decoded.size() == raw.size(), "a Windows-1252 name has one character per byte");

  const QString root = QStringLiteral("/srv/received/target");
  for (const QString& name : {decoded, fromRest}) {
    QStringList parts;
    bool folder = false;
    if (zipio::splitEntryName(name, &parts, &folder) != zipio::NameFault::None) continue;
    fuzz::check(!parts.isEmpty(), "an accepted name has parts");
    for (const QString& part : parts) {
      fuzz::check(!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String(".."),
                  "an accepted part is a real name");
      fuzz::check(!part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\')),
                  "an accepted part holds no separator");
      for (QChar c : part) fuzz::check(!isControl(c.unicode()), "an accepted part holds no control character");
      fuzz::check(plat::isSafeName(part), "an accepted part is a safe file name");
    }
    const QString joined = QDir::cleanPath(root + QLatin1Char('/') + parts.join(QLatin1Char('/')));
    fuzz::check(joined.startsWith(root + QLatin1Char('/')), "an accepted name stays below the target");
  }

  for (const QString& name : {decoded, fromRest}) {
    if (zipio::checkArchiveName(name) != zipio::ArchiveNameFault::None) continue;
    const QString full = name + QStringLiteral(".zip");
    fuzz::check(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')),
                "an archive name holds no separator");
    fuzz::check(plat::isSafeName(name), "an archive name is a safe file name");
    fuzz::check(plat::isCp1252(full) && plat::cp1252Length(full) <= 259, "an archive name fits its field");
    fuzz::check(full.toUtf8().size() <= zipio::kMaxFileNameBytes, "an archive name is one file name");
  }
  return 0;
}
