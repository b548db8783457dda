// Starting the drawing tools. A tool button does not draw: its starter checks
// that the figure has room, writes the hint into the information line,
// takes the one-level undo copy, resets the interaction state and sets the
// tool code, the cursor and the picture of the drawing at the start. The
// canvas mouse handlers then do the tool's work according to ToolMode.
//
// StartTool works on the process-wide state; what belongs to the window
// (message_info, the zoom track bar, the nested handlers of other panels,
// Image1's cursor and pen, ToolStartImage, the undo button) goes through a
// StarterWindow that the main window implements.
#pragma once

#include <QString>

#include "canvas/trace_state.h"
#include "platform/colors.h"

namespace talven {

// The state the starters write (PendingMeasureName, SavedCursor,
// LinkPointEditMode, LineDirectionWork) is in canvas/trace_state.h.

// Cursors the starters give Image1: the program's cursor 10 ("CURSEUR1") and
// the window library's standard cursors by their numbers.
enum StarterCursor : int {
  CursorCurseur1 = 10,
  CursorArrow = -2,
  CursorSizeNESW = -6,
  CursorDrag = -12,
  CursorHandPoint = -21,
  CursorSizeAll = -22,
};

enum class ToolStarter {
  PointByPoint,       // sSpeedButton15
  ContinuousLines,    // sSpeedButton56_continu
  LineLengthAngle,    // sSpeedButton19
  SelectLines,        // sSpeedButton110
  PointAtDistance,    // sSpeedButton40 (handler sSpeedButton43Click)
  PointOnAxis,        // sSpeedButton17
  MovePoint,          // sSpeedButton18
  MoveLinkPoint,      // sSpeedButton91_sup_droit
  ToggleLine,         // sSpeedButton23
  CutLine,            // sSpeedButton22
  CurveOnLine,        // sSpeedButton28
  RestoreLine,        // sSpeedButton30, sSpeedButton99
  MoveLines,          // sSpeedButton111, sSpeedButton24_dep
  RepositionDrawing,  // sSpeedButton45
  ShowPoints,         // sSpeedButton34, sSpeedButton76
  Rectangle,          // sSpeedButton39
  BisectorPoint,      // sSpeedButton41
};

// Controls the starters read.
struct StarterControls {
  int zoom = 1;                       // sTrackBar1
  bool elementPanelVisible = false;   // sPanel20
  bool withBaseTraceAccess = false;   // sRadioButton30_avec_tracer_base
  bool withArm = false;               // sRadioButton25
};

// The window's side of a tool start.
class StarterWindow {
 public:
  virtual ~StarterWindow() = default;
  // message_info: text and font colour.
  virtual void setInfo(const QString& text, plat::TColor colour) = 0;
  // The moulded-trace question (its answer does not stop the starter).
  virtual void confirmReturnToUnmouldedFigure() = 0;
  // Sets sTrackBar1 and runs the zoom change (also when the position does
  // not change).
  virtual void setZoom(int zoom) = 0;
  // The full save of the trace (sSpeedButton32Click).
  virtual void fullTraceSave() = 0;
  // Enables Timer3 (blinking of the selected lines).
  virtual void startBlinkTimer() = 0;
  // Repaints points, curves and lines at the mouse position.
  virtual void redrawFigure() = 0;
  // Computes and shows the line lengths (ComputeFigureLineLengths).
  virtual void showLineLengths() = 0;
  // Image1's pen width becomes PenWidth; with `black`, brush and pen black.
  virtual void setDrawingPen(bool black) = 0;
  // ToolStartImage takes Image1's picture, Image1 takes `cursor`, and the
  // undo button sSpeedButton26 is enabled.
  virtual void toolStarted(int cursor) = 0;
};

struct StarterResult {
  bool started = false;   // false: refused at the figure's limit
  int cursor = 0;         // the cursor Image1 was given
};

// Runs the starter of a tool. A starter with a limit refuses, with the
// limit message, when FigureTop is above its limit (118 for the line tools,
// 94 for the point and select tools); the line tools have then already put
// the length and dimension overlays off, and nothing else has changed.
StarterResult StartTool(ToolStarter tool, const StarterControls& controls, StarterWindow& window);

// Point markers (sSpeedButton43_masque): PointMarkersShown switches between
// 1 and 0; the window then redraws and runs the zoom change.
void TogglePointMarkers();

// Straightens the end point of every nearly horizontal line (Y within 20 of
// its start) or, failing that, nearly vertical line (X within 20).
void StraightenNearAxisLines();

// Length in cm of the line from (FirstPointX, FirstPointY) to (SecondPointX,
// SecondPointY), Image1 pixels at `zoom`: dx and dy count both end pixels.
// Keeps the deltas and the direction in LineDirectionWork and the length in
// CurrentLineLength; returns it truncated. 0 when a point is unset (X < 1).
int ComputeLineAngleAndLength(int zoom);

// Texts of the starters.
QString FigureLimitTitle();
QString FigureLimitText();

}  // namespace talven
