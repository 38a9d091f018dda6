// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/NameCompletion.h"

#include "format/LineSession.h"

#include <gtest/gtest.h>
#include <ostream>

namespace calcorella {
namespace {

// Checks which names are offered for the start of a name. A row enters its lines in a fresh
// LineSession, so that the engine knows the variables they assign, then compares CompleteName's
// whole answer, order included. Functions are expected with their opening parenthesis, constants,
// variables and ans without it.
struct CompletionCase {
    std::vector<std::u16string> before; // lines entered first
    std::string prefix;
    std::vector<std::string> names;
};

std::ostream& operator<<(std::ostream& os, const CompletionCase& c) {
    return os << "'" << c.prefix << "'";
}

class NameCompletionTest : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(NameCompletionTest, OffersTheKnownNames) {
    LineSession lines;
    for (const std::u16string& line : GetParam().before) lines.Enter(line);
    EXPECT_EQ(CompleteName(lines.Engine(), GetParam().prefix), GetParam().names);
}

// Case is ignored, and names come in character order with the parenthesis counted: "log(" before
// "log2(" before "logb(". A full "sqrt(" matches nothing, although it is itself an offer. After
// max=1 the prefix "max" still gives "max(" once and no plain "max".
INSTANTIATE_TEST_SUITE_P(
    Table, NameCompletionTest,
    ::testing::Values(CompletionCase{{}, "sq", {"sqdev(", "sqrt("}},
                      CompletionCase{{}, "sqr", {"sqrt("}}, CompletionCase{{}, "SqR", {"sqrt("}},
                      CompletionCase{{}, "log", {"log(", "log2(", "logb("}},
                      CompletionCase{{}, "p", {"pi", "plastic", "pol("}},
                      CompletionCase{{}, "\xCF\x80", {"\xCF\x80"}},
                      CompletionCase{{},
                                     "a",
                                     {"abdev(", "abs(", "acos(", "acosh(", "acot(", "acoth(",
                                      "acsc(", "acsch(", "ans", "asec(", "asech(", "asin(",
                                      "asinh(", "atan(", "atanh("}},
                      CompletionCase{{}, "x", {}}, CompletionCase{{}, "sqrt(", {}},
                      CompletionCase{{u"x1=2", u"xy=3;x1*xy"}, "x", {"x1", "xy"}},
                      CompletionCase{{u"Speed=2"}, "sp", {"speed"}},
                      CompletionCase{{u"max=1"}, "max", {"max(", "maxfloat"}},
                      CompletionCase{{u"sumx=1"}, "sum", {"sum(", "sumx"}}));

// The total is 73 here, so a function or constant added to the engine changes it.
TEST(NameCompletion, EmptyPrefixOffersEveryName) {
    LineSession lines;
    lines.Enter(u"y=1");
    // 63 functions, 8 constants, ans and y.
    EXPECT_EQ(CompleteName(lines.Engine(), "").size(), 63u + 8u + 1u + 1u);
}

} // namespace
} // namespace calcorella
