// The corner link of the line browsed on the link panel, for the size shown:
// removing it ("Sans liaison") and what follows the storing of a corner
// correction (the outline drawn again, the correction remembered, the
// corner drawn, the sizes redrawn). The link panel stores the correction
// itself and calls these around it.
#pragma once

#include <functional>

#include "plans/plan_selection.h"

namespace talven {

// "Sans liaison" (sCheckBox18_sansClick) over the state: ProjectModified :=
// 1; when the radio is checked and the link panel is not setting its radios
// itself (`linkChoiceEnabled`), the link flag of line `line` is cleared, and
// the plan is drawn again with the size outline when one is shown; then the
// link flags are kept in size slot `slot` of `plan`. A line without a flag
// (60 and above) clears nothing, and without a size slot (outside 0..14)
// no flag changes.
void RemoveCornerLink(const PlanRef& plan, int slot, int line, bool checked, bool linkChoiceEnabled);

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
