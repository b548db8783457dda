// The arc and curve previews that follow the mouse: the protractor arc around
// the last point with the stroke's direction and length, and the Bézier of
// the chosen line bent through the mouse.
#pragma once

namespace talven {

class CanvasHost;

struct ArcReadout {
  double angleDeg = 0.0;   // atan2 of the stroke (+1 on each delta), degrees
  double lengthCm = 0.0;   // the stroke's length in cm (also CurrentLineLength)
};

// Direction and length of the stroke from AnchorPoint to (x, y) /
// (MouseX, MouseY) at `zoom`; also stores the length in CurrentLineLength.
ArcReadout ComputeArcReadout(int x, int y, int zoom);

// ArcPreviewAtLastPoint: nothing when the figure is empty; else the arc
// around the last entry, the readout panel beside the mouse and
// CurrentLineLength.
void ArcPreviewAtLastPoint(CanvasHost& host, int x, int y);

// CurvePreview: the Bézier of line ChosenLine through (x, y); the line's
// straight-line flag is cleared.
void CurvePreview(CanvasHost& host, int x, int y);

}  // namespace talven
