// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CircularKernel.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace mec::circular {
namespace {

// hi + lo with |lo| at most half an ulp of hi: a value of about 106 bits. The operations are
// exact or nearly so by Dekker's and Knuth's algorithms, without a fused multiply-add, so they
// give the same bits on every platform.
struct Wide {
    double hi;
    double lo;
};

constexpr Wide QuickTwoSum(double big, double small) {
    const double sum = big + small;
    return {sum, small - (sum - big)};
}

constexpr Wide TwoSum(double a, double b) {
    const double sum = a + b;
    const double b2 = sum - a;
    return {sum, (a - (sum - b2)) + (b - b2)};
}

constexpr Wide Split(double a) {
    const double scaled = 134217729.0 * a; // 2^27 + 1
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

constexpr Wide TwoProduct(double a, double b) {
    const double product = a * b;
    const Wide x = Split(a);
    const Wide y = Split(b);
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr Wide Negate(Wide a) {
    return {-a.hi, -a.lo};
}

constexpr Wide Add(Wide a, Wide b) {
    const Wide high = TwoSum(a.hi, b.hi);
    const Wide low = TwoSum(a.lo, b.lo);
    const Wide sum = QuickTwoSum(high.hi, high.lo + low.hi);
    return QuickTwoSum(sum.hi, sum.lo + low.lo);
}

// Quicker, for |b| at most half of |a|, where no digits cancel.
constexpr Wide AddSmaller(Wide a, Wide b) {
    const Wide sum = QuickTwoSum(a.hi, b.hi);
    return QuickTwoSum(sum.hi, sum.lo + (a.lo + b.lo));
}

constexpr Wide Multiply(Wide a, Wide b) {
    const Wide product = TwoProduct(a.hi, b.hi);
    return QuickTwoSum(product.hi, product.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr Wide Divide(Wide a, double divisor) {
    const double first = a.hi / divisor;
    const Wide back = TwoProduct(first, divisor);
    return QuickTwoSum(first, (((a.hi - back.hi) - back.lo) + a.lo) / divisor);
}

constexpr Wide Divide(Wide a, Wide b) {
    const double first = a.hi / b.hi;
    const Wide rest = Add(a, Negate(Multiply({first, 0}, b)));
    const double second = rest.hi / b.hi;
    const Wide last = Add(rest, Negate(Multiply({second, 0}, b)));
    return Add(QuickTwoSum(first, second), {last.hi / b.hi, 0});
}

// 1/n! for n = 0 .. 29, the coefficients of the series.
constexpr int Factorials = 30;
constexpr std::array<Wide, Factorials> InverseFactorials = [] {
    std::array<Wide, Factorials> inverse{};
    inverse[0] = {1, 0};
    for (int n = 1; n < Factorials; ++n) inverse[n] = Divide(inverse[n - 1], n);
    return inverse;
}();

constexpr double Coefficient(int n) {
    return InverseFactorials[static_cast<std::size_t>(n)].hi;
}

// The first `terms` terms of Σ (-z)^k / (2k + first)!, z = t²: sin t / t for first = 1, cos t
// for first = 0.
template <int terms> constexpr Wide AlternatingSeries(Wide z, int first) {
    Wide sum{0, 0};
    for (int k = terms - 1; k >= 0; --k)
        sum = AddSmaller(InverseFactorials[static_cast<std::size_t>(2 * k + first)],
                         Negate(Multiply(z, sum)));
    return sum;
}

struct SinCos {
    Wide sin;
    Wide cos;
};

template <int terms> constexpr SinCos SeriesOf(Wide t) {
    const Wide z = Multiply(t, t);
    return {Multiply(t, AlternatingSeries<terms>(z, 1)), AlternatingSeries<terms>(z, 0)};
}

// sin and cos of i/64 up to a little beyond π/4, the series summed to below 2^-106 of the first
// term. Every reduced argument is within 1/128 of one of them.
constexpr double TableStep = 1.0 / 64;
constexpr std::array<SinCos, 52> Table = [] {
    std::array<SinCos, 52> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = SeriesOf<15>({static_cast<double>(i) * TableStep, 0});
    return table;
}();

// r = a + t with a the nearest point of the table, |t| <= 1/128.
struct NearPoint {
    const SinCos& at;
    Wide t;
};

NearPoint NearestPoint(Wide r) {
    const double index = std::round(r.hi / TableStep);
    return {Table[static_cast<std::size_t>(index)], TwoSum(r.hi - index * TableStep, r.lo)};
}

// sin and cos of 0 <= r <= π/4 (a little more after a quick reduction), from sin(a + t) =
// sin a·cos t + cos a·sin t and cos(a + t) = cos a·cos t - sin a·sin t. Here sin t - t and
// cos t - 1, at most 2^-15, are summed in doubles: a relative error below 2^-65.
SinCos QuickSinCos(Wide r) {
    const auto [at, t] = NearestPoint(r);
    const double z = t.hi * (t.hi + 2 * t.lo);
    const double sinRest = -t.hi * z * (Coefficient(3) - z * (Coefficient(5) - z * Coefficient(7)));
    const double cosRest = -z * (Coefficient(2) - z * (Coefficient(4) - z * Coefficient(6)));
    const Wide sinT = QuickTwoSum(t.hi, t.lo + sinRest);
    const Wide sin = Add(at.sin, Multiply(at.cos, sinT));
    const Wide cos = Add(at.cos, Negate(Multiply(at.sin, sinT)));
    return {QuickTwoSum(sin.hi, sin.lo + at.sin.hi * cosRest),
            QuickTwoSum(cos.hi, cos.lo + at.cos.hi * cosRest)};
}

// The same with every series in about 106 bits: a relative error below 2^-100.
SinCos ExactSinCos(Wide r) {
    const auto [at, t] = NearestPoint(r);
    const SinCos of = SeriesOf<6>(t);
    return {Add(Multiply(at.sin, of.cos), Multiply(at.cos, of.sin)),
            Add(Multiply(at.cos, of.cos), Negate(Multiply(at.sin, of.sin)))};
}

// Negative arguments from sin(-r) = -sin r and cos(-r) = cos r.
template <SinCos method(Wide)> SinCos SinCosNear(Wide r) {
    if (r.hi >= 0) return method(r);
    const SinCos of = method(Negate(r));
    return {Negate(of.sin), of.cos};
}

// The quick result's error bound, with a margin, relative to the result.
constexpr double QuickErrorBound = 0x1p-63;

// The argument as r + quadrant·π/2 modulo 2π, |r| <= π/4 (a little more after a quick rounding).
struct Reduced {
    Wide r;
    int quadrant;
};

constexpr double QuarterPi = 0x1.921fb54442d18p-1;
// π/2 as a sum of three doubles, and 2/π rounded.
constexpr double HalfPi1 = 0x1.921fb54442d18p+0;
constexpr double HalfPi2 = 0x1.1a62633145c07p-54;
constexpr double HalfPi3 = -0x1.f1976b7ed8fbcp-110;
constexpr double TwoOverPiRounded = 0x1.45f306dc9c883p-1;

// Cody and Waite's reduction, for π/4 < x < CodyWaiteLimit: the quotient k stays below 2^24, so
// r = x - k·π/2 is known to 2^-134, and as no double comes nearer than 2^-62 to a multiple of
// π/2, to a relative 2^-72.
constexpr double CodyWaiteLimit = 0x1p24;

Reduced ReduceNear(double x) {
    const double k = std::round(x * TwoOverPiRounded);
    const Wide first = TwoProduct(k, HalfPi1);
    Wide r = TwoSum(x - first.hi, -first.lo); // x - first.hi is exact: the two are within 2x
    r = Add(r, Negate(TwoProduct(k, HalfPi2)));
    r = Add(r, {-k * HalfPi3, 0});
    return {r, static_cast<int>(static_cast<std::int64_t>(k) & 3)};
}

// The bits of 2/π after the point, 32 at a time: enough for the largest double.
constexpr std::array<std::uint32_t, 40> TwoOverPi = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D};

// The argument's significand times 9 words of 2/π, least significant word first: at least 220
// bits after the point.
constexpr int ProductWords = 9;
using Product = std::array<std::uint32_t, ProductWords + 2>;

Product MultiplyWords(std::uint64_t significand, int firstWord) {
    Product product{};
    for (int half = 0; half < 2; ++half) {
        const std::uint64_t factor = half == 0 ? significand & 0xFFFFFFFF : significand >> 32;
        std::uint64_t carry = 0;
        for (int i = 0; i < ProductWords; ++i) {
            const std::uint64_t word = TwoOverPi[firstWord + ProductWords - 1 - i];
            const std::uint64_t sum = factor * word + product[i + half] + carry;
            product[i + half] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        product[ProductWords + half] = static_cast<std::uint32_t>(carry);
    }
    return product;
}

// The 64 bits of the product from bit `top` (at least 64) down, as a whole number.
std::uint64_t Bits64(const Product& product, int top) {
    const auto word = static_cast<std::size_t>(top / 32);
    const int offset = top % 32;
    const std::uint64_t upper = std::uint64_t{product[word]} << 32 | product[word - 1];
    return upper << (31 - offset) | std::uint64_t{product[word - 2]} >> (offset + 1);
}

// Payne and Hanek's reduction for any finite x > π/4: x·2/π modulo 4 to 2^-200 from the bits of
// 2/π that matter, then r to a relative 2^-104.
Reduced ReduceFar(double x) {
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int scale = exponent - 53; // x = significand·2^scale
    // Earlier words give multiples of 4, which do not change the quadrant.
    const int firstWord = scale >= 2 ? (scale - 2) / 32 : 0;
    const Product product = MultiplyWords(significand, firstWord);
    const int point = 32 * (firstWord + ProductWords) - scale; // bits after the point
    // To the nearest whole number of quarter turns: above one half, the fraction is counted back
    // from the next one (its bits flipped, short by the last unit of the product).
    const std::uint64_t turns = Bits64(product, point + 1) >> 61;
    const bool up = (turns & 1) != 0;
    const std::uint64_t flip = up ? ~std::uint64_t{0} : 0;
    // No double comes nearer than 2^-62 to a multiple of π/2: the fraction's first one is among
    // the next 64 bits.
    const int top = point - 1 - std::countl_zero(Bits64(product, point - 1) ^ flip);
    double parts[3];
    for (int i = 0; i < 3; ++i) {
        const int partTop = top - 53 * i;
        const auto bits = static_cast<double>((Bits64(product, partTop) ^ flip) >> 11);
        parts[i] = std::ldexp(up ? -bits : bits, partTop - 52 - point);
    }
    const Wide high = TwoProduct(parts[0], HalfPi1);
    const double low = parts[0] * HalfPi2 + parts[1] * HalfPi1 +
                       (parts[0] * HalfPi3 + parts[1] * HalfPi2 + parts[2] * HalfPi1);
    const auto quadrant = static_cast<int>(((turns >> 1) + (up ? 1 : 0)) & 3);
    return {QuickTwoSum(high.hi, high.lo + low), quadrant};
}

Reduced ReduceQuickly(double x) {
    if (x <= QuarterPi) return {{x, 0}, 0};
    return x < CodyWaiteLimit ? ReduceNear(x) : ReduceFar(x);
}

Reduced ReduceExactly(double x) {
    return x <= QuarterPi ? Reduced{{x, 0}, 0} : ReduceFar(x);
}

// The function at r + quadrant·π/2 from sin r and cos r.
Wide SinKernel(const SinCos& near, int quadrant) {
    const Wide value = quadrant % 2 == 0 ? near.sin : near.cos;
    return quadrant >= 2 ? Negate(value) : value;
}

Wide CosKernel(const SinCos& near, int quadrant) {
    const Wide value = quadrant % 2 == 0 ? near.cos : near.sin;
    return quadrant == 1 || quadrant == 2 ? Negate(value) : value;
}

Wide TanKernel(const SinCos& near, int quadrant) {
    return quadrant % 2 == 0 ? Divide(near.sin, near.cos) : Negate(Divide(near.cos, near.sin));
}

// Ziv's way: a quick evaluation, and a far more precise one when the quick one's error bound
// leaves the rounding undecided.
template <Wide kernel(const SinCos& near, int quadrant)> double Evaluate(double x) {
    const Reduced quick = ReduceQuickly(x);
    const Wide value = kernel(SinCosNear<QuickSinCos>(quick.r), quick.quadrant);
    const double bound = std::abs(value.hi) * QuickErrorBound;
    if (value.hi + (value.lo + bound) == value.hi + (value.lo - bound)) return value.hi;
    const Reduced exact = ReduceExactly(x);
    const Wide precise = kernel(SinCosNear<ExactSinCos>(exact.r), exact.quadrant);
    return precise.hi + precise.lo;
}

// Below this, sin x and tan x round to x and cos x to 1.
constexpr double Tiny = 0x1p-27;

} // namespace

double Sin(double x) {
    if (!std::isfinite(x)) return x - x;
    if (std::abs(x) < Tiny) return x;
    const double value = Evaluate<SinKernel>(std::abs(x));
    return std::signbit(x) ? -value : value;
}

double Cos(double x) {
    if (!std::isfinite(x)) return x - x;
    if (std::abs(x) < Tiny) return 1;
    return Evaluate<CosKernel>(std::abs(x));
}

double Tan(double x) {
    if (!std::isfinite(x)) return x - x;
    if (std::abs(x) < Tiny) return x;
    const double value = Evaluate<TanKernel>(std::abs(x));
    return std::signbit(x) ? -value : value;
}

} // namespace mec::circular
