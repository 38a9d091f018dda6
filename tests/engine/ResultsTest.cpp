// SPDX-License-Identifier: GPL-3.0-or-later
// Line in, values out: operators, priorities, number forms, constants, several statements and the
// NaN stop. Values are compared bit for bit (+0 and -0 differ; NaN equals NaN). Expected values
// that are not exact by sight are the correctly rounded answers written by reference_values.py
// (mpmath at 256 bits, rounded once to double); a row whose answer the engine computes with
// several roundings or through the C library allows that many ulps, and no more.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace mec::test {
namespace {

struct ResultCase {
    std::u16string_view line;
    std::vector<double> expected;
    int ulps = 0; // 0: the same bits
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << '"' << utf8(c.line) << '"';
}

class LineResults : public testing::TestWithParam<ResultCase> {};

TEST_P(LineResults, MatchReferenceValues) {
    Engine engine;
    bool parsed = false;
    const std::vector<double> results = run(engine, GetParam().line, &parsed);
    ASSERT_TRUE(parsed);
    const std::vector<double>& expected = GetParam().expected;
    ASSERT_EQ(results.size(), expected.size()) << show(results);
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_TRUE(withinUlps(results[i], expected[i], GetParam().ulps))
            << "result " << i + 1 << ": " << show(results[i]) << ", expected " << show(expected[i]);
}

const ResultCase PriorityCases[] = {
    {u"2+3*4", {14}},
    {u"2^3^2", {64}},
    {u"8/2/2", {2}},
    {u"-2^2", {4}},
    {u"\u221A4^2", {4}},
    {u"2^3//1", {0x1.6a09e667f3bcdp+1}, 1}, // exp(b ln a)
    {u"x=1+2", {3}},
    {u"x=3;-x\u00B2", {3, 9}},
    {u"x=2;sin(x)\u00B2", {0x1.0000000000000p+1, 0x1.a7553036d9260p-1}, 1}, // sin x times sin x
    {u"2 3", {6}},
    {u"2(3)", {6}},
    {u"(1)(2)", {2}},
    {u"2\u03C0", {0x1.921fb54442d18p+2}},
    {u"2\u221A4", {4}},
    {u"2sin(1)", {0x1.aed548f090ceep+0}},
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
    {u"8/^2", {0x1.8000000000000p+1}},
    {u"1/0", {Inf}},
    {u"-1/0", {-Inf}},
    {u"1/0-1/0", {NaN}},
    {u"\u221A-4", {NaN}},
    {u"1.1^2", {0x1.35c28f5c28f5dp+0}},
    {u"1.1^-3", {0x1.80ac5565befd6p-1}},
    {u"1.1^5", {0x1.9c4a6223e186cp+0}},
    {u"2^0.5", {0x1.6a09e667f3bcdp+0}, 1}, // exp(b ln a)
};
INSTANTIATE_TEST_SUITE_P(Operators, LineResults, testing::ValuesIn(OperatorCases));

const ResultCase NumberCases[] = {
    {u"1#-5", {1e-5}},
    {u"1\u1D315", {100000}},
    {u"1#-400", {0}},
    {u".", {0}},
    {u"2#-", {2}},
    {u"30\u00B0", {0x1.0c152382d7366p-1}, 1},           // x * pi / 180
    {u"\u06F3\u06F0\u00B0", {0x1.0c152382d7366p-1}, 1}, // x * pi / 180
    {u"\u0663\u0660\u00B0", {0x1.0c152382d7366p-1}, 1}, // x * pi / 180
    {u"2\u207B\u00B9", {0.5}},
    {u"4\u00B2\u0387\u2075", {32}},
    {u"(1+2)\u00B2", {9}},
    {u"maxfloat", {std::numeric_limits<double>::max()}},
    {u"minfloat", {std::numeric_limits<double>::denorm_min()}},
    {u"euler", {0x1.5bf0a8b145769p+1}},
    {u"\u03C0;pi", {0x1.921fb54442d18p+1, 0x1.921fb54442d18p+1}},
    {u"golden;silver;plastic", {0x1.9e3779b97f4a8p+0, 0x1.3504f333f9de6p+1, 0x1.5320b74eca44bp+0}},
    {u"ans", {0}},
    {u"SIN(0.5)", {0x1.eaee8744b05f0p-2}},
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
