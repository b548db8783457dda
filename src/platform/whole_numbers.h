// Computed numbers as whole ones.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace plat {

// The default limit of truncToInt: 2^30, far past any picture or record,
// with room for the sums and offsets the drawings add to a position.
inline constexpr int WholeNumberLimit = 1 << 30;

// `v` truncated toward zero, held within -limit..limit (not a number gives
// 0). A typed value far out of range then gives the largest figure rather
// than an undefined conversion.
// Works in the precision it is given (a long double stays one), so an
// in-range value truncates exactly as a cast of it would.
template <typename Real>
int truncToInt(Real v, int limit = WholeNumberLimit) {
  static_assert(std::is_floating_point_v<Real>);
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -static_cast<Real>(limit), static_cast<Real>(limit)));
}

}  // namespace plat
