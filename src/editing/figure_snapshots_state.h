// Copies of the figure's per-entry arrays: the full trace save and the other
// snapshots of the trace.
#pragma once

#include <cstddef>
#include <cstdint>

#include "canvas/figure_model.h"

namespace talven {

#pragma pack(push, 1)
// The fifteen per-entry arrays of the figure, without the count, in the copy
// order of the figure (lengths and angles are not part of it).
struct TFigureSnapshot {
  float X[FigureCapacity];
  float Y[FigureCapacity];
  float LineFlag[FigureCapacity];
  float Aux1[FigureCapacity];
  float Aux2[FigureCapacity];
  float Aux3[FigureCapacity];
  float Aux4[FigureCapacity];
  float CurveFlag[FigureCapacity];
  float CurveEndX[FigureCapacity];
  float CurveEndY[FigureCapacity];
  float CurveStartX[FigureCapacity];
  float CurveStartY[FigureCapacity];
  float SpareValue[FigureCapacity];
  float ControlX[FigureCapacity];
  float ControlY[FigureCapacity];
};

// A snapshot with the line lengths and angles.
struct TFigureSnapshotLengths {
  TFigureSnapshot Arrays;
  float LineLength[FigureCapacity];
  float LineAngle[FigureCapacity];
};

// A snapshot with line names, lengths and angles.
struct TFigureSnapshotNamed {
  TFigureSnapshot Arrays;
  char LineNames[FigureCapacity][40];
  float LineLength[FigureCapacity];
  float LineAngle[FigureCapacity];
};
#pragma pack(pop)
static_assert(sizeof(TFigureSnapshot) == 15 * 480);
static_assert(offsetof(TFigureSnapshot, CurveFlag) == 7 * 480);
static_assert(offsetof(TFigureSnapshot, ControlY) == 14 * 480);
static_assert(sizeof(TFigureSnapshotLengths) == 17 * 480);
static_assert(sizeof(TFigureSnapshotNamed) == 17 * 480 + 4800);

// The full save of the trace (its count lives in SavedTraceState).
inline TFigureSnapshotLengths SavedTrace{};
// The trace before moulding (the drawing's copy and paste have a buffer of
// their own, projects/drawing_clipboard_state.h).
inline TFigureSnapshotNamed TraceCopyBuffer{};
inline TFigureSnapshot TraceBeforeLineEdit{};
inline TFigureSnapshot TraceBeforeProportionalEdit{};

}  // namespace talven
