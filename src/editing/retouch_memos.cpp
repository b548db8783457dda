/*
 * Keeps copies of the figure in fixed arrays addressed by memo row and position. Storing copies
 * the figure arrays, those of TraceCopyBuffer and the entry count into one slot, and recalling
 * runs the same copies the other way. Removing closes the gap, so positions stay consecutive and
 * can serve as list indices. A row or position outside the list is refused before an array is
 * touched.
 */
#include "editing/retouch_memos.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "editing/figure_snapshots_state.h"
#include "editing/retouch_memos_state.h"

namespace talven {

namespace {

// member() reaches array k by stepping k * FigureCapacity floats from the start of a block, so the
// arrays must lie back to back in snapshot order. The build stops if the snapshot size or the
// place of the last array changes.
static_assert(sizeof(TFigureSnapshot) == MemoMembers * sizeof(float) * FigureCapacity);
static_assert(offsetof(TFigureArrays, FigureCurveControlY) == offsetof(TFigureSnapshot, ControlY));

bool validSlot(int row, int m) { return row >= 0 && row < MemoRows && m >= 0 && m < MemoListSize; }

// Member k of a snapshot-ordered block of 15 arrays.
float* member(void* block, int k) { return static_cast<float*>(block) + k * FigureCapacity; }

void copyMemoSlot(int row, int from, int to) {
  for (int k = 0; k < MemoMembers; ++k) {
    std::memcpy(MemoFigures[k][row][to], MemoFigures[k][row][from], sizeof MemoFigures[k][row][to]);
    std::memcpy(MemoCopyBuffer[k][row][to], MemoCopyBuffer[k][row][from], sizeof MemoCopyBuffer[k][row][to]);
  }
  MemoTop[row][to] = MemoTop[row][from];
  MemoCopyBufferTop[row][to] = MemoCopyBufferTop[row][from];
}

void clearMemoSlot(int row, int m) {
  for (int k = 0; k < MemoMembers; ++k) {
    std::memset(MemoFigures[k][row][m], 0, sizeof MemoFigures[k][row][m]);
    std::memset(MemoCopyBuffer[k][row][m], 0, sizeof MemoCopyBuffer[k][row][m]);
  }
  MemoTop[row][m] = 0;
  MemoCopyBufferTop[row][m] = 0;
}

}  // namespace

QString MemoEntryName(int n, int language) {
  if (n <= 1) return QStringLiteral("Trace in progress");
  QString prefix;
  if (language == 0) prefix = QString::fromUtf8("Mémo retouche N° ");
  else if (language == 1) prefix = QStringLiteral("Retouching memo N° ");
  return prefix + QString::number(n);
}

void StoreMemo(int row, int m) {
  if (!validSlot(row, m)) return;
  for (int k = 0; k < MemoMembers; ++k) {
    std::memcpy(MemoFigures[k][row][m], member(&Figure, k), sizeof MemoFigures[k][row][m]);
    std::memcpy(MemoCopyBuffer[k][row][m], member(&TraceCopyBuffer.Arrays, k), sizeof MemoCopyBuffer[k][row][m]);
  }
  MemoTop[row][m] = FigureScanTop();
  MemoCopyBufferTop[row][m] = FigureScanTop();
}

bool RecallMemo(int row, int m) {
  if (!validSlot(row, m)) return false;
  for (int k = 0; k < MemoMembers; ++k) {
    std::memcpy(member(&Figure, k), MemoFigures[k][row][m], sizeof MemoFigures[k][row][m]);
    std::memcpy(member(&TraceCopyBuffer.Arrays, k), MemoCopyBuffer[k][row][m], sizeof MemoCopyBuffer[k][row][m]);
  }
  // A cleared slot holds count 0 and zeroed arrays, so recalling it gives an empty figure.
  FigureTop = std::clamp<int>(MemoCopyBufferTop[row][m], 0, FigureCapacity);
  return true;
}

void RemoveMemo(int row, int m) {
  if (!validSlot(row, m)) return;
  // Ascending order reads each slot before it is overwritten: m = 1 copies 2 to 1, 3 to 2 and 4 to
  // 3, then slot 4 is cleared. For m = 4 just the clearing runs.
  for (int i = m; i + 1 < MemoListSize; ++i) copyMemoSlot(row, i + 1, i);
  clearMemoSlot(row, MemoListSize - 1);
}

}  // namespace talven
