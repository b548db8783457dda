// The canvas mouse-down handler: the common prologue, then the work of the
// active tool (appending, picking and snapping figure entries, advancing the
// multi-press tools, choosing lines, running the line and point dialogs).
#pragma once

#include <Qt>

namespace talven {

class CanvasHost;

// TForm1::Image1MouseDown for Image1 and Image2: (x, y) in Image1 pixels.
// Every button is handled alike.
void Image1MouseDown(CanvasHost& host, Qt::MouseButton button, int x, int y);

// The end point in Image1 pixels of a line of `lengthCm` (with its decimals)
// at `angleDeg` from (x, y) at `zoom`: the cosine and sine of the angle, so
// that no angle divides by a zero tangent.
struct EndPixel {
  int x = 0;
  int y = 0;
};
EndPixel LineEndPixel(int x, int y, double lengthCm, double angleDeg, int zoom);

// False, with the figure's limit message and the tool ended, when `entries`
// more entries would not fit in the figure.
bool FigureHasRoomFor(int entries);

}  // namespace talven
