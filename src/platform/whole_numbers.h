// Computed numbers as whole ones.
#pragma once

#include <algorithm>
#include <cmath>

namespace plat {

// The default limit of truncToInt: 2^30, far past any picture or record,
// with room for the sums and offsets the drawings add to a position.
inline constexpr int WholeNumberLimit = 1 << 30;

// `v` truncated toward zero, held within -limit..limit (not a number gives
// 0). A typed value far out of range then gives the largest figure rather
// than an undefined conversion.
inline int truncToInt(double v, int limit = WholeNumberLimit) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -static_cast<double>(limit), static_cast<double>(limit)));
}

}  // namespace plat
