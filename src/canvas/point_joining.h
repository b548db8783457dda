// Tidying a hand-drawn figure in one go: nearly horizontal and vertical
// lines made straight, and line ends that nearly meet joined. Coordinates
// are copied from one entry to a nearby one as they are (nothing rounded,
// lengths not recomputed).
#pragma once

#include <QString>

namespace talven {

// Distance under which the axis corrections align two entries, in screen
// pixels at the zoom (the texts say 20).
constexpr int AxisCorrectionPixels = 30;
// Distance under which a curve end point joins its entry, model units.
constexpr int CurveEndJoinUnits = 30;

// The entry joining distance at `zoom`: (10 div zoom) x 30 model units.
int JoinDistance(int zoom);

// Each entry i >= 1 takes the Y of entry i - 1 (then, unless `yOnly`, the X)
// when their screen positions at `zoom` lie strictly within 30 pixels.
void CorrectAxes(int zoom, bool yOnly);
// Every entry lying strictly within JoinDistance(zoom) of an anchor entry (in
// X and in Y) moves onto it, anchors in increasing order over the figure as
// the earlier passes left it; curve start and end points within 30 units of
// their entry snap onto it. A figure of 2 entries or fewer is left alone.
void JoinClosePoints(int zoom);
// The same with anchors 0 .. anchors - 1 only (every entry still moves).
void JoinClosePoints(int zoom, int anchors);
// The joining of entries alone over entries 0 to 28 at zoom 2 (the base
// trace), whatever FigureTop is, provided it is above 2.
void JoinBaseTracePoints();

// The common start of the three corrections of the tool panel: the undo copy
// of a tool start (UndoTop = FigureTop) and the trace-state reset; the
// joining also marks the project modified. The window takes the full save,
// applies the correction and redraws.
void BeginFigureCorrection(bool joining);

// The maroon message_info texts.
QString AxisCorrectionText();
QString JoiningText();

// Starts the tool that bends a line into a curve between its end points
// (ToolCurveFromEndpoints): the trace-state reset, the pending measure name.
// The window copies Image1 into ToolStartImage, sets the custom cursor 10,
// the pen width and enables the undo button.
void StartCurveFromEndpoints();

}  // namespace talven
