// SPDX-License-Identifier: GPL-3.0-or-later
// The postfix programs that ParseExpression leaves for the evaluator.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace mec::test {
namespace {

// Parses a line and compares the postfix program it leaves, written out as text, with the expected
// items. A setup line runs first on the same engine where the row needs a variable: without x=1,
// the x in the next line would be an unknown name and the parse would fail.
struct PostfixCase {
    std::u16string_view setup; // a line run first, to define variables
    std::u16string_view line;
    std::string program; // "(code,data)" items in order
};

void PrintTo(const PostfixCase& c, std::ostream* os) {
    *os << '"' << utf8(c.line) << '"';
}

class PostfixPrograms : public testing::TestWithParam<PostfixCase> {};

TEST_P(PostfixPrograms, AreEmittedInOrder) {
    Engine engine;
    if (!GetParam().setup.empty()) run(engine, GetParam().setup);
    engine.ExprText = GetParam().line;
    ASSERT_TRUE(engine.ParseExpression());
    std::string program;
    for (int i = 1; i <= engine.PostfixCount; ++i) {
        char item[32];
        // Two 32-bit ints take at most 22 characters, so an item with its punctuation and
        // terminator fits in 32.
        std::snprintf(item, sizeof item, "(%d,%d)", engine.Postfix[i].code, engine.Postfix[i].data);
        program += item;
    }
    EXPECT_EQ(program, GetParam().program);
}

// Operands come before their operator, so the order shows what binds tighter. In 2+3*4 the
// multiplication, 13, precedes the addition, 11. In -2^2 the sign, 10, comes before the second
// number and the power, 17, so it applies to the 2 first. In 2^3//1 the code 22 of // precedes the
// power.
const PostfixCase PostfixCases[] = {
    {u"", u"2+3*4", "(1,1)(1,2)(1,3)(13,0)(11,0)"},
    {u"", u"2(3)", "(1,1)(1,2)(2,1)(13,0)"},
    {u"", u"-2^2", "(1,1)(10,0)(1,2)(17,0)"},
    {u"x=1", u"x\u00B2", "(4,1)(1,1)(17,0)"},
    {u"", u"sum(1,2)", "(1,1)(1,2)(2,2)(9,49)"},
    {u"", u"1;2", "(1,1)(5,0)(1,2)"},
    {u"", u"x=5", "(1,1)(3,1)"},
    {u"", u"ans=2-3", "(1,1)(1,2)(12,0)(3,0)"},
    {u"", u"2||3;||-3", "(1,1)(1,2)(43,0)(5,0)(1,3)(10,0)(44,0)"},
    {u"", u"2^3//1", "(1,1)(1,2)(1,3)(22,0)(17,0)"},
    {u"", u"\u221A4*^2", "(1,1)(20,0)(1,2)(23,0)"},
};
INSTANTIATE_TEST_SUITE_P(Conversion, PostfixPrograms, testing::ValuesIn(PostfixCases));

} // namespace
} // namespace mec::test
