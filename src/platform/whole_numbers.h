// Computed numbers as whole ones.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace plat {

// `v` truncated toward zero, held within -limit..limit (not a number gives
// 0). A typed value far out of range then gives the largest figure rather
// than an undefined conversion.
inline int truncToInt(double v, int limit = INT_MAX) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -static_cast<double>(limit), static_cast<double>(limit)));
}

}  // namespace plat
