// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"
#include "engine/FunctionLibrary.h"
#include "engine/NumericConstants.h"

#include <cmath>

namespace mec::fn {
namespace {

// Sums run from the last argument back to the first, starting at 0.
template <class Term> double sumBack(Args x, Term term) {
    double sum = 0;
    // The test runs before the decrement takes effect in the body, so the unsigned index goes from
    // size - 1 to 0 and an empty list sums to 0. The order affects rounding.
    for (std::size_t i = x.size(); i-- > 0;) sum += term(x[i]);
    return sum;
}

double count(Args x) {
    return static_cast<double>(x.size());
}

double square(double v) {
    return v * v;
}

double identity(double v) {
    return v;
}

double squaredDeviations(Args x) {
    // Needs a full pass for the mean first: 1, 2, 3, 4 have mean 2.5 and squared deviations adding
    // up to 5.
    const double m = Mean(x);
    return sumBack(x, [m](double v) { return square(v - m); });
}

} // namespace

// slope(abscissa, ordinate): the direction angle of the point
double Slope(Args args) {
    // atan2 wants the ordinate first, hence the swapped order; (0, 1) gives half of pi.
    return std::atan2(args[1], args[0]);
}

// Heron's formula; impossible and degenerate triangles give NaN.
double Triangle(Args args) {
    if (args.size() != 3) return NaN;
    const double a = args[0], b = args[1], c = args[2];
    // Negating the whole condition also catches NaN sides, since any comparison with NaN is false.
    if (!(a > 0 && b > 0 && c > 0 && c < a + b && a < b + c && b < c + a)) return NaN;
    const double s = sumBack(args, identity) / 2;
    // Sides 3, 4, 5 give s = 6 and the root of 6 * 1 * 2 * 3, which is 6.
    return std::sqrt(s * (s - c) * (s - b) * (s - a));
}

double Pol(Args args) {
    return std::sqrt(SSum(args));
}

double Sum(Args args) {
    return sumBack(args, identity);
}

double Mean(Args args) {
    return Sum(args) / count(args);
}

double QMean(Args args) {
    return std::sqrt(SSum(args) / count(args));
}

double HMean(Args args) {
    // A zero argument contributes an infinite reciprocal, which makes the mean 0.
    return count(args) / sumBack(args, [](double v) { return 1 / v; });
}

double GMean(Args args) {
    double product = 1;
    for (std::size_t i = args.size(); i-- > 0;) product *= args[i];
    // 2 and 8 give 16 to the power 0.5, so 4. With two or more values a negative product gives
    // NaN.
    return PowerOf(product, 1 / count(args));
}

// Walks back from the last argument, taking a value only when strictly greater.
double Max(Args args) {
    // Needs at least one argument, because back() on an empty span is undefined.
    double best = args.back();
    for (std::size_t i = args.size() - 1; i-- > 0;)
        if (args[i] > best) best = args[i];
    return best;
}

double Min(Args args) {
    double best = args.back();
    for (std::size_t i = args.size() - 1; i-- > 0;)
        if (args[i] < best) best = args[i];
    return best;
}

double AbDev(Args args) {
    const double m = Mean(args);
    return sumBack(args, [m](double v) { return std::fabs(v - m); }) / count(args);
}

double SqDev(Args args) {
    return squaredDeviations(args);
}

double VarP(Args args) {
    return squaredDeviations(args) / count(args);
}

double VarS(Args args) {
    // A single finite argument gives 0 / 0, so the result is NaN.
    return squaredDeviations(args) / (count(args) - 1);
}

double StdDevP(Args args) {
    return std::sqrt(VarP(args));
}

double StdDevS(Args args) {
    return std::sqrt(VarS(args));
}

double SSum(Args args) {
    return sumBack(args, square);
}

double SMean(Args args) {
    return SSum(args) / count(args);
}

} // namespace mec::fn
