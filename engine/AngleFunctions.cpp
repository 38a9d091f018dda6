// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's circular functions, with exact zeros and poles at the multiples of π and π/2
// over the correctly rounded kernel; their inverses; and the angle units.
#include "engine/CircularKernel.h"
#include "engine/Engine.h"
#include "engine/FunctionLibrary.h"
#include "engine/NumericConstants.h"

#include <cmath>

namespace mec::fn {
namespace {

// Whole multiples of π (q0) and of π plus π/2 (q1) give exact zeros and poles instead of the
// tiny or huge values the library functions return there.
bool atMultipleOfPi(double x) {
    return FractionPart(x / Pi) == 0;
}
bool atOddHalfPi(double x) {
    return FractionPart((x - HalfPi) / Pi) == 0;
}

} // namespace

double Sin(double x) {
    return atMultipleOfPi(x) ? 0.0 : circular::Sin(x);
}

double Cos(double x) {
    return atOddHalfPi(x) ? 0.0 : circular::Cos(x);
}

double Tan(double x) {
    if (atMultipleOfPi(x)) return 0.0;
    if (atOddHalfPi(x)) return NaN;
    return circular::Tan(x);
}

double Cot(double x) {
    if (atMultipleOfPi(x)) return NaN;
    if (atOddHalfPi(x)) return 0.0;
    return 1 / circular::Tan(x);
}

double Csc(double x) {
    return atMultipleOfPi(x) ? NaN : 1 / circular::Sin(x);
}

double Sec(double x) {
    return atOddHalfPi(x) ? NaN : 1 / circular::Cos(x);
}

double Asin(double x) {
    return std::asin(x);
}

double Acos(double x) {
    return std::acos(x);
}

double Atan(double x) {
    return std::atan2(x, 1.0);
}

double Acot(double x) {
    return nearZero(x) ? HalfPi : std::atan(1 / x);
}

double Acsc(double x) {
    return nearZero(x) ? Infinity : std::asin(1 / x);
}

double Asec(double x) {
    return nearZero(x) ? Infinity : std::acos(1 / x);
}

// dms(degrees, minutes, seconds) in radians
double Dms(Args args) {
    return ((args[0] + args[1] / 60) + args[2] / 3600) / 180 * Pi;
}

double Deg(double x) {
    return x / 180 * Pi;
}

double Rpm(double x) {
    return x / 30 * Pi;
}

double Grad(double x) {
    return x / 200 * Pi;
}

double ToDeg(double x) {
    return x / Pi * 180;
}

double ToRpm(double x) {
    return x / Pi * 30;
}

double ToGrad(double x) {
    return x / Pi * 200;
}

} // namespace mec::fn
