// SPDX-License-Identifier: GPL-3.0-or-later
// Line in, values out: operators, priorities, number forms, constants, several statements and the
// NaN stop. Values are compared bit for bit (+0 and -0 differ; NaN equals NaN).

#include "EngineTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace mec::test {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct ResultCase {
    std::u16string_view line;
    std::vector<double> expected;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << '"' << utf8(c.line) << '"';
}

class LineResults : public testing::TestWithParam<ResultCase> {};

TEST_P(LineResults, MatchBitForBit) {
    Engine engine;
    bool parsed = false;
    const std::vector<double> results = run(engine, GetParam().line, &parsed);
    ASSERT_TRUE(parsed);
    const std::vector<double>& expected = GetParam().expected;
    ASSERT_EQ(results.size(), expected.size()) << show(results);
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_TRUE(sameValue(results[i], expected[i]))
            << "result " << i + 1 << ": " << show(results[i]) << ", expected " << show(expected[i]);
}

const ResultCase PriorityCases[] = {
    {u"2+3*4", {14}},
    {u"2^3^2", {64}},
    {u"8/2/2", {2}},
    {u"-2^2", {4}},
    {u"\u221A4^2", {4}},
    {u"2^3//1", {std::exp(runtime(1.5) * std::log(runtime(2.0)))}},
    {u"x=1+2", {3}},
    {u"x=3;-x\u00B2", {3, 9}},
    {u"x=2;sin(x)\u00B2", {2, std::sin(runtime(2.0)) * std::sin(runtime(2.0))}},
    {u"2 3", {6}},
    {u"2(3)", {6}},
    {u"(1)(2)", {2}},
    {u"2\u03C0", {2 * Pi}},
    {u"2\u221A4", {4}},
    {u"2sin(1)", {2 * std::sin(runtime(1.0))}},
    {u"3\u00B22", {18}},
    {u"2-3", {-1}},
    {u"2 -3", {-1}},
    {u"2*-3", {-6}},
    {u"(-3)", {-3}},
    {u"-0", {0.0}},
    {u"0*-1", {-0.0}},
    {u"2\u00D73\u00F74", {1.5}},
    {u"2\u00B73", {6}},
    // "||" binds tighter than a superscript power: x^|2-5|.
    {u"x=2;x\u00B2||5", {2, 8}},
};
INSTANTIATE_TEST_SUITE_P(Priorities, LineResults, testing::ValuesIn(PriorityCases));

const ResultCase OperatorCases[] = {
    {u"7*/-2", {-3}},
    {u"7~/-2", {1}},
    {u"-7~/2", {-1}},
    {u"2^10", {1024}},
    {u"2^-1", {0.5}},
    {u"0^-1", {Inf}},
    {u"5^0", {1}},
    {u"0^0", {1}},
    {u"(-2)^3", {-8}},
    {u"(-2.5)^2", {6.25}},
    {u"(-8)^(1/3)", {NaN}},
    {u"-8^/3", {NaN}},
    {u"9^/0.5", {81}},
    {u"5*^3", {5000}},
    {u"5\\\\3", {40}},
    {u"40//3", {5}},
    {u"3/\\5", {3}},
    {u"3\\/5", {5}},
    {u"3||5", {2}},
    {u"||-3", {3}},
    {u"2++4", {3}},
    {u"2**8", {4}},
    {u"2--6", {3}},
    {u"1^^7", {5}},
    {u"8/^2", {std::log(runtime(8.0)) / std::log(runtime(2.0))}},
    {u"1/0", {Inf}},
    {u"-1/0", {-Inf}},
    {u"1/0-1/0", {NaN}},
    {u"\u221A-4", {NaN}},
    {u"1.1^2", {1.1 * 1.1}},
    {u"1.1^-3", {1 / (1.1 * 1.1 * 1.1)}},
    {u"1.1^5", {1.1 * ((1.1 * 1.1) * (1.1 * 1.1))}},
    {u"2^0.5", {std::exp(runtime(0.5) * std::log(runtime(2.0)))}},
};
INSTANTIATE_TEST_SUITE_P(Operators, LineResults, testing::ValuesIn(OperatorCases));

const ResultCase NumberCases[] = {
    {u"1#-5", {1e-5}},
    {u"1\u1D315", {100000}},
    {u"1#-400", {0}},
    {u".", {0}},
    {u"2#-", {2}},
    {u"30\u00B0", {30 * Pi / 180}},
    {u"\u06F3\u06F0\u00B0", {30 * Pi / 180}},
    {u"\u0663\u0660\u00B0", {30 * Pi / 180}},
    {u"2\u207B\u00B9", {0.5}},
    {u"4\u00B2\u0387\u2075", {32}},
    {u"(1+2)\u00B2", {9}},
    {u"maxfloat", {std::numeric_limits<double>::max()}},
    {u"minfloat", {std::numeric_limits<double>::denorm_min()}},
    {u"euler", {std::exp(runtime(1.0))}},
    {u"\u03C0;pi", {Pi, Pi}},
    {u"golden;silver;plastic", {1.618033988749895, 2.414213562373095, 1.324717957244746}},
    {u"ans", {0}},
    {u"SIN(0.5)", {std::sin(runtime(0.5))}},
};
INSTANTIATE_TEST_SUITE_P(Numbers, LineResults, testing::ValuesIn(NumberCases));

const ResultCase StatementCases[] = {
    {u"1;2;3", {1, 2, 3}}, {u"1;;2", {1, 2}},        {u"1;", {1}},          {u"2;ans*10", {2, 20}},
    {u"0/0;5", {NaN}},     {u"1;0/0;5", {1, NaN}},   {u"x=5;x*2", {5, 10}}, {u"x=5;y=x+1", {5, 6}},
    {u"x=(1,2)", {2}},     {u"ans=5;ans+1", {5, 6}},
};
INSTANTIATE_TEST_SUITE_P(Statements, LineResults, testing::ValuesIn(StatementCases));

} // namespace
} // namespace mec::test
