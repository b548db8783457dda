// Retouch memos: stored versions of the figure with the copy buffer of that
// moment, per memo row (1 front or no view, 2 profile, 3 back) and memo index.
#pragma once

#include <cstdint>

#include "canvas/figure_model.h"

namespace talven {

constexpr int MemoRows = 5;
constexpr int MemoIndices = 120;  // only 0..4 occur
constexpr int MemoMembers = 15;   // snapshot order: X, Y, LineFlag, Aux1..Aux4, CurveFlag,
                                  // CurveEndX/Y, CurveStartX/Y, SpareValue, ControlX, ControlY

using TMemoArrays = float[MemoMembers][MemoRows][MemoIndices][FigureCapacity];

inline TMemoArrays MemoFigures = {};
// FigureTop at the time of the memo; 0 for a memo never stored or deleted.
inline std::int32_t MemoTop[MemoRows][MemoIndices] = {};
inline TMemoArrays MemoCopyBuffer = {};
inline std::int32_t MemoCopyBufferTop[MemoRows][MemoIndices] = {};
static_assert(sizeof(TMemoArrays) == 15 * 288000);
static_assert(sizeof(MemoTop) == 2400);

}  // namespace talven
