// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"
#include "engine/NumericConstants.h"

#include <cmath>

namespace mec {
namespace {

constexpr double TwoPow52 = 4503599627370496.0; // from here on every double is whole
constexpr double MaxIntegerExponent = 2147483647.0;

bool alreadyWhole(double x) {
    return std::fabs(x) >= TwoPow52;
} // also true for infinities

} // namespace

double WholePart(double x) {
    if (alreadyWhole(x)) return x;
    if (std::fabs(x) < 1) return 0.0;
    return std::trunc(x);
}

double FractionPart(double x) {
    if (alreadyWhole(x)) return 0.0;
    return x - WholePart(x);
}

double PowerOf(double a, double b) {
    if (b == 0) return 1.0;
    if (a == 0 && b > 0) return 0.0;
    if (FractionPart(b) == 0 && std::fabs(b) <= MaxIntegerExponent) {
        // Square-and-multiply, in exactly this order, so whole powers are reproducible.
        auto n = static_cast<long long>(std::fabs(b));
        double product = 1.0;
        while (n > 0) {
            while (n % 2 == 0) {
                n /= 2;
                a *= a;
            }
            --n;
            product *= a;
        }
        return b < 0 ? 1.0 / product : product;
    }
    if (a < 0) return NaN;
    return std::exp(b * std::log(a));
}

} // namespace mec
