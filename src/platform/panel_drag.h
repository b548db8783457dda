// Where the drags of floating panels are recorded. The program keeps one
// record for every floating panel; the platform's drag (events.h) writes
// into whatever record it is given, so it needs none of the program's state.
#pragma once

namespace plat {

// The press position in the panel, the offset of the last move from it, and
// 1 once the mouse moved with the left button held since the press (0 from
// the press on). Every member points at an int that outlives the panels.
struct PanelDragRecord {
  int* startX;
  int* startY;
  int* deltaX;
  int* deltaY;
  int* dragged;
};

}  // namespace plat
