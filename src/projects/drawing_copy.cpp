/*
 * Moves a whole drawing between the working figure and the run-wide clipboard by block copies.
 * Copying only reads the figure; pasting takes the same steps in the other direction, so a field
 * added to one must be added to the other. The pasted count and indices are clamped last, once the
 * trace state is back.
 */
#include "projects/drawing_copy.h"

#include <algorithm>
#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "plans/plans_state.h"
#include "projects/drawing_clipboard_state.h"

namespace talven {

static_assert(PlanLines == FigureCapacity, "one line name per figure entry");
// The block copies treat the snapshot as the leading part of the live arrays, so both need the
// same layout; a shift ahead of ControlY stops the build here.
static_assert(sizeof(TFigureSnapshot) <= sizeof(TFigureArrays));
static_assert(offsetof(TFigureArrays, FigureCurveControlY) == offsetof(TFigureSnapshot, ControlY));

namespace {

constexpr std::size_t kNameSize = sizeof DrawingClipboard.Trace.LineNames[0];

// Copies a zero-terminated name into a 40-character field, zero-filled.
void copyName(char (&to)[kNameSize], const char (&from)[kNameSize]) {
  // Reading stops one short of the field, so a 40-byte name without a terminator gives 39
  // characters and the last byte is still zero.
  const std::size_t n = strnlen(from, kNameSize - 1);
  std::memcpy(to, from, n);
  std::memset(to + n, 0, kNameSize - n);
}

int entryIndex(int value) { return std::clamp(value, 0, FigureCapacity - 1); }

}  // namespace

void CopyDrawing(const std::optional<PlanRef>& plan) {
  TFigureSnapshotNamed& trace = DrawingClipboard.Trace;
  std::memcpy(&trace.Arrays, &Figure, sizeof trace.Arrays);
  for (int i = 0; i < FigureCapacity; ++i) {
    if (plan) copyName(trace.LineNames[i], PlanLineNames[plan->view][plan->plan][i]);
    else std::memset(trace.LineNames[i], 0, kNameSize);
  }
  std::memcpy(trace.LineLength, FigureLineLength, sizeof trace.LineLength);
  std::memcpy(trace.LineAngle, FigureLineAngle, sizeof trace.LineAngle);
  TakeTraceState(DrawingClipboard.State);
}

void PasteDrawing(const std::optional<PlanRef>& plan) {
  const TFigureSnapshotNamed& trace = DrawingClipboard.Trace;
  std::memcpy(&Figure, &trace.Arrays, sizeof trace.Arrays);
  if (plan)
    for (int i = 0; i < FigureCapacity; ++i) copyName(PlanLineNames[plan->view][plan->plan][i], trace.LineNames[i]);
  std::memcpy(FigureLineLength, trace.LineLength, sizeof trace.LineLength);
  std::memcpy(FigureLineAngle, trace.LineAngle, sizeof trace.LineAngle);
  GiveBackTraceState(DrawingClipboard.State);
  // The buffer may hold anything; the figure never reads past its entries.
  FigureTop = std::clamp(FigureTop, 0, FigureCapacity);
  // A count may equal FigureCapacity, but an index must stay one below it; negative values become
  // 0.
  ChosenLine = entryIndex(ChosenLine);
  FirstChosenLine = entryIndex(FirstChosenLine);
}

}  // namespace talven
