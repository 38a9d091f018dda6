// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// sin, cos and tan computed here rather than by the C library, whose answers differ by platform:
// glibc rounds some the wrong way (and differently with and without fused multiply-add), MinGW-w64
// loses digits on large arguments. The argument is reduced by π/2 exactly and the series are
// summed in about 106 bits, so the answer is the correctly rounded one (barring arguments within
// 2^-100 of a rounding boundary) on every platform.

namespace mec::circular {

double Sin(double x);
double Cos(double x);
double Tan(double x);

} // namespace mec::circular
