// Shared state of the garment elements bank: the elements added to the
// current figure and the values the renderers read to colour them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bust/personal_bank.h"

namespace talven {

constexpr int AddedElementRows = 99;
constexpr int AddedElementEntries = 30;

#pragma pack(push, 1)
// Elements added to the current figure; row = element number on the panel.
struct TAddedElements {
  std::int32_t X[AddedElementRows][AddedElementEntries];
  std::int32_t Y[AddedElementRows][AddedElementEntries];
  std::int32_t CurveFlag[AddedElementRows][AddedElementEntries];
  std::int32_t LineFlag[AddedElementRows][AddedElementEntries];
  std::int32_t CurveStartX[AddedElementRows][AddedElementEntries];
  std::int32_t CurveStartY[AddedElementRows][AddedElementEntries];
  std::int32_t ControlX[AddedElementRows][AddedElementEntries];
  std::int32_t ControlY[AddedElementRows][AddedElementEntries];
  std::int32_t CurveEndX[AddedElementRows][AddedElementEntries];
  std::int32_t CurveEndY[AddedElementRows][AddedElementEntries];
  // 1 where a figure entry belongs to the element of that row.
  std::int32_t EntryOwner[30][120];
};
#pragma pack(pop)
static_assert(sizeof(TAddedElements) == 10 * 99 * 30 * 4 + 30 * 120 * 4);
static_assert(offsetof(TAddedElements, EntryOwner) == 10 * 99 * 30 * 4);

inline TAddedElements AddedElements{};
inline TAddedElements SavedAddedElements{};
inline int AddedElementCount = 0;
inline int SavedAddedElementCount = 0;
inline int ShownElementNumber = 0;
// 1: lines whose end entry is above BaseTraceTop belong to added elements
// and are drawn in the element colour.
inline int ElementColouring = 0;
inline int BaseTraceTop = 0;
inline int ElementHistoryCount = 0;
inline int ElementSavedButtons[3] = {0, 0, 0};

// The personal bank file (LoadPersonalBank, SavePersonalBank,
// SavePersonalBankCopy, SavePersonalBankBackup) is in bust/personal_bank.h.

}  // namespace talven
