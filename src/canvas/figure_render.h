// Repainting the figure on the drawing images, and the hit tests that the
// canvas mouse handlers read back.
//
// The usual full repaint is DrawFigurePoints(MouseX, MouseY), then
// DrawFigureCurves, then DrawFigureLines: the first clears Image1 and Image3
// and draws points and lines, the second adds the curves, the third repaints
// the lines on Image1 with the highlight of the line under the mouse.
//
// Two model-to-screen conversions are used on purpose:
//   s(m) = trunc(m x 0.1 x zoom)        main renderers (Image1, Image3)
//   w(m) = trunc(m / (10 div zoom))     work image, second figure, previews
// They agree only at zoom 1, 2, 5 and 10.
//
// The routines read the figure state (figure_model.h, trace_state.h) and
// write DrawCursor, PointScreenX/Y, LineHitFlag and SelectedPoint as the
// mouse handlers expect. What belongs to the window (the images, the zoom,
// the colour boxes, the line-catch list) comes in a FigureSurfaces.
#pragma once

#include "platform/canvas.h"
#include "platform/colors.h"

namespace talven {

struct FigureSurfaces {
  plat::Canvas* image1 = nullptr;     // Image1, the drawing surface
  plat::Canvas* image3 = nullptr;     // Image3, the second drawing image
  plat::Canvas* workImage = nullptr;  // WorkImage, off-screen
  int zoom = 1;                       // position of sTrackBar1, 1..10
  // Selected colours of sColorBox_couleur_base and sColorBox_couleur_element.
  plat::TColor baseColour = plat::clMenuHighlight;
  plat::TColor elementColour = plat::clMenuHighlight;
  // Item index of sListBox2: the line-catch margin is 30 x (index + 1) px.
  int lineCatchIndex = 0;
};

// Points and lines on Image1 and Image3; point hit test at (x, y).
void DrawFigurePoints(const FigureSurfaces& s, int x, int y);
// Lines on Image1 with the line under (MouseX, MouseY) in red. The pair past
// FigureTop is drawn only while a stroke is in progress (FigureTop odd).
void DrawFigureLines(const FigureSurfaces& s, int x, int y);
// Béziers of every line on Image1 and Image3 (white for straight lines).
void DrawFigureCurves(const FigureSurfaces& s, int x, int y);

// The same on the off-screen work image, with w().
void DrawFigurePointsOnWorkImage(const FigureSurfaces& s, int x, int y);
void DrawFigureCurvesOnWorkImage(const FigureSurfaces& s, int x, int y);

// The distance-and-angle working copy, with w().
void DrawSecondFigurePoints(const FigureSurfaces& s, int x, int y);
void DrawSecondFigureCurves(const FigureSurfaces& s, int x, int y);

// Labels "P0", "P1", ... beside every point, on Image1.
void DrawPointNumbers(const FigureSurfaces& s);
// Béziers on Image1, the one whose end-point box holds the mouse in red.
void DrawCurvesWithHover(const FigureSurfaces& s, int x, int y);
// Drag previews on Image1, offset by the travel since the last press.
void PreviewDrawingMove(const FigureSurfaces& s, int x, int y);
void PreviewSelectedLinesMove(const FigureSurfaces& s, int x, int y);

// ---- Hit tests, as the renderers apply them --------------------------------

// The point hit test: the square of +-3 screen pixels around s(entry),
// strict bounds.
bool PointUnderPosition(int entry, int x, int y, int zoom);
// The line hit test of DrawFigureLines for the line whose end entry is `c`
// against the position (px, py) with the margin of line-catch item
// `lineCatchIndex`.
bool LineUnderPosition(int c, int px, int py, int zoom, int lineCatchIndex);

}  // namespace talven
