// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The special values and the circle constants of the engine, one definition each.

#include <limits>

namespace mec {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Infinity = std::numeric_limits<double>::infinity();
inline constexpr double Pi = 3.141592653589793;
inline constexpr double HalfPi = 1.5707963267948966;

} // namespace mec
