// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in functions through the whole engine, compared bit for bit: exact zeros, poles,
// +0 for whole results, the 1e-12 tolerances and the order in which lists are summed.
// Expected values that are not exact by sight are the correctly rounded answers written by
// reference_values.py (mpmath at 256 bits, rounded once to double). Where the engine's answer
// comes from the C library or a formula of several roundings, the row allows the ulps the
// engine's answer is from the correctly rounded one, and no more.

#include "EngineTestSupport.h"
#include "FloatingPointTraps.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>

namespace mec::test {
namespace {

struct FunctionCase {
    std::u16string_view line;
    double expected;
    int ulps = 0; // 0: the same bits
};

void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << '"' << utf8(c.line) << '"';
}

// MinGW-w64's asinh is one ulp from the correctly rounded answer at 1, where glibc's is exact.
#ifdef _WIN32
constexpr int AsinhUlps = 1;
#else
constexpr int AsinhUlps = 0;
#endif

class FunctionResults : public testing::TestWithParam<FunctionCase> {};

TEST_P(FunctionResults, MatchReferenceValues) {
    Engine engine;
    bool parsed = false;
    const std::vector<double> results = run(engine, GetParam().line, &parsed);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(results.size(), 1u) << show(results);
    EXPECT_TRUE(withinUlps(results[0], GetParam().expected, GetParam().ulps))
        << show(results[0]) << ", expected " << show(GetParam().expected);
}

const FunctionCase RoundingCases[] = {
    {u"rnd(2.5)", 3},
    {u"round(2.5)", 2},
    {u"rnd(-2.5)", -3},
    {u"round(-2.5)", -2},
    {u"round(3.5)", 4},
    {u"round(-0.4)", 0.0},
    {u"rnd(-0.4)", 0.0},
    {u"int(-0.5)", 0.0},
    {u"ceil(-0.5)", 0.0},
    {u"floor(-0.5)", -1},
    {u"frac(-2.75)", -0.75},
    {u"int(-2.75)", -2},
    {u"floor(2^32+0.5)", 4294967296.0},
    {u"ceil(0-2^33-0.5)", -8589934592.0},
    {u"round(4503599627370495.5)", 4503599627370496.0},
    {u"rnd(1/0)", Inf},
    {u"round(-1/0)", -Inf},
    {u"frac(1/0)", 0},
    {u"int(-1/0)", -Inf},
    {u"sign(0-1/0)", -1},
    {u"sign(0)", 0},
    {u"sign(0.1)", 1},
    {u"abs(0*-1)", 0.0},
};
INSTANTIATE_TEST_SUITE_P(Rounding, FunctionResults, testing::ValuesIn(RoundingCases));

const FunctionCase ElementaryCases[] = {
    {u"sqrt(-1)", NaN},
    {u"ln(0)", -Inf},
    {u"ln(-1)", NaN},
    {u"exp(1)", 0x1.5bf0a8b145769p+1},
    {u"log(1000)", 0x1.8000000000000p+1},
    {u"log2(8)", 0x1.8000000000000p+1, 1}, // ln x times 1/ln 2
    {u"logb(8,2)", 0x1.8000000000000p+1},
};
INSTANTIATE_TEST_SUITE_P(Elementary, FunctionResults, testing::ValuesIn(ElementaryCases));

const FunctionCase TrigCases[] = {
    {u"sin(pi)", 0.0},
    {u"sin(2*pi)", 0.0},
    {u"sin(-pi)", 0.0},
    {u"cos(pi)", -1},
    {u"cos(pi/2)", 0.0},
    {u"tan(pi/2)", NaN},
    {u"tan(pi)", 0.0},
    {u"cot(pi/2)", 0.0},
    {u"cot(0)", NaN},
    {u"csc(0)", NaN},
    {u"sec(pi/2)", NaN},
    {u"sin(1/0)", 0.0},
    {u"cos(-1/0)", 0.0},
    {u"tan(1/0)", 0.0},
    {u"csc(1/0)", NaN},
    {u"sin(1)", 0x1.aed548f090ceep-1},
    {u"cot(1)", 0x1.48c05d04e1cfep-1, 1}, // 1 / tan x
    {u"sec(1)", 0x1.d9cf0f125cc2ap+0, 1}, // 1 / cos x
    {u"acos(0.5)", 0x1.0c152382d7366p+0},
    {u"atan(1)", 0x1.921fb54442d18p-1},
    {u"asin(2)", NaN},
    {u"acot(0)", 0x1.921fb54442d18p+0},
    {u"acot(1#-13)", 0x1.921fb54442d18p+0},
    {u"acot(-1)", -0x1.921fb54442d18p-1},
    {u"acsc(0)", Inf},
    {u"asec(0)", Inf},
    {u"acsc(2)", 0x1.0c152382d7366p-1},
    {u"dms(30,0,0)-deg(30)", 0.0},
    {u"deg(30)", 0x1.0c152382d7366p-1, 1}, // x / 180 * pi
    {u"dms(1,2,3)", 0x1.27b990c22a9d9p-6},
    {u"rpm(1)", 0x1.acee9f37bebd6p-4, 1}, // x / 30 * pi
    {u"grad(1)", 0x1.015bf9217271ap-6},
    {u"todeg(1)", 0x1.ca5dc1a63c1f8p+5},
    {u"torpm(1)", 0x1.3193d66ed2bfap+3, 1},  // x / pi * 30
    {u"tograd(1)", 0x1.fd4bbab8b494cp+5, 1}, // x / pi * 200
};
INSTANTIATE_TEST_SUITE_P(Trigonometry, FunctionResults, testing::ValuesIn(TrigCases));

// sin, cos and tan are the engine's own, correctly rounded on every platform: values the C
// libraries round wrongly (glibc by an ulp, with or without fused multiply-add; MinGW-w64 by
// more), and large arguments and near multiples of π/2, which need an exact reduction.
const FunctionCase AwkwardTrigCases[] = {
    {u"sin(0.259)", 0x1.0642c1d85096fp-2},
    {u"cos(0.473)", 0x1.c7c907eb6a1bdp-1},
    {u"tan(0.08)", 0x1.48617f0ce2c49p-4},
    {u"sin(2.569)", 0x1.15688323036b3p-1},
    {u"tan(0.7853981633974483)", 0x1.fffffffffffffp-1},
    {u"tan(1.5707963267948)", 0x1.2d1fc18387ea1p+43},
    {u"tan(71.969)", -0x1.2eef494beb5f3p-2}, // the quick evaluation leaves the rounding open
    {u"cos(237.988)", 0x1.6e7c04be269e1p-1},
    {u"sin(294.594)", -0x1.4ff3474f6c4b1p-1},
    {u"sin(75703)", -0x1.568ad7bf042c6p-5},
    {u"csc(75703)", -0x1.7ea507e7c4290p+4},
    {u"sin(355)", -0x1.f9bd0307d1de3p-16},
    {u"sin(5419351)", -0x1.4823bba96de72p-25},
    {u"cos(42781604)", 0x1.927bcc77af479p-27},
    {u"sin(16777215.5)", -0x1.f804285107093p-1},
    {u"cos(16777216.5)", 0x1.d8c6f300a4e27p-1},
    {u"cos(1#10)", 0x1.bf098901c931ap-1},
    {u"sin(1#15)", 0x1.b76f88136cebap-1},
    {u"tan(1#15)", -0x1.ac23600a95be4p+0},
    {u"cos(214112296674652)", 0x1.2b04a1af8c362p-52},
    {u"sin(1234567890123457)", 0x1.1957aed2f9693p-1},
};
INSTANTIATE_TEST_SUITE_P(AwkwardTrigonometry, FunctionResults, testing::ValuesIn(AwkwardTrigCases));

const FunctionCase HyperbolicCases[] = {
    {u"sinh(1#-13)", 0.0},
    {u"csch(1#-13)", Inf},
    {u"cosh(0)", 1},
    {u"cosh(1#-12)", 1},
    {u"sinh(2)", 0x1.d03cf63b6e19fp+1, 1}, // glibc's sinh
    {u"coth(2)", 0x1.098d75212f274p+0},
    {u"sech(2)", 0x1.102e75a02f642p-2, 1}, // 1 / cosh x
    {u"tanh(0.5)", 0x1.d9353d7568af3p-2},
    {u"asinh(1)", 0x1.c34366179d427p-1, AsinhUlps},
    {u"acosh(0.5)", NaN},
    {u"atanh(1)", Inf},
    {u"atanh(-1)", -Inf},
    {u"atanh(1-1#-13)", Inf},
    {u"atanh(0.5)", 0x1.193ea7aad030bp-1},
    {u"atanh(2)", NaN},
    {u"acoth(1)", Inf},
    {u"acoth(-1)", -Inf},
    {u"acoth(2)", 0x1.193ea7aad030bp-1},
    {u"acoth(0.5)", NaN},
    {u"acsch(0)", Inf},
    {u"asech(0)", Inf},
    {u"asech(1)", 0.0},
    {u"asech(0.5)", 0x1.5124271980435p+0, 1}, // glibc's acosh of 1 / x
    {u"asech(2)", NaN},
};
INSTANTIATE_TEST_SUITE_P(Hyperbolic, FunctionResults, testing::ValuesIn(HyperbolicCases));

const FunctionCase ListCases[] = {
    {u"pol(3,4)", 5},
    {u"slope(3,4)", 0x1.dac670561bb4fp-1},
    {u"slope(-1,0)", 0x1.921fb54442d18p+1},
    {u"slope(0,0)", 0.0},
    {u"slope(1,1)", 0x1.921fb54442d18p-1},
    {u"triangle(3,4,5)", 6},
    {u"triangle(1,2,3)", NaN},
    {u"triangle(-3,4,5)", NaN},
    {u"mean(1,2,3,4)", 2.5},
    {u"abdev(1,2,3,4)", 1},
    {u"sqdev(1,2,3,4)", 5},
    {u"varp(1,2,3,4)", 1.25},
    {u"vars(1,2,3,4)", 0x1.aaaaaaaaaaaabp+0},
    {u"ssum(1,2,3,4)", 30},
    {u"smean(1,2,3,4)", 7.5},
    {u"qmean(1,2,3,4)", 0x1.5e8add236a58fp+1},
    {u"stddevp(1,2,3,4)", 0x1.1e3779b97f4a8p+0},
    {u"stddevs(1,2,3,4)", 0x1.4a7e9cb8a3491p+0},
    {u"vars(5)", NaN},
    {u"hmean(1,0)", 0},
    {u"hmean(1,2)", 0x1.5555555555555p+0},
    {u"gmean(-2,8)", NaN},
    {u"gmean(2,8)", 0x1.0000000000000p+2},
    {u"gmean(-3)", -3},
    {u"gmean(0,5)", 0},
    {u"max(1,7,3)", 7},
    {u"min(4,-2,9)", -2},
    // Lists are summed from the last argument back, and max/min keep the last of equal values.
    {u"sum(1,1#100,-1#100)", 1},
    {u"mean(1,1#100,-1#100)", 0x1.5555555555555p-2},
    {u"max(0,0*-1)", -0.0},
    {u"min(0*-1,0)", 0.0},
    {u"sum(5)", 5},
};
INSTANTIATE_TEST_SUITE_P(Lists, FunctionResults, testing::ValuesIn(ListCases));

// "round" rounds halves to even whatever mode the caller runs in, and gives that mode back.
TEST(FloatingPointEnvironment, RoundIgnoresAndRestoresTheCallersMode) {
    const int before = std::fegetround();
    std::fesetround(FE_UPWARD);
    Engine engine;
    const std::vector<double> results = run(engine, u"round(2.5);round(-3.5);rnd(2.5)");
    const int during = std::fegetround();
    std::fesetround(before);
    EXPECT_EQ(during, FE_UPWARD);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], 2);
    EXPECT_EQ(results[1], -4);
    EXPECT_EQ(results[2], 3);
}

// Division by zero and invalid operations give IEEE values even when the caller traps them.
TEST(FloatingPointEnvironment, EvaluationNeverTraps) {
    Engine engine;
    engine.ExprText = u"1/0;0-1/0;sqrt(-1)";
    ASSERT_TRUE(engine.ParseExpression());
    EnableTraps(FE_DIVBYZERO | FE_INVALID);
    engine.EvaluateExpression();
    const int trapsAfter = EnabledTraps();
    DisableAllTraps();
    EXPECT_EQ(trapsAfter, FE_DIVBYZERO | FE_INVALID);
    ASSERT_EQ(engine.ResultCount, 3);
    EXPECT_EQ(engine.Results[1], Inf);
    EXPECT_EQ(engine.Results[2], -Inf);
    EXPECT_TRUE(std::isnan(engine.Results[3]));
}

} // namespace
} // namespace mec::test
