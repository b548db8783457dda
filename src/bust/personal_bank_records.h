// The record of the personal bank file "buste_person.bin": the personal
// busts and the garment-element bank, as the file holds them, and the image
// every load and save passes through.
#pragma once

#include <cstddef>
#include <cstdint>

#include "elements/elements_state.h"

namespace talven {

constexpr int PersonalBustCapacity = 120;
constexpr int PersonalBustValues = 21;
constexpr int PersonalBustNameSize = 30;
// Value 13 (the buttock curve) is stored as a whole number.
constexpr int PersonalBustCurveValue = 13;

#pragma pack(push, 1)
struct TPersonalBankFile {
  // Value k of bust i at [k][i]: float bits, but row 13 a signed integer.
  std::uint32_t BustValue[PersonalBustValues][PersonalBustCapacity];
  std::int32_t BustCount;
  char BustName[PersonalBustCapacity][PersonalBustNameSize];
  TElementBank Elements;
  std::int32_t FormatMarker;  // always written as 5
  std::int32_t ElementCount;
  std::int32_t Reserved;
};
#pragma pack(pop)
static_assert(sizeof(TPersonalBankFile) == 14863696);
static_assert(offsetof(TPersonalBankFile, BustCount) == 10080);
static_assert(offsetof(TPersonalBankFile, BustName) == 10084);
static_assert(offsetof(TPersonalBankFile, Elements) == 13684);
static_assert(offsetof(TPersonalBankFile, FormatMarker) == 14863684);
static_assert(offsetof(TPersonalBankFile, ElementCount) == 14863688);
static_assert(offsetof(TPersonalBankFile, Reserved) == 14863692);

inline constexpr char PersonalBankFile[] = "buste_person.bin";
inline constexpr char PersonalBankBackupFile[] = "old_buste_person.bin";

// The image every load and save passes through; zero at start (static
// storage). A field an operation does not set keeps what the last one left.
alignas(64) inline TPersonalBankFile PersonalBankRecord{};
// The bank file the last restore read (the backup copy itself always goes
// to "old_buste_person.bin").
inline char PersonalBankFileName[260] = {};

}  // namespace talven
