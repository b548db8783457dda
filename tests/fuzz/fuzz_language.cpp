// "pstat7.000", the language record every dialog library reads a leading
// part of: read over the record, then the texts chosen by it.
#include <cstring>

#include "harness_support.h"
#include "libs/kit/records.h"
#include "libs/rendal/records.h"
#include "libs/rendal/state.h"
#include "libs/zip/zipreader.h"
#include "platform/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QString folder = fuzz::freshFolder("language");
  // The first byte picks how much of the record a library reads (4 to 40
  // bytes); the rest is the file.
  fuzz::Reader in{data, size};
  const std::size_t part = 4 + in.u8() % (sizeof(dialogkit::TLanguageRecord) - 3);
  const QByteArray file = in.rest();
  fuzz::writeInput(folder + QStringLiteral("/pstat7.000"), file.constData(), std::size_t(file.size()));

  dialogkit::TLanguageRecord record;
  std::memset(&record, 0x5A, sizeof record);
  const int language = dialogkit::readLanguageFile(folder, record, part);
  const std::size_t kept = std::min(part, std::size_t(file.size()));
  fuzz::check(std::memcmp(&record, file.constData(), kept) == 0, "the record holds the bytes read");
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
  for (std::size_t i = kept; i < sizeof record; ++i)
    fuzz::check(bytes[i] == 0x5A, "bytes not read keep their value", qint64(i));
  fuzz::check(language == record.LanguageIndex, "the language is the record's");

  rendal::State s;
  s.workFolder = folder;
  s.languageIndex = 1;
  rendal::readLanguageFile(s);
  // The record starts zero in a newly loaded library: a file shorter than
  // the language field fills only its low bytes.
  std::uint32_t expected = 0;
  for (int i = 0; i < 4 && i < file.size(); ++i) expected |= std::uint32_t(std::uint8_t(file.at(i))) << (8 * i);
  fuzz::check(s.languageIndex == std::int32_t(expected), "the window language is the file's");
  fuzz::check(!plat::localText({"Message de Vardelis", " Message of Vardelis", " Messaggio di Vardelis"},
                               s.languageIndex).isEmpty(),
              "every language has a text");
  fuzz::check(!zipio::describe(zipio::Refusal::Damaged, s.languageIndex).isEmpty(), "every language has a refusal text");
  return 0;
}
