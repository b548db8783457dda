// Measuring overlays over the drawing: the heights and widths of the figure
// drawn as dimension lines on Image1, the 1, 5 or 10 cm grid on Image2, the
// length label of the line under the mouse, the highlight of one cutting-plan
// line on Image3, and a line's length stored as a measure. The window reads
// its controls, calls these and shows what they return.
#pragma once

#include <QString>
#include <optional>

#include "canvas/figure_render.h"
#include "canvas/line_lengths.h"
#include "platform/canvas.h"
#include "platform/colors.h"

namespace talven {

// ---- Heights and widths -------------------------------------------------------

enum class MeasureOverlay {
  Heights,  // DimensionsShown: "Haut = " from every start point down to the lowest end
  Widths,   // LengthsShown: "L=" / "Larg = " widths and same-height distances
};

// Draws the heights overlay over Image1 as it stands (nothing when FigureTop
// is 0). Sets DimensionLineY, leaves DrawCursor at the first even number not
// below FigureTop and MessageBuffer at the last label written. Returns the
// last label texts (empty when no line was measured).
LengthLabels DrawHeightsOverlay(plat::Canvas& image1, int zoom);
// Draws the widths overlay (both passes); DrawCursor ends at the first odd
// number not below FigureTop.
LengthLabels DrawWidthsOverlay(plat::Canvas& image1, int zoom);

// The toggle of either overlay: off when its flag is 1 (the figure redrawn
// without it), else every length overlay off, this one on, ToolMode
// ToolNone and the overlay drawn. The result is what the window shows.
AllLengthsToggleResult ToggleMeasureOverlay(MeasureOverlay which, const FigureSurfaces& s);

// ---- Grid -----------------------------------------------------------------------

// The grid of `stepCm` at `zoom`, in screen pixels: its step g, the page W x H
// and the middle M the vertical lines start from (see the definitions in
// overlays.cpp).
struct GridGeometry {
  int step = 0;
  int width = 0;
  int height = 0;
  int middle = 0;
};
GridGeometry GridGeometryFor(int stepCm, int zoom);

// Draws the grid lines of `stepCm` (1, 5 or 10) on `image2` in `colour` with
// the canvas's pen width, each line once, then the two step labels in white.
// Returns the number of vertical line positions (the progress count); 0 and
// nothing drawn for a step below 1. Sets GridStepCm.
int DrawGrid(plat::Canvas& image2, int zoom, int stepCm, plat::TColor colour);

// ---- Live length label ----------------------------------------------------------

// The length label of the line ending at SelectedPoint, drawn as the
// all-lengths display draws each line; the other length overlays count as
// off afterwards. Returns the label texts when one was drawn.
std::optional<LengthLabels> DrawLiveLengthLabel(plat::Canvas& image1, int zoom, int bustImageWidth);

// ---- Cutting-plan line highlight ------------------------------------------------

// Line `line` (1..119) of plan [view][plan] drawn thick in fuchsia on
// `image3` at plan zoom `planZoom`, with its two point names; DrawCursor takes
// the line number. A line outside 1..119 draws nothing; a view or plan index
// outside its table counts as 0.
void HighlightPieceLine(plat::Canvas& image3, int line, int view, int plan, int planZoom);

// ---- A line's length as a measure ------------------------------------------------

struct StoredLineMeasure {
  bool stored = false;          // the call was for a chosen line and a measure row
  QString sEdit3;               // the length shown
  bool enableSaveButton = false;  // sSpeedButton81: the row had no value yet
};
// Writes the rounded length of line `line` (FigureLineLength[2 line + 1])
// into row `row` of the base size's column of MeasurementTable (at most 29
// characters). Nothing for line < 0 or a row outside 0..119; the table keeps
// its values for a base size outside 34..52.
StoredLineMeasure StoreLineLengthAsMeasure(int line, int row);

}  // namespace talven
