/*
 * Turns the mouse's offset from the middle of the bust picture into a left or right distance for
 * one figure entry.
 */
#include "bust/bust_distance.h"

#include <cmath>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"

namespace talven {

void RecordMovedPointBustDistance(int entry, int bustImageWidth) {
  if (entry < 0 || entry >= FigureCapacity) return;
  // A MouseX of 0 counts as on the axis.
  const int d = MouseX == 0 ? 0 : MouseX - bustImageWidth / 2;
  const double ppc = UsablePixelsPerCm(PixelsPerCm);
  if (d > 10) MouldProjection.RightDistance[entry] = static_cast<float>(d / ppc * 10);
  else MouldProjection.LeftDistance[entry] = static_cast<float>(std::abs(std::trunc(d / ppc)) * 10);
  MouldProjection.EntryY[entry] = static_cast<std::int32_t>(FigureY[entry]);
}

}  // namespace talven
