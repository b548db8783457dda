// What goes around the storing of a corner correction on the link panel
// (the outline drawn again, the correction remembered, the corner drawn, the
// sizes redrawn). The link panel stores the correction itself and calls
// these around it.
#pragma once

#include <functional>

namespace talven {

// What the link panel hands over when a corner correction was stored.
struct CornerStoreDone {
  int linkPointX = 0, linkPointY = 0;  // LinkPoint in force
  int horizontalPosition = 0;          // position of sUpDown9
  int zoom = 10;                       // plan zoom
  bool sizeMargin = false;             // "Sa marge" checked
  bool applyToAll = false;             // "Oui" checked
  // "Oui": the correction copied to all margins and the sizes redrawn
  // (sRadioButton36Click).
  std::function<void()> applyToAllSizes;
};

// Before a corner correction is stored: the size outline drawn.
void BeginCornerStore();
// After it: PrevLinkPoint, LinkLineIndex and LinkZoom remember the store;
// the corner of line `line` drawn (DrawCursor := line); all sizes corrected
// ("Oui") or the checked sizes redrawn; the size's seam-allowance outline
// while margins are active and "Sa marge" is checked; the project and the
// measurement table marked as changed.
void FinishCornerStore(int line, const CornerStoreDone& done);

}  // namespace talven
