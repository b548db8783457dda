// The fabric bank's scan: steps through the listed fabrics one a second,
// pausing on the last one. Plain state, driven by the window's buttons and
// its timer.
#pragma once

#include <optional>

namespace fenlow {

struct FabricScan {
  int position = -1;   // the fabric shown by the scan and the clicks
  bool paused = true;  // while true the timer ticks do nothing

  // "Balayage" over `listed` fabrics; false (nothing changes) with none.
  bool start(int listed);
  // One timer tick: the position to show, or nothing while paused. A
  // negative position is shown as a white swatch. Never at or past `listed`:
  // a step past the last fabric starts again at the first.
  std::optional<int> tick(int listed);
  // "Pause": steps back one so that the resumed scan shows this fabric again.
  void pause();
  // "Reprise": false (nothing changes) at the first position and just past
  // the last one.
  bool resume(int listed);
};

}  // namespace fenlow
