// The canvas mouse-move handler and its previews: the rubber band of the
// stroke tools, the test line of the distance-and-angle tool, the drag of a
// point, guide drags and hover marks.
//
// Previews draw over Image1 as it stands and record the area they covered;
// the next move puts back only that area (white, or the picture of the tool
// start for the rubber band) and repaints the figure's lines over it. A move
// therefore never clears or copies the whole drawing surface.
#pragma once

#include <QRect>

#include "canvas/mouse_state.h"

namespace talven {

class CanvasHost;
struct BaseSurfaceControls;  // canvas/canvas_host.h

// Adds the box of a stroke from (x0, y0) to (x1, y1), or of an ellipse box,
// with room for the pen width.
void DamageLine(int x0, int y0, int x1, int y1, int penWidth);
void DamageBox(int x1, int y1, int x2, int y2, int penWidth);

// Puts back the damaged area of Image1: from ToolStartImage when
// `fromToolStart` and the host has a picture of Image1's size, else white;
// the area is then empty. True when the tool-start picture was used.
bool RestorePreviewDamage(CanvasHost& host, bool fromToolStart);

// Repaint of the figure over what is on Image1, without clearing it: the
// curves and the lines (with the line under the mouse hit-tested), on Image1
// only.
void RepaintFigureLines(CanvasHost& host);

// The full repaint: points, curves and lines at (MouseX, MouseY); the
// picture is whole again, so nothing is left to put back.
void RedrawFigure(CanvasHost& host);
// Points and curves at (x, y), likewise.
void RedrawPointsAndCurves(CanvasHost& host, int x, int y);

// TForm1::Image1MouseMove for Image1 and Image2 (pixels of Image1).
void Image1MouseMove(CanvasHost& host, int x, int y);
// Whether a move over a trace neither moulded nor modified fills the base
// surfaces: neither trousers type (4, 7); the type list enabled, the
// measures panel shown or no tool active; a bust-copy button enabled; the
// base-pattern panel shown.
bool BaseSurfacesDue(const BaseSurfaceControls& c);

// The rubber band from the last entry to (x, y), over the tool-start picture.
void RubberBandPreview(CanvasHost& host, int x, int y);
// The same over the distance-and-angle working copy.
void PreviewLineToPoint(CanvasHost& host, int x, int y);
// Moves SelectedPoint to (x, y) while the move-point tool drags.
void DragPoint(CanvasHost& host, int x, int y);

// The point readout: the entry within 10 pixels of (x, y) (step factor
// conversion) becomes SelectedPoint, its length and angle are shown beside
// the mouse, and every point is circled. Returns SelectedPoint.
int PointReadoutUnderMouse(CanvasHost& host, int x, int y);

}  // namespace talven
