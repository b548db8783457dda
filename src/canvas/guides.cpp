/*
 * Finds the guide or snap position near the mouse and keeps the drag and marker state that other
 * canvas code reads. Guide coordinates are stored at zoom 1 and multiplied by the zoom before they
 * are compared with the mouse. Both snap searches share one marker through Mark and Erase:
 * SnapPoint holds its centre and SnapPending tells whether it is showing. They read pixels back
 * from the canvas, so their answer depends on what has been painted before the call.
 */
#include "canvas/guides.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "platform/colors.h"
#include "platform/numbers.h"

namespace talven {

namespace {

QString Cm(double v) { return plat::floatToStr(plat::round2(v)); }

// Screen pixels at `zoom` to cm.
double ToCm(double pixels, int zoom) { return pixels * 10.0 / (zoom * UsablePixelsPerCm(PixelsPerCm)); }

// The distance from `pos` (cm) to the last guide entry's coordinate `last`
// (pixels at zoom 1, read through `zoom` as the readout always has); 0 when
// there is no guide or the last one lies before 1 cm.
double DeltaToLast(double pos, const int* coords, int zoom) {
  // GuideCount may run past the arrays, so it is capped first; a count of 3 reads index 2.
  const int last = std::min(GuideCount, GuideEntries) - 1;
  if (last < 0) return 0.0;
  const double prev = ToCm(coords[last], zoom);
  // The distance is signed: 12 cm against a last guide at 5 gives 7, while a mouse before that
  // guide gives a negative value.
  return prev < 1.0 ? 0.0 : pos - prev;
}

void MarkColour(plat::Canvas& cv, plat::TColor c) {
  cv.pen().color = c;
  cv.brush().color = c;
  cv.brush().style = plat::BrushStyle::Solid;
}

// Stores the centre before anything else needs it: Erase has no other record of where the marker
// is. Just one centre is kept, so a second Mark makes the first marker unreachable for Erase.
void Mark(plat::Canvas& cv, int x, int y) {
  MarkColour(cv, plat::clMenuHighlight);
  SnapPoint[0] = x;
  SnapPoint[1] = y;
  cv.ellipse(x - 5, y - 5, x + 5, y + 5);
  SnapPending = 1;
}

// Paints the disc white, which also wipes whatever the marker covered. SnapPoint keeps its old
// values, so SnapPending has to be checked before they are used.
void Erase(plat::Canvas& cv) {
  MarkColour(cv, plat::clWhite);
  cv.ellipse(SnapPoint[0] - 5, SnapPoint[1] - 5, SnapPoint[0] + 5, SnapPoint[1] + 5);
  SnapPending = 0;
}

bool Near(int a, int b) { return std::abs(a - b) < 10; }

}  // namespace

// Clears GuideHover at the start, but a miss leaves GuideDragMode alone and HoveredGuide at the
// last guide scanned. Both mean something only after a hit.
GuideHoverResult UpdateRulerHover(int zoom) {
  GuideHoverResult r;
  // A zoom of 0 or less counts as 1, since ToCm divides by it.
  const int z = zoom > 0 ? zoom : 1;
  GuideHover = 0;
  const int end = std::clamp(GuideEnd, 0, GuideEntries);
  for (int g = 0; g < end; g += 2) {
    HoveredGuide = g;
    // A guide stored at 120 lies at 360 on screen at zoom 3 and catches a mouse X of 351 to 369.
    const int gx = GuideX[g] * z;
    if (MouseX - 10 < gx && gx < MouseX + 10) {
      GuideHover = 1;
      r.hit = true;
      r.vertical = true;
      // Without the vertical flag the hit is still reported, but the texts stay empty and the drag
      // mode becomes horizontal.
      if (GuideFlag[g] == 1) {
        GuideDragMode = 2;
        const double pos = ToCm(MouseX, z);
        r.caption = QStringLiteral("Pos X:");
        // The offset of 42 applies to the displayed position only; the distance below uses the
        // plain value.
        r.position = Cm(pos - 42);
        r.deltaCaption = QStringLiteral("X-X-1:");
        r.delta = Cm(DeltaToLast(pos, GuideX, z));
        r.left = MouseX;
        r.top = MouseY + 30;
      } else {
        GuideDragMode = 3;
      }
      return r;
    }
    const int gy = GuideY[g] * z;
    // Reached when the X of this same guide has missed, so X takes precedence where both would
    // match.
    if (MouseY - 10 < gy && gy < MouseY + 10) {
      GuideHover = 1;
      r.hit = true;
      const double pos = ToCm(MouseY, z);
      r.caption = QStringLiteral("Pos Y:");
      r.position = Cm(pos);
      r.deltaCaption = QStringLiteral("Y-Y-1:");
      r.delta = Cm(DeltaToLast(pos, GuideY, z));
      r.left = MouseX + 30;
      r.top = MouseY;
      GuideDragMode = GuideFlag[g] == 1 ? 2 : 3;
      return r;
    }
  }
  return r;
}

void StartGuideDrag(bool vertical) {
  UndoTop = FigureTop;
  LineHitFlag = 0.0f;
  TraceStateReserved = 0;
  PointHit = 0;
  ToolStartedFlag = 1;
  TwoPointState = 1;
  TwoPointFirstSet = 0;
  GuideDragMode = vertical ? 2 : 3;
  // Writes the direction into the slot the next guide will take. The range test protects the array
  // when the list is full; the rest of the drag state is set all the same.
  if (GuideCount >= 0 && GuideCount < GuideEntries) GuideFlag[GuideCount] = vertical ? 1 : 0;
  GuideDragging = 1;
}

SnapResult SnapPointToGrid(plat::Canvas& cv, int zoom) {
  SnapResult r;
  const int z = zoom > 0 ? zoom : 1;
  const int p = RulerTickPixels(PixelsPerCm, GridStepCm, z);
  // A step of 0 would keep the loops below from ever advancing.
  if (p <= 0) return r;
  // Integer division drops the units before the zoom is applied: a width of 1005 gives 502, then
  // 50, and 150 at zoom 3.
  const int origin = ((CanvasWidth / 2) / 10) * z;
  // The pixel under the mouse changes only when a marker is drawn or erased.
  bool whiteUnder = cv.pixel(MouseX, MouseY) == plat::clWhite;
  // A nearby node gets the marker. A distant one erases a pending marker, but only while the pixel
  // under the mouse is white, so a mouse still resting on the coloured disc keeps it.
  const auto visit = [&](int x, int y, bool leftward) {
    if (Near(MouseX, x) && Near(MouseY, y)) {
      Mark(cv, x, y);
      r.marked = true;
      whiteUnder = cv.pixel(MouseX, MouseY) == plat::clWhite;
    } else if (SnapPending == 1 && whiteUnder) {
      Erase(cv);
      r.erased = true;
      if (leftward) r.hideReadout = true;
      whiteUnder = cv.pixel(MouseX, MouseY) == plat::clWhite;
    }
  };
  // A node away from the mouse only matters while a marker is pending under
  // a white pixel, so whole columns far from the mouse are skipped otherwise.
  const auto column = [&](int x, int bottom, bool leftward) {
    if (!Near(MouseX, x) && !(SnapPending == 1 && whiteUnder)) return;
    for (int y = p; y < bottom; y += p) {
      visit(x, y, leftward);
      if (!Near(MouseX, x) && !(SnapPending == 1 && whiteUnder)) return;
      // Nodes further down are too far away to be marked, so the column ends here unless a marker
      // still waits to be erased.
      if (y > MouseY + 10 && !(SnapPending == 1 && whiteUnder)) return;
    }
  };
  for (int x = origin; x < CanvasWidth - 5; x += p) column(x, CanvasHeight - 5, false);
  // Starts at the origin again, so that column is visited twice, with a bottom limit that follows
  // the zoom in this pass.
  for (int x = origin; x > 5; x -= p) column(x, (CanvasHeight / 10) * z - 5, true);
  return r;
}

// Looks for a red pixel 5 above the mouse and another 5 to its left, the latter within 2 rows of
// the mouse. The test goes by colour alone, and the marker is placed at the mouse itself, not at
// an exact crossing.
SnapResult ProbeSnapNeighbourhood(plat::Canvas& cv) {
  SnapResult r;
  bool found = false;
  if (cv.pixel(MouseX, MouseY - 5) == plat::clRed)
    for (int k : {-1, -2, 1, 2, 0})
      if (cv.pixel(MouseX - 5, MouseY + k) == plat::clRed) {
        found = true;
        break;
      }
  if (found) {
    Mark(cv, MouseX, MouseY);
    r.marked = true;
  } else if (SnapPending == 1 && cv.pixel(MouseX, MouseY) == plat::clWhite) {
    Erase(cv);
    r.erased = true;
  }
  return r;
}

// RulersShown alone decides the direction, so rulers that are already showing are switched off
// even if MagnetMode was 0. Switching on drops the current tool; switching off leaves ToolMode as
// it is.
bool ToggleMagnet() {
  if (RulersShown == 0) {
    RulersShown = 1;
    MagnetMode = 1;
    ToolMode = ToolNone;
    return true;
  }
  RulersShown = 0;
  MagnetMode = 0;
  return false;
}

}  // namespace talven
