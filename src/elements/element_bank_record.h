// The garment-element bank as the personal bank file stores it: ten parallel
// members of 32-bit values, each indexed [view][tracing type][element type]
// [slot][entry].
#pragma once

#include <cstddef>
#include <cstdint>

namespace talven {

constexpr int BankViews = 5;
constexpr int BankTracingTypes = 5;
constexpr int BankElementTypes = 5;
constexpr int BankSlots = 99;
constexpr int BankEntries = 30;

#pragma pack(push, 1)
struct TElementBank {
  using Member = std::int32_t[BankViews][BankTracingTypes][BankElementTypes][BankSlots][BankEntries];
  Member X;
  Member Y;
  Member CurveFlag;
  Member LineFlag;
  Member CurveStartX;
  Member CurveStartY;
  Member ControlX;
  Member ControlY;
  Member CurveEndX;
  Member CurveEndY;
};
#pragma pack(pop)
static_assert(sizeof(TElementBank::Member) == 1485000);
static_assert(sizeof(TElementBank) == 14850000);
static_assert(offsetof(TElementBank, Y) == 1485000);
static_assert(offsetof(TElementBank, CurveEndY) == 9 * 1485000);

}  // namespace talven
