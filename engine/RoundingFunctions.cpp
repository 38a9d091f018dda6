// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"
#include "engine/FunctionLibrary.h"

#include <cfenv>
#include <cmath>

namespace mec::fn {
namespace {

// Whole-number results never show a negative zero.
double plusZero(double x) {
    return x == 0 ? 0.0 : x;
}

} // namespace

double Sign(double x) {
    if (x < 0) return -1.0;
    if (x > 0) return 1.0;
    return 0.0;
}

double Int(double x) {
    return WholePart(x);
}

double Frac(double x) {
    return FractionPart(x);
}

// Halves away from zero.
double Rnd(double x) {
    if (std::isinf(x)) return x;
    const double w = WholePart(x);
    const double f = FractionPart(x);
    if (f >= 0.5) return w + 1;
    if (f <= -0.5) return w - 1;
    return w;
}

// Halves to the even neighbour, whatever rounding mode the caller had set. This file is built
// with -frounding-math so the compiler keeps nearbyint between the two mode changes.
double Round(double x) {
    if (std::isinf(x)) return x;
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(saved);
    return plusZero(r);
}

double Floor(double x) {
    return plusZero(std::floor(x));
}

double Ceil(double x) {
    return plusZero(std::ceil(x));
}

double Abs(double x) {
    return std::fabs(x);
}

} // namespace mec::fn
