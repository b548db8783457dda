// The drawing-step history: after each completed drawing action the whole
// figure is copied into the step of its view, so the user can step back and
// forward through the recorded figures. The project file stores it whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "canvas/figure_model.h"

namespace talven {

constexpr int HistorySlots = 5;    // slot 1 front (or no view), 2 profile, 3 back
constexpr int HistorySteps = 120;
constexpr int HistoryMembers = 17; // the figure arrays in their copy order

#pragma pack(push, 1)
// Member k is a copy of the k-th figure array (FigureX .. FigureLineAngle),
// value of slot s, step t, entry e at [k][s][t][e]; raw 32-bit words.
struct TTraceHistory {
  float Member[HistoryMembers][HistorySlots][HistorySteps][FigureCapacity];
};
#pragma pack(pop)
static_assert(sizeof(TTraceHistory) == 17 * 288000);

inline TTraceHistory TraceHistory{};
// FigureTop of the figure recorded at [slot][step].
inline std::int32_t TraceHistoryTop[HistorySlots][HistorySteps] = {};
static_assert(sizeof(TraceHistoryTop) == 2400);

// Step of the last recording (sLabel135) and step shown (sLabel133).
inline int LastStepNumber = 0;
inline int ShownStepNumber = 0;

}  // namespace talven
