// Completion of what a press began: the mouse-up handler (guide drops, the
// second press of the point-on-line tools, the end of the drags, the drawing
// step) and the double-click handler (rectangle, bisector point, point move,
// closing a stroke, end of every tool).
#pragma once

#include <QString>
#include <Qt>

namespace talven {

class CanvasHost;

// TForm1::Image1MouseUp for Image1 and Image2; only the left button acts.
void Image1MouseUp(CanvasHost& host, Qt::MouseButton button, int x, int y);
// TForm1::Image1DblClick for Image1 and Image2; uses MouseX, MouseY.
void Image1DblClick(CanvasHost& host);

// "Capacité maximum de 120 droites atteinte sur cette version de TALVEN!"
QString StepCapacityText();

}  // namespace talven
