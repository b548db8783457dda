// "donnees.inf", the request record of the exchange window: read over the
// buffer (the bytes the file lacks keep their value), used as the window
// does at start, and written back unchanged.
#include <QFile>
#include <cstring>

#include "harness_support.h"
#include "libs/rendal/records.h"
#include "libs/rendal/state.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

// Stores the input as the request file, reads it into a record prefilled with a marker byte, then
// compares the record with the input byte by byte. The path held in the record is taken out next
// and reduced to its file name. Last, the record is written over the same file, which must then
// hold exactly the bytes in memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rendal;
  static const QString folder = fuzz::freshFolder("rendal-request");
  const QString path = folder + QStringLiteral("/donnees.inf");
  fuzz::writeInput(path, data, size);

  State s;
  s.workFolder = folder;
  std::memset(&s.request, 0xA5, sizeof s.request);
  readExchangeRecord(s);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&s.request);
  // An input longer than the record is compared only up to the record's size; an empty one leaves
  // every byte to the marker loop below.
  const std::size_t kept = std::min(size, sizeof s.request);
  fuzz::check(std::memcmp(bytes, data, kept) == 0, "the request holds the bytes read");
  for (std::size_t i = kept; i < sizeof s.request; ++i)
    fuzz::check(bytes[i] == 0xA5, "bytes the file lacks keep their value", qint64(i));

  const QString given = plat::getField(s.request.FilePath);
  fuzz::check(given.size() <= int(sizeof s.request.FilePath), "file path read within its field");
  const QString file = fileNamePart(given);
  fuzz::check(!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')),
              "the file-name part holds no separator");

  // Copied before the write, so a writer that altered the state would show in the comparison too.
  const TArchiveRequestRecord before = s.request;
  fuzz::check(writeExchangeRecord(s), "the request is written back");
  QFile back(path);
  fuzz::check(back.open(QIODevice::ReadOnly), "the request can be read back");
  const QByteArray written = back.readAll();
  // The size is compared first, which keeps memcmp inside a short file and also demands that an
  // overlong input was cut down to one record.
  fuzz::check(written.size() == qsizetype(sizeof before) && std::memcmp(written.constData(), &before, sizeof before) == 0,
              "the request is written back exactly as held");
  return 0;
}
