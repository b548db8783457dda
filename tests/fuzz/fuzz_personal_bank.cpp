// "buste_person.bin" read at start-up (LoadPersonalBank), the personal busts
// applied, then (for one input in eight) written back as the exit does and
// read again: the element part must travel untouched and the busts come back
// as they were applied.
#include <QDir>
#include <QFile>
#include <limits>
#include <memory>

#include "bust/bust_state.h"
#include "bust/personal_bank.h"
#include "harness_support.h"
#include "platform/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talven;
  static const QString folder = fuzz::freshFolder("Buste_personnel");
  QDir::setCurrent(folder);
  fuzz::writeInput(folder + "/" + PersonalBankFile, data, size);

  const plat::ReadStatus status = LoadPersonalBank();
  fuzz::check(status == plat::ReadStatus::Ok || status == plat::ReadStatus::Short, "the bank file is read");
  fuzz::check(PersonalBustCount >= 0 && PersonalBustCount <= PersonalBustCapacity, "bust count inside the bank",
              PersonalBustCount);
  fuzz::checkFloats(&PersonalBustValue[0][0], PersonalBustValues * PersonalBustCapacity, std::numeric_limits<float>::max(),
                    "bust values finite");
  fuzz::checkTexts(&PersonalBustName[0][0], PersonalBustCapacity, PersonalBustNameSize, "bust name terminated");
  // What the file held is in the image, the rest zero.
  const std::size_t kept = std::min(size, sizeof(TPersonalBankFile));
  const auto* image = reinterpret_cast<const std::uint8_t*>(&PersonalBankRecord);
  fuzz::check(std::memcmp(image, data, kept) == 0, "the image holds the bytes read");
  for (std::size_t i = kept; i < sizeof(TPersonalBankFile); i += 4096)
    fuzz::check(image[i] == 0, "the image is zero past the file", qint64(i));

  // The exit: the panel's list holds the names read, the record is written
  // whole and read again. Each round trip moves 45 MB, so one input in eight
  // takes it, chosen by a hash of the input (a reproducer does the same).
  std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(size);
  for (std::size_t i = 0; i < size; i += 1 + i / 64) hash = (hash ^ data[i]) * 16777619u;
  if (size > 0 && hash % 8 != 0) return 0;
  static auto values = std::make_unique<float[]>(PersonalBustValues * PersonalBustCapacity);
  std::memcpy(values.get(), PersonalBustValue, sizeof PersonalBustValue);
  const int count = PersonalBustCount;
  QStringList names;
  for (int i = 0; i < count; ++i) names << plat::getField(PersonalBustName[i]);
  static auto elements = std::make_unique<TElementBank>();
  std::memcpy(elements.get(), &PersonalBankRecord.Elements, sizeof(TElementBank));

  PackPersonalBusts(names);
  fuzz::check(WritePersonalBankRecord(QLatin1String(PersonalBankFile)), "the bank is written");
  fuzz::check(QFile(folder + "/" + PersonalBankFile).size() == qint64(sizeof(TPersonalBankFile)),
              "the bank file is one whole record");
  fuzz::check(LoadPersonalBank() == plat::ReadStatus::Ok, "the written bank is read whole");
  fuzz::check(PersonalBustCount == count, "the bust count comes back", PersonalBustCount);
  fuzz::check(PersonalBankRecord.FormatMarker == 5, "the format marker is written");
  fuzz::check(std::memcmp(&PersonalBankRecord.Elements, elements.get(), sizeof(TElementBank)) == 0,
              "the element part travels untouched");
  for (int k = 0; k < PersonalBustValues; ++k) {
    if (k == PersonalBustCurveValue) continue;  // stored as a whole number
    for (int i = 0; i < PersonalBustCapacity; ++i)
      fuzz::check(std::memcmp(&PersonalBustValue[k][i], &values[k * PersonalBustCapacity + i], 4) == 0,
                  "a bust value comes back bit for bit", k * PersonalBustCapacity + i);
  }
  return 0;
}
