// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FunctionLibrary.h"
#include "engine/NumericConstants.h"

#include <cmath>

namespace mec::fn {
namespace {

// Computes the hyperbolic functions and their inverses, snapping arguments within Tolerance of
// certain special points to exact results. The reciprocal functions divide 1 by Sinh, Cosh or
// Tanh, so they inherit that snapping.
bool nearOne(double x) {
    return std::fabs(x - 1) <= Tolerance;
}
bool nearMinusOne(double x) {
    return std::fabs(x + 1) <= Tolerance;
}

} // namespace

double Sinh(double x) {
    // Snapping to +0 makes Csch return +Infinity on both sides of zero.
    return nearZero(x) ? 0.0 : std::sinh(x);
}

double Cosh(double x) {
    return nearZero(x) ? 1.0 : std::cosh(x);
}

double Tanh(double x) {
    return std::tanh(x);
}

double Coth(double x) {
    return 1 / Tanh(x);
}

double Csch(double x) {
    return 1 / Sinh(x);
}

double Sech(double x) {
    return 1 / Cosh(x);
}

double Asinh(double x) {
    return std::asinh(x);
}

double Acosh(double x) {
    return std::acosh(x);
}

double Atanh(double x) {
    if (nearOne(x)) return Infinity;
    if (nearMinusOne(x)) return -Infinity;
    // Beyond -1 and 1 the quotient is negative and the logarithm gives NaN.
    return std::log((1 + x) / (1 - x)) * 0.5;
}

double Acoth(double x) {
    if (nearOne(x)) return Infinity;
    if (nearMinusOne(x)) return -Infinity;
    return std::log((x + 1) / (x - 1)) * 0.5;
}

double Acsch(double x) {
    return nearZero(x) ? Infinity : std::asinh(1 / x);
}

double Asech(double x) {
    if (nearZero(x)) return Infinity;
    if (nearOne(x)) return 0.0;
    // 0.5 becomes acosh(2), about 1.317; negative values and values above 1 give NaN.
    return x > 0 && x < 1 ? std::acosh(1 / x) : NaN;
}

} // namespace mec::fn
