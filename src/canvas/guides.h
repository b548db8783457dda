// Guides dragged from the rulers, the readout of the guide under the mouse,
// and the magnet: the grid node or guide crossing near the mouse is marked
// and becomes the position of the next click (SnapPoint, SnapPending).
//
// Guides are kept in pixels at zoom 1 (mouse_state.h); the rulers are drawn
// by DrawRulers (zoom.h).
#pragma once

#include <QString>

#include "platform/canvas.h"

namespace talven {

// ---- The guide under the mouse ------------------------------------------------------

struct GuideHoverResult {
  bool hit = false;        // the mouse is over a guide (GuideHover)
  bool vertical = false;   // the hit was on the X of the guide
  // sPanel26 at (left, top) with sLabel100, sLabel101, sLabel105, sLabel102.
  int left = 0;
  int top = 0;
  QString caption;
  QString position;
  QString deltaCaption;
  QString delta;
};
// UpdateRulerHover at `zoom` for (MouseX, MouseY): the first guide whose X
// (vertical test) or Y (horizontal test) lies strictly within 10 pixels of
// the mouse. Sets GuideHover, HoveredGuide and GuideDragMode (2 over a
// vertical guide, 3 over a horizontal one). The distance is to the last
// guide entry; 0 when there is none or it lies before 1 cm.
GuideHoverResult UpdateRulerHover(int zoom);

// ---- Ruler presses ---------------------------------------------------------------------

// The start of a guide drag from a ruler (vertical: from the vertical ruler).
// A full list (25 guides) is marked nowhere and takes no guide.
void StartGuideDrag(bool vertical);

// ---- Magnet ------------------------------------------------------------------------------

struct SnapResult {
  bool marked = false;       // a marker was drawn at SnapPoint
  bool erased = false;       // the marker was erased
  bool hideReadout = false;  // sPanel26 is hidden (leftward grid pass)
};
// Grid nodes at zoom `zoom`: x = ((CanvasWidth div 2) div 10) x zoom + i x p,
// y = j x p (j >= 1), p the ruler tick distance.
SnapResult SnapPointToGrid(plat::Canvas& image1, int zoom);
// Guide crossings: red pixels left of and above the mouse.
SnapResult ProbeSnapNeighbourhood(plat::Canvas& image1);

// The magnet button: on (RulersShown 1, MagnetMode 1, no tool) or off.
// True when it came on (the window starts Timer3 and sets the default
// cursor); off, the window clears Image1 and redraws the figure.
bool ToggleMagnet();

}  // namespace talven
