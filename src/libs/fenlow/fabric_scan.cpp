/*
 * Moves one position through the listed fabrics; the timer's ticks and the buttons' calls share
 * `position` and `paused`.
 */
#include "libs/fenlow/fabric_scan.h"

namespace fenlow {

bool FabricScan::start(int listed) {
  if (listed <= 0) return false;
  position = 0;
  paused = false;
  return true;
}

std::optional<int> FabricScan::tick(int listed) {
  if (paused) return std::nullopt;
  ++position;
  if (position >= listed) position = listed > 0 ? 0 : -1;
  const int shown = position;
  if (position == listed - 1 || position < 0) paused = true;
  // Parked just past the last fabric, where resume() refuses to go on.
  if (position < 0) position = listed;
  return shown;
}

void FabricScan::pause() {
  --position;
  paused = true;
}

bool FabricScan::resume(int listed) {
  if (position == 0 || position == listed) return false;
  paused = false;
  return true;
}

}  // namespace fenlow
