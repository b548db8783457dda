// The distance of a moved figure point from the bust axis, recorded when a
// point move ends (the double click of the move tool).
#pragma once

namespace talven {

// For figure entry `entry`, with the mouse at MouseX on the bust picture of
// width `bustImageWidth` (the axis at its middle): a point more than 10
// pixels right of the axis records its right distance (d / PixelsPerCm x
// 10), any other point its left distance (|trunc(d / PixelsPerCm)| x 10);
// both record the entry's Y. An entry outside the figure records nothing.
void RecordMovedPointBustDistance(int entry, int bustImageWidth);

}  // namespace talven
