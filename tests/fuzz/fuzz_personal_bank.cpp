// "buste_person.bin" read at start-up (LoadPersonalBank), the personal busts
// applied, then (for one input in eight) packed and written back as the exit
// does and read again: the element part must travel untouched and the busts
// come back as they were applied.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>

#include "bust/bust_state.h"
#include "bust/personal_bank.h"
#include "elements/elements_state.h"
#include "harness_support.h"
#include "platform/cp1252.h"

namespace {

using talven::TPersonalBankFile;

constexpr std::size_t kElementsBegin = offsetof(TPersonalBankFile, Elements);
constexpr std::size_t kElementsEnd = offsetof(TPersonalBankFile, FormatMarker);

// True when the `count` bytes at `p` are zero: one unchecked pass over
// memory of the image, so that it costs what reading it costs.
__attribute__((no_sanitize("address", "undefined"))) bool allZero(const std::uint8_t* p, std::size_t count) {
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    any |= word;
  }
  for (; i < count; ++i) any |= p[i];
  return any == 0;
}

// True when bytes [from, to) of the image are those of the input where it
// reaches, zero past it.
bool imageHoldsInput(const std::uint8_t* data, std::size_t size, std::size_t from, std::size_t to) {
  const auto* image = reinterpret_cast<const std::uint8_t*>(&talven::PersonalBankRecord);
  const std::size_t held = std::clamp(size, from, to);
  if (held > from && std::memcmp(image + from, data + from, held - from) != 0) return false;
  return allZero(image + held, to - held);
}

}  // namespace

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
  fuzz::check(BankElementCount >= 0 && BankElementCount <= 12375, "element count inside the bank", BankElementCount);
  {
    const std::int32_t* ys = &ElementBank.Y[0][0][0][0][0];
    for (int i = 0; i < 371250; i += 97)
      fuzz::check(ys[i] >= -10000000 && ys[i] <= 10000000, "element coordinates limited", i);
  }
  // What the file held is in the image, the rest zero.
  const std::size_t kept = std::min(size, sizeof(TPersonalBankFile));
  const auto* image = reinterpret_cast<const std::uint8_t*>(&PersonalBankRecord);
  fuzz::check(std::memcmp(image, data, kept) == 0, "the image holds the bytes read");
  for (std::size_t i = kept; i < sizeof(TPersonalBankFile); i += 4096)
    fuzz::check(image[i] == 0, "the image is zero past the file", qint64(i));

  // The exit: the panel's list holds the names read and the record is
  // written back. One input in eight takes this round trip, chosen by a hash
  // of the input (a reproducer does the same).
  std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(size);
  for (std::size_t i = 0; i < size; i += 1 + i / 64) hash = (hash ^ data[i]) * 16777619u;
  if (size > 0 && hash % 8 != 0) return 0;
  static auto values = std::make_unique<float[]>(PersonalBustValues * PersonalBustCapacity);
  std::memcpy(values.get(), PersonalBustValue, sizeof PersonalBustValue);
  const int count = PersonalBustCount;
  QStringList names;
  for (int i = 0; i < count; ++i) names << plat::getField(PersonalBustName[i]);

  PackPersonalBusts(names);
  fuzz::check(PersonalBankRecord.FormatMarker == 5, "the format marker is set");
  fuzz::check(imageHoldsInput(data, size, kElementsBegin, kElementsEnd), "packing leaves the element part untouched");

  // The whole record is 15 MB: writing it and reading it back is what costs,
  // and what it adds to the bust part's trip (the whole file, the element
  // part through the file, the marker) does not depend on the busts. It is
  // taken by the first input of a process (a reproducer run alone, the
  // corpus replay) and by one round trip in eight. The others write the
  // bust part as the writer lays it out; the reader takes the rest as zero.
  static bool first = true;
  const bool whole = first || size == 0 || (hash / 8) % 8 == 0;
  first = false;
  if (whole) {
    fuzz::check(WritePersonalBankRecord(QLatin1String(PersonalBankFile)), "the bank is written");
    fuzz::check(QFile(folder + "/" + PersonalBankFile).size() == qint64(sizeof(TPersonalBankFile)),
                "the bank file is one whole record");
    fuzz::check(LoadPersonalBank() == plat::ReadStatus::Ok, "the written bank is read whole");
    fuzz::check(PersonalBankRecord.FormatMarker == 5, "the format marker is written");
    fuzz::check(imageHoldsInput(data, size, kElementsBegin, kElementsEnd), "the element part travels untouched");
  } else {
    fuzz::writeInput(folder + "/" + PersonalBankFile, &PersonalBankRecord, kElementsBegin);
    fuzz::check(LoadPersonalBank() == plat::ReadStatus::Short, "the bust part is read back");
  }
  fuzz::check(PersonalBustCount == count, "the bust count comes back", PersonalBustCount);
  for (int k = 0; k < PersonalBustValues; ++k) {
    if (k == PersonalBustCurveValue) continue;  // stored as a whole number
    for (int i = 0; i < PersonalBustCapacity; ++i)
      fuzz::check(std::memcmp(&PersonalBustValue[k][i], &values[k * PersonalBustCapacity + i], 4) == 0,
                  "a bust value comes back bit for bit", k * PersonalBustCapacity + i);
  }
  return 0;
}
