// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FunctionLibrary.h"

#include <cmath>

namespace mec::fn {
namespace {

// Computes square root, exponential and logarithms through the C++ library; Log and Log2 scale the
// natural logarithm by the constants here, and Logb divides two of them, so logb(8, 2) is about 3.
constexpr double Log10OfE = 0.4342944819032518;
constexpr double Log2OfE = 1.4426950408889634;

} // namespace

double Sqrt(double x) {
    return std::sqrt(x);
}

double Exp(double x) {
    return std::exp(x);
}

double Ln(double x) {
    return std::log(x);
}

double Log(double x) {
    return std::log(x) * Log10OfE;
}

double Log2(double x) {
    return std::log(x) * Log2OfE;
}

// logb(number, base)
double Logb(Args args) {
    return std::log(args[0]) / std::log(args[1]);
}

} // namespace mec::fn
