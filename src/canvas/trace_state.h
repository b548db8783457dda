// Tool codes and the canvas interaction state: the one-byte tool code that the
// tool buttons write and the canvas handlers branch on, the guide-drag byte
// beside it, the record TTraceState that the full save and the moulding keep
// with the figure, and the interaction variables of the canvas.
//
// ToolMode and GuideDragMode are byte members of the main window; they live
// here as process-wide values so that the canvas logic can be tested without
// a window. The main window reads and writes these same variables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/panel_drag.h"

namespace talven {

// The tool codes. No other value is ever stored in ToolMode.
enum ToolCode : std::uint8_t {
  ToolNone = 1,
  ToolMovePoint = 7,
  ToolLineLengthAngle = 8,
  ToolToggleLine = 9,
  ToolCutLine = 10,
  ToolRepositionDrawing = 24,
  ToolCurveOnLine = 25,
  ToolRestoreLine = 26,
  ToolRectangle = 35,
  ToolBisectorPoint = 37,
  ToolPointAtDistance = 38,
  ToolPointByPoint = 42,
  ToolPointOnAxis = 50,
  ToolContourStep = 60,
  ToolIsolatePiece = 62,
  ToolMeasureLine = 63,
  ToolDeletePoint = 71,
  ToolContinuousLines = 86,
  ToolMoveLines = 87,
  ToolSelectLines = 100,
  ToolCurveFromEndpoints = 112,
  ToolShowPoints = 113,
};

// True for the values above.
bool IsToolCode(int code);

// Current tool (byte member of the main window). 1 = no tool.
inline std::uint8_t ToolMode = ToolNone;
// The byte after ToolMode, cleared together with it.
inline std::uint8_t ToolModeSpare = 0;
// No tool (a click on a floating panel that was not dragged).
inline void ClearToolMode() {
  ToolMode = ToolNone;
  ToolModeSpare = 0;
}
// Guide being placed: 0 none, 2 vertical guide, 3 horizontal guide.
inline std::uint8_t GuideDragMode = 0;
// Dragging a floating panel: the press position, the last move's offset,
// and 1 once the mouse moved with the button down.
inline int PanelDragStartX = 0;
inline int PanelDragStartY = 0;
inline int PanelDragDeltaX = 0;
inline int PanelDragDeltaY = 0;
inline int PanelDragged = 0;
// The one record every floating panel's drag writes (plat::makeDraggable,
// and the elements window's handlers through the same steps).
inline constexpr plat::PanelDragRecord PanelDrag{&PanelDragStartX, &PanelDragStartY, &PanelDragDeltaX,
                                                 &PanelDragDeltaY, &PanelDragged};

#pragma pack(push, 1)
// Eleven 32-bit signed integers in this order. SelectionArmed and
// LineHitFlag are floats in the live state and stored truncated here.
struct TTraceState {
  std::int32_t ChosenLine;
  std::int32_t HoverHitReady;
  std::int32_t FirstChosenLine;
  std::int32_t LineChosen;
  std::int32_t FigureTop;
  std::int32_t StrokeStarted;
  std::int32_t TraceStateReserved;
  std::int32_t PointHit;
  std::int32_t ToolStartedFlag;
  std::int32_t SelectionArmed;
  std::int32_t LineHitFlag;
};
#pragma pack(pop)
static_assert(sizeof(TTraceState) == 44);
static_assert(offsetof(TTraceState, FigureTop) == 16);
static_assert(offsetof(TTraceState, SelectionArmed) == 36);
static_assert(offsetof(TTraceState, LineHitFlag) == 40);

// Taken by the full saves, given back by their recalls.
inline TTraceState SavedTraceState{};
// Taken when the trace is moulded, given back by the bust-view creations
// and the return to the trace before moulding.
inline TTraceState MouldTraceState{};

// ---- Interaction variables (screen = Image1 pixels at the current zoom) ----

inline int MouseButtonDown = 0;     // 1 from a press on the canvas to its release
inline int LastClickX = 0;          // last press after snapping, screen
inline int LastClickY = 0;
inline int ClickX = 0;              // last press before any tool logic, screen
inline int ClickY = 0;
inline int ClickCount = 0;          // presses in the current multi-click tool
inline int AnchorPoint[2] = {0, 0}; // start of the current stroke, screen
inline int StrokeStarted = 0;       // 1 once the stroke has its first entry
inline int PointHit = 0;            // a press hit a figure point (SelectedPoint: which)
inline int HoverPoint = 0;          // point under the mouse (ShowPointReadout)
inline float LineHitFlag = 0.0f;    // 1.0 set by every press; consumed by line tools
inline float SelectionArmed = 0.0f; // 1.0: the line hit test stops at the hit line
inline int HoverHitReady = 0;       // the next press acts on the line under the mouse
inline int LineChosen = 0;          // ToolCurveOnLine has chosen its line
inline int FirstChosenLine = 0;     // end entry of that line
inline int ChosenLine = 0;          // the same entry, for the curve preview
inline int TwoPointState = 0;       // rectangle and bisector tools: 0..4
inline int TwoPointFirstSet = 0;
inline int FirstPointX = 0;
inline int FirstPointY = 0;
inline int SecondPointX = 0;
inline int SecondPointY = 0;
inline int ThirdPoint = 0;
inline int PointOnLineState = 0;    // point-on-line tools 38 and 50
inline int PointOnLineEntry = 0;
inline int DragInProgress = 0;      // move-lines / reposition drag in progress
inline int MeasureP1Pending = 0;    // measuring tool 63
inline int MeasureP2Pending = 0;
inline int MeasureOrigin[2] = {0, 0};
inline int LineCount = 0;           // lines drawn by the tools
inline int RedoLimit = 0;           // highest entry count line stepping returns to
inline int RedrawFromEntry = 0;     // first entry redrawn by rubber-band previews
inline int ToolStartedFlag = 0;     // set to 1 at tool starts; carried in TTraceState
inline int TraceStateReserved = 0;  // always 0; carried in TTraceState
// Entry browsed by the line browser (position of sUpDown8).
inline int SharedIndex = 0;

// Overlay flags of the line lengths.
// 1 while the all-lengths display is on.
inline int AllLengthsShown = 0;
// Set by the measure panels while they show the line lengths.
inline int LineMaskShown = 0;
// The length and dimension overlays; cleared when the all-lengths display
// comes on, so that only one of them redraws after a change.
inline int LengthsShown = 0;
inline int DimensionsShown = 0;
// The unrounded length of the last line computed, cm.
inline double CurrentLineLength = 0.0;

// Written by the tool starters (canvas/tool_starters.h).
// The name given to the next drawn line (36 characters with the terminator).
inline char PendingMeasureName[36] = {};
// The cursor of Image1 kept while a tool runs or a guide is hovered.
inline int SavedCursor = 0;
// 1: the point drag moves the coincident points of both lines.
inline int LinkPointEditMode = 0;

#pragma pack(push, 1)
// Direction of the line being drawn (two-point tools and line dialogs).
struct TLineDirectionWork {
  double DeltaX;
  double DeltaY;
  double DirectionDeg;
};
#pragma pack(pop)
static_assert(sizeof(TLineDirectionWork) == 24);
inline TLineDirectionWork LineDirectionWork{};

// Copies the eleven variables, in field order, into `state`.
void TakeTraceState(TTraceState& state);
// Copies them back; SelectionArmed and LineHitFlag become floats again.
void GiveBackTraceState(const TTraceState& state);
// Sets them to 0, all but FigureTop.
void ClearTraceInteraction();

}  // namespace talven
