// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// sin, cos and tan computed here rather than by the C library: the argument is reduced by π/2
// exactly, and the series are summed in about 106 bits, so the answer is the correctly rounded
// one (barring inputs within 2^-100 of a rounding boundary), whatever the platform's libm does.

namespace mec::circular {

double Sin(double x);
double Cos(double x);
double Tan(double x);

} // namespace mec::circular
