// The figure (the "trace"): one process-wide set of parallel per-entry arrays
// with its entry count, the undo and redo copies, the cursors and flags that
// every drawing loop shares, and the scale values of the drawing surface.
//
// Entries pair into lines: line k is entry 2k (start) and entry 2k + 1 (end).
// Lines never share entries. Flags are floats compared with 1.0 and 0.0.
// Model units are pixels of the drawing surface at zoom 10.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/whole_numbers.h"

namespace talven {

// Capacity of the figure: 120 entries, 60 lines.
constexpr int FigureCapacity = 120;

#pragma pack(push, 1)
// The current figure. The member order is the copy order used wherever the
// figure is copied or stored member by member (snapshots, views, project).
struct TFigureArrays {
  float FigureX[FigureCapacity];              // X of the point, model units
  float FigureY[FigureCapacity];              // Y of the point, model units
  float FigureLineFlag[FigureCapacity];       // 1.0 visible, 0 hidden/deleted
  float FigureAux1[FigureCapacity];           // reserved, carried with the figure
  float FigureAux2[FigureCapacity];
  float FigureAux3[FigureCapacity];
  float FigureAux4[FigureCapacity];
  float FigureCurveFlag[FigureCapacity];      // 1.0 drawn as a Bézier curve
  float FigureCurveEndX[FigureCapacity];      // Bézier end (on the end entry)
  float FigureCurveEndY[FigureCapacity];
  float FigureCurveStartX[FigureCapacity];    // Bézier start (on the start entry)
  float FigureCurveStartY[FigureCapacity];
  float FigureSpareValue[FigureCapacity];     // carried, never computed
  float FigureCurveControlX[FigureCapacity];  // control point (end entry), used twice
  float FigureCurveControlY[FigureCapacity];
  float FigureLineLength[FigureCapacity];     // cm, on the end entry (2k + 1)
  float FigureLineAngle[FigureCapacity];      // degrees, on the end entry
};

// A one-level copy of part of the figure.
struct TFigureUndoSet {
  float X[FigureCapacity];
  float Y[FigureCapacity];
  float LineFlag[FigureCapacity];
  float CurveFlag[FigureCapacity];
  float Aux3[FigureCapacity];
  float Aux4[FigureCapacity];
  float ControlX[FigureCapacity];
  float ControlY[FigureCapacity];
  std::int32_t Count;
};

// The working copy of the distance-and-angle tool, addressed by element.
struct TSecondFigure {
  float X[FigureCapacity];
  float Y[FigureCapacity];
  float LineAngle[FigureCapacity];
  float LineFlag[FigureCapacity];
  float CurveFlag[FigureCapacity];
  float LineLength[FigureCapacity];
  float CurveStartX[FigureCapacity];
  float CurveStartY[FigureCapacity];
  float CurveEndX[FigureCapacity];
  float CurveEndY[FigureCapacity];
  float ControlX[FigureCapacity];
  float ControlY[FigureCapacity];
};

// The lines picked by the select tool, parallel to the figure. An entry is
// selected when its X and Y are above 10.
struct TLineSelection {
  float X[FigureCapacity];
  float Y[FigureCapacity];
  std::int32_t CurveFlag[FigureCapacity];
  std::int32_t LineFlag[FigureCapacity];
  float CurveStartX[FigureCapacity];
  float CurveStartY[FigureCapacity];
  float ControlX[FigureCapacity];
  float ControlY[FigureCapacity];
  float CurveEndX[FigureCapacity];
  float CurveEndY[FigureCapacity];
};
#pragma pack(pop)

static_assert(sizeof(TFigureArrays) == 17 * 480, "17 arrays of 120 floats");
static_assert(offsetof(TFigureArrays, FigureLineFlag) == 2 * 480);
static_assert(offsetof(TFigureArrays, FigureCurveFlag) == 7 * 480);
static_assert(offsetof(TFigureArrays, FigureCurveEndX) == 8 * 480);
static_assert(offsetof(TFigureArrays, FigureCurveStartX) == 10 * 480);
static_assert(offsetof(TFigureArrays, FigureSpareValue) == 12 * 480);
static_assert(offsetof(TFigureArrays, FigureCurveControlX) == 13 * 480);
static_assert(offsetof(TFigureArrays, FigureLineLength) == 15 * 480);
static_assert(offsetof(TFigureArrays, FigureLineAngle) == 16 * 480);
static_assert(sizeof(TFigureUndoSet) == 8 * 480 + 4);
static_assert(offsetof(TFigureUndoSet, CurveFlag) == 3 * 480);
static_assert(offsetof(TFigureUndoSet, ControlY) == 7 * 480);
static_assert(offsetof(TFigureUndoSet, Count) == 8 * 480);
static_assert(sizeof(TSecondFigure) == 12 * 480);
static_assert(sizeof(TLineSelection) == 10 * 480);

// ---- The figure -----------------------------------------------------------

inline TFigureArrays Figure{};
// The members under their own names, as the drawing code uses them.
inline float (&FigureX)[FigureCapacity] = Figure.FigureX;
inline float (&FigureY)[FigureCapacity] = Figure.FigureY;
inline float (&FigureLineFlag)[FigureCapacity] = Figure.FigureLineFlag;
inline float (&FigureAux1)[FigureCapacity] = Figure.FigureAux1;
inline float (&FigureAux2)[FigureCapacity] = Figure.FigureAux2;
inline float (&FigureAux3)[FigureCapacity] = Figure.FigureAux3;
inline float (&FigureAux4)[FigureCapacity] = Figure.FigureAux4;
inline float (&FigureCurveFlag)[FigureCapacity] = Figure.FigureCurveFlag;
inline float (&FigureCurveEndX)[FigureCapacity] = Figure.FigureCurveEndX;
inline float (&FigureCurveEndY)[FigureCapacity] = Figure.FigureCurveEndY;
inline float (&FigureCurveStartX)[FigureCapacity] = Figure.FigureCurveStartX;
inline float (&FigureCurveStartY)[FigureCapacity] = Figure.FigureCurveStartY;
inline float (&FigureSpareValue)[FigureCapacity] = Figure.FigureSpareValue;
inline float (&FigureCurveControlX)[FigureCapacity] = Figure.FigureCurveControlX;
inline float (&FigureCurveControlY)[FigureCapacity] = Figure.FigureCurveControlY;
inline float (&FigureLineLength)[FigureCapacity] = Figure.FigureLineLength;
inline float (&FigureLineAngle)[FigureCapacity] = Figure.FigureLineAngle;

// Number of entries in use; entry FigureTop is the next free one.
inline int FigureTop = 0;
// FigureTop held to the arrays: the entries a scan may look at, whatever
// FigureTop holds.
inline int FigureScanTop() { return FigureTop < 0 ? 0 : FigureTop > FigureCapacity ? FigureCapacity : FigureTop; }

// Undo copy taken when a tool starts, and what an undo replaced.
inline TFigureUndoSet FigureUndo{};
inline TFigureUndoSet FigureRedo{};
inline float (&UndoFigureX)[FigureCapacity] = FigureUndo.X;
inline float (&UndoFigureY)[FigureCapacity] = FigureUndo.Y;
inline float (&UndoFigureLineFlag)[FigureCapacity] = FigureUndo.LineFlag;
inline float (&UndoFigureCurveFlag)[FigureCapacity] = FigureUndo.CurveFlag;
inline float (&UndoFigureAux3)[FigureCapacity] = FigureUndo.Aux3;
inline float (&UndoFigureAux4)[FigureCapacity] = FigureUndo.Aux4;
inline float (&UndoFigureControlX)[FigureCapacity] = FigureUndo.ControlX;
inline float (&UndoFigureControlY)[FigureCapacity] = FigureUndo.ControlY;
inline std::int32_t& UndoTop = FigureUndo.Count;
inline float (&RedoFigureX)[FigureCapacity] = FigureRedo.X;
inline float (&RedoFigureY)[FigureCapacity] = FigureRedo.Y;
inline float (&RedoFigureLineFlag)[FigureCapacity] = FigureRedo.LineFlag;
inline float (&RedoFigureCurveFlag)[FigureCapacity] = FigureRedo.CurveFlag;
inline float (&RedoFigureAux3)[FigureCapacity] = FigureRedo.Aux3;
inline float (&RedoFigureAux4)[FigureCapacity] = FigureRedo.Aux4;
inline float (&RedoFigureControlX)[FigureCapacity] = FigureRedo.ControlX;
inline float (&RedoFigureControlY)[FigureCapacity] = FigureRedo.ControlY;
inline std::int32_t& RedoTop = FigureRedo.Count;
// The whole figure as the undo and redo sets last took it. The sets keep
// eight members (the layout the project file stores); these keep the other
// nine, and are used only while their eight members still equal the set's.
inline TFigureArrays UndoFigureWhole{};
inline TFigureArrays RedoFigureWhole{};

// The distance-and-angle working copy and its count.
inline TSecondFigure SecondFigure{};
inline int SecondFigureCount = 0;
inline int AngleToolLineCount = 0;
inline int AngleToolTop = 0;

// Lines picked by the select tool.
inline TLineSelection LineSelection{};

// ---- Cursors and flags of the figure ----------------------------------------

// Entry index every drawing and hit-test loop steps through; callers read it
// after the call (after a line hit it holds the end entry of the hit line).
inline int DrawCursor = 0;
// Screen position of the point last found under the mouse by a point renderer.
inline int PointScreenX = 0;
inline int PointScreenY = 0;
// Entry of the line end last highlighted by the line renderer or picked.
inline int SelectedPoint = 0;

// ---- Scale and state shared by all drawing ----------------------------------

// Printable page in pixels (A4 at 200 dots per inch).
inline int PageWidth = 1654;
inline int PageHeight = 2338;
// Size of the drawing bitmaps at zoom 10.
inline int CanvasWidth = 4 * 1654;   // 6,616
inline int CanvasHeight = 6 * 2338;  // 14,028
// Model pixels per centimetre.
inline int PixelsPerCm = 78;
// Degrees-to-radians factor of every angle computation: the float nearest
// 3.14 / 180 (deliberately not pi / 180).
inline float DegToRad = static_cast<float>(3.14L / 180.0L);
// Base size of the project and the size chosen in the size lists (34..52).
inline int BaseSize = 34;
inline int CurrentSize = 34;
// Last mouse position over the drawing image, screen pixels at the zoom.
inline int MouseX = 0;
inline int MouseY = 0;
// Pen width of every figure drawing (the number shown by sComboBox20).
inline int PenWidth = 2;
// 1: the renderers draw a red disc on each point.
inline int PointMarkersShown = 0;

// Zoom state of the drawing area (used by the zoom change and its reset).
inline int ZoomResetActive = 0;
inline int ZoomResetRedraw = 0;
// Step of the ruler graduations in cm (1, 5 or 10).
inline int GridStepCm = 5;

// ---- Conversions between model and screen -----------------------------------
// They agree only at zoom 1, 2, 5 and 10; each caller uses the one its step
// names.

// Step factor 10 div zoom: 10, 5, 3, 2, 2, 1, 1, 1, 1, 1 for zoom 1..10.
constexpr int ZoomStep(int zoom) { return zoom > 0 ? 10 / zoom : 10; }
// A screen position from its unrounded value: truncated toward zero, held
// within +-2^30 pixels (not a number gives 0). A point far outside any
// picture thus stays far outside it, and the few pixels the drawings and
// hit tests add to it cannot overflow.
inline int ScreenPixel(long double v) { return plat::truncToInt(v); }
// Screen from model in the main renderers: trunc(model x 0.1 x zoom).
inline int ModelToScreen(double model, int zoom) {
  return ScreenPixel(static_cast<long double>(model) * 0.1L * zoom);
}
// Screen from model in the work-image, second-figure and preview renderers:
// trunc(model / (10 div zoom)).
inline int ModelToScreenStep(double model, int zoom) { return ScreenPixel(model / ZoomStep(zoom)); }
// Model from screen in the mouse handlers: (10 div zoom) x screen.
constexpr int ScreenToModelStep(int screen, int zoom) { return ZoomStep(zoom) * screen; }
// Model from screen, "ten over zoom": screen x 10, then integer division.
constexpr int ScreenToModel(int screen, int zoom) { return zoom > 0 ? screen * 10 / zoom : screen * 10; }

// ---- Changing the figure ------------------------------------------------------

// Appends line (x0, y0)-(x1, y1) at FigureTop as every drawing tool does:
// both entries visible and straight, FigureTop advanced by 2, the project
// marked modified. Refused (false, nothing changed) when the figure has no
// room for two more entries.
bool AppendFigureLine(float x0, float y0, float x1, float y1);
// Turns line k into a curve: curve flags of both entries 1.0, the start
// point on entry 2k, the control and end points on entry 2k + 1. False when
// k is not a line of the arrays.
bool MakeFigureCurve(int k, float startX, float startY, float controlX, float controlY, float endX,
                     float endY);

// ---- Initialisation -----------------------------------------------------------

// Start values of the figure: every line flag 1.0, every curve flag 0 (the
// other members are left as they are; they are zero at start).
void InitFigureArrays();
// Clears every entry of the figure (coordinates, curve points, lengths and
// angles to 0, line flags 1.0, curve flags 0) and sets FigureTop to 0.
void ClearFigure();

}  // namespace talven
