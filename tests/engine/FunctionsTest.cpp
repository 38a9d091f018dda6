// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in functions through the whole engine, compared bit for bit: exact zeros, poles,
// +0 for whole results, the 1e-12 tolerances and the order in which lists are summed.

#include "EngineTestSupport.h"
#include "FloatingPointTraps.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace mec::test {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct FunctionCase {
    std::u16string_view line;
    double expected;
};

void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << '"' << utf8(c.line) << '"';
}

class FunctionResults : public testing::TestWithParam<FunctionCase> {};

TEST_P(FunctionResults, MatchBitForBit) {
    Engine engine;
    bool parsed = false;
    const std::vector<double> results = run(engine, GetParam().line, &parsed);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(results.size(), 1u) << show(results);
    EXPECT_TRUE(sameValue(results[0], GetParam().expected))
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
    {u"exp(1)", std::exp(runtime(1.0))},
    {u"log(1000)", std::log(runtime(1000.0)) * 0.4342944819032518},
    {u"log2(8)", std::log(runtime(8.0)) * 1.4426950408889634},
    {u"logb(8,2)", std::log(runtime(8.0)) / std::log(runtime(2.0))},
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
    {u"sin(1)", std::sin(runtime(1.0))},
    {u"cot(1)", 1 / std::tan(runtime(1.0))},
    {u"sec(1)", 1 / std::cos(runtime(1.0))},
    {u"acos(0.5)", std::acos(runtime(0.5))},
    {u"atan(1)", std::atan2(runtime(1.0), 1.0)},
    {u"asin(2)", NaN},
    {u"acot(0)", Pi / 2},
    {u"acot(1#-13)", Pi / 2},
    {u"acot(-1)", std::atan(runtime(-1.0))},
    {u"acsc(0)", Inf},
    {u"asec(0)", Inf},
    {u"acsc(2)", std::asin(runtime(0.5))},
    {u"dms(30,0,0)-deg(30)", 0.0},
    {u"deg(30)", 30.0 / 180 * Pi},
    {u"dms(1,2,3)", ((1 + 2.0 / 60) + 3.0 / 3600) / 180 * Pi},
    {u"rpm(1)", 1.0 / 30 * Pi},
    {u"grad(1)", 1.0 / 200 * Pi},
    {u"todeg(1)", 1 / Pi * 180},
    {u"torpm(1)", 1 / Pi * 30},
    {u"tograd(1)", 1 / Pi * 200},
};
INSTANTIATE_TEST_SUITE_P(Trigonometry, FunctionResults, testing::ValuesIn(TrigCases));

const FunctionCase HyperbolicCases[] = {
    {u"sinh(1#-13)", 0.0},
    {u"csch(1#-13)", Inf},
    {u"cosh(0)", 1},
    {u"cosh(1#-12)", 1},
    {u"sinh(2)", std::sinh(runtime(2.0))},
    {u"coth(2)", 1 / std::tanh(runtime(2.0))},
    {u"sech(2)", 1 / std::cosh(runtime(2.0))},
    {u"tanh(0.5)", std::tanh(runtime(0.5))},
    {u"asinh(1)", std::asinh(runtime(1.0))},
    {u"acosh(0.5)", NaN},
    {u"atanh(1)", Inf},
    {u"atanh(-1)", -Inf},
    {u"atanh(1-1#-13)", Inf},
    {u"atanh(0.5)", std::log(runtime(1.5) / 0.5) * 0.5},
    {u"atanh(2)", NaN},
    {u"acoth(1)", Inf},
    {u"acoth(-1)", -Inf},
    {u"acoth(2)", std::log(runtime(3.0) / 1.0) * 0.5},
    {u"acoth(0.5)", NaN},
    {u"acsch(0)", Inf},
    {u"asech(0)", Inf},
    {u"asech(1)", 0.0},
    {u"asech(0.5)", std::acosh(runtime(2.0))},
    {u"asech(2)", NaN},
};
INSTANTIATE_TEST_SUITE_P(Hyperbolic, FunctionResults, testing::ValuesIn(HyperbolicCases));

const FunctionCase ListCases[] = {
    {u"pol(3,4)", 5},
    {u"slope(3,4)", std::atan2(runtime(4.0), 3.0)},
    {u"slope(-1,0)", Pi},
    {u"slope(0,0)", 0.0},
    {u"slope(1,1)", Pi / 4},
    {u"triangle(3,4,5)", 6},
    {u"triangle(1,2,3)", NaN},
    {u"triangle(-3,4,5)", NaN},
    {u"mean(1,2,3,4)", 2.5},
    {u"abdev(1,2,3,4)", 1},
    {u"sqdev(1,2,3,4)", 5},
    {u"varp(1,2,3,4)", 1.25},
    {u"vars(1,2,3,4)", 5.0 / 3},
    {u"ssum(1,2,3,4)", 30},
    {u"smean(1,2,3,4)", 7.5},
    {u"qmean(1,2,3,4)", std::sqrt(runtime(7.5))},
    {u"stddevp(1,2,3,4)", std::sqrt(runtime(1.25))},
    {u"stddevs(1,2,3,4)", std::sqrt(runtime(5.0) / 3)},
    {u"vars(5)", NaN},
    {u"hmean(1,0)", 0},
    {u"hmean(1,2)", 2 / (0.5 + 1)},
    {u"gmean(-2,8)", NaN},
    {u"gmean(2,8)", std::exp(runtime(0.5) * std::log(runtime(16.0)))},
    {u"gmean(-3)", -3},
    {u"gmean(0,5)", 0},
    {u"max(1,7,3)", 7},
    {u"min(4,-2,9)", -2},
    // Lists are summed from the last argument back, and max/min keep the last of equal values.
    {u"sum(1,1#100,-1#100)", 1},
    {u"mean(1,1#100,-1#100)", 1.0 / 3},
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
