// Shared state of the garment elements bank: the bank of stored elements,
// the elements added to the current figure and the values the renderers
// read to colour them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "editing/figure_snapshots_state.h"
#include "program/state_reset.h"


namespace talven {

constexpr int BankViews = 5;
constexpr int BankTracingTypes = 5;
constexpr int BankElementTypes = 5;
constexpr int BankSlots = 99;
constexpr int BankEntries = 30;
constexpr int BankMembers = 10;

#pragma pack(push, 1)
// The garment-element bank as the personal bank file stores it: ten parallel
// members of 32-bit values, each indexed [view][tracing type][element type]
// [slot][entry]. Element number n lives in slot n; line k of an element is
// entries 2k and 2k + 1, all its curve data on entry 2k.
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
static_assert(offsetof(TElementBank, CurveFlag) == 2 * 1485000);
static_assert(offsetof(TElementBank, LineFlag) == 3 * 1485000);
static_assert(offsetof(TElementBank, CurveStartX) == 4 * 1485000);
static_assert(offsetof(TElementBank, CurveStartY) == 5 * 1485000);
static_assert(offsetof(TElementBank, ControlX) == 6 * 1485000);
static_assert(offsetof(TElementBank, ControlY) == 7 * 1485000);
static_assert(offsetof(TElementBank, CurveEndX) == 8 * 1485000);
static_assert(offsetof(TElementBank, CurveEndY) == 9 * 1485000);
// Value [v][t][e][s][j] of a member lies at 297,000v + 59,400t + 11,880e + 120s + 4j.
static_assert(sizeof(std::int32_t[BankTracingTypes][BankElementTypes][BankSlots][BankEntries]) == 297000);
static_assert(sizeof(std::int32_t[BankElementTypes][BankSlots][BankEntries]) == 59400);
static_assert(sizeof(std::int32_t[BankSlots][BankEntries]) == 11880);
static_assert(sizeof(std::int32_t[BankEntries]) == 120);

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
// The figure as element work found it (TakeTraceCopy), given back when the
// work ends: a store of its own, apart from the trace kept before moulding,
// which element work on a moulded trace must leave alone.
inline TFigureSnapshot ElementTraceCopy{};
inline int ElementTraceCopyTop = 0;

// The bank of stored elements, alive for the whole run.
alignas(64) inline TElementBank ElementBank{};
// In-use count of the selection (view, tracing type, element type).
inline int BankElementCount = 0;
// In-use count of each element type for the current view and tracing type.
inline int ElementTypeCounts[BankElementTypes] = {0, 0, 0, 0, 0};
// Figure entries of the viewed stored element.
inline int ElementEntryCount = 0;

// The personal bank file (LoadPersonalBank, SavePersonalBank,
// SavePersonalBankCopy, SavePersonalBankBackup) is in bust/personal_bank.h.

// The added garment elements put back: Start empties them and their saved
// copies; NewProject empties the project's elements; ProjectClosed and
// CollectionChanged keep them.
void ResetElementsState(StateReset what);

}  // namespace talven
