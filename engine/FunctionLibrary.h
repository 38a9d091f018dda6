// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built-in functions as plain mathematics. One-argument functions take the value itself;
// the others take their arguments in order, first to last. Functions.cpp binds them to the
// evaluator's stack.

#include "engine/NumericConstants.h"

#include <span>

namespace mec::fn {

using Args = std::span<const double>;

inline constexpr double Tolerance = 1e-12;

inline bool nearZero(double x) {
    return x <= Tolerance && x >= -Tolerance;
}

// Rounding and sign: RoundingFunctions.cpp
double Sign(double x);
double Int(double x);
double Frac(double x);
double Rnd(double x);
double Round(double x);
double Floor(double x);
double Ceil(double x);
double Abs(double x);

// Roots and logarithms: ExponentialFunctions.cpp
double Sqrt(double x);
double Exp(double x);
double Ln(double x);
double Log(double x);
double Log2(double x);
double Logb(Args args);

// Circular functions and angle units: AngleFunctions.cpp
double Sin(double x);
double Cos(double x);
double Tan(double x);
double Cot(double x);
double Csc(double x);
double Sec(double x);
double Asin(double x);
double Acos(double x);
double Atan(double x);
double Acot(double x);
double Acsc(double x);
double Asec(double x);
double Dms(Args args);
double Deg(double x);
double Rpm(double x);
double Grad(double x);
double ToDeg(double x);
double ToRpm(double x);
double ToGrad(double x);

// Hyperbolic functions: HyperbolicFunctions.cpp
double Sinh(double x);
double Cosh(double x);
double Tanh(double x);
double Coth(double x);
double Csch(double x);
double Sech(double x);
double Asinh(double x);
double Acosh(double x);
double Atanh(double x);
double Acoth(double x);
double Acsch(double x);
double Asech(double x);

// Plane geometry and statistics over argument lists: ListFunctions.cpp
double Slope(Args args);
double Triangle(Args args);
double Pol(Args args);
double Sum(Args args);
double Mean(Args args);
double QMean(Args args);
double HMean(Args args);
double GMean(Args args);
double Max(Args args);
double Min(Args args);
double AbDev(Args args);
double SqDev(Args args);
double VarP(Args args);
double VarS(Args args);
double StdDevP(Args args);
double StdDevS(Args args);
double SSum(Args args);
double SMean(Args args);

} // namespace mec::fn
