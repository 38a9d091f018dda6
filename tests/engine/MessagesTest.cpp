// SPDX-License-Identifier: GPL-3.0-or-later
// Faulty lines: ParseExpression fails and exactly the expected tokens carry the expected messages.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace mec::test {
namespace {

// Parses faulty lines and compares the tokens that carry a message with an expected list, by text,
// message and order. LineMessages walks the engine's tokens after the failed parse, collects the
// marked ones as Fault values and prints both lists through describe when they differ.
// SilentFailures covers the other way to fail, where no token is left to carry a message. The
// tables are split by cause: spelling, placement, brackets and item counts.
struct Fault {
    std::u16string_view text;
    std::u16string_view message;
};

struct MessageCase {
    std::u16string_view line;
    std::vector<Fault> faults; // in token order
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << '"' << utf8(c.line) << '"';
}

std::string describe(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults) {
        out += '[';
        out += utf8(f.text);
        out += ": ";
        out += utf8(f.message);
        out += "] ";
    }
    return out;
}

class LineMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(LineMessages, MarkTheFaultyTokens) {
    Engine engine;
    engine.ExprText = GetParam().line;
    ASSERT_FALSE(engine.ParseExpression());
    // Holds views, not copies, so the list is good only while the engine lives and until it parses
    // again.
    std::vector<Fault> faults;
    // Token records count from 1, so TokenCount itself is the last index.
    for (int k = 1; k <= engine.TokenCount; ++k)
        if (!engine.Tokens[k].emsg.empty())
            faults.push_back({engine.Tokens[k].text, engine.Tokens[k].emsg});
    const std::vector<Fault>& expected = GetParam().faults;
    // Comparing the sizes first lets the loop index both lists by i without running past the
    // shorter one.
    bool same = faults.size() == expected.size();
    for (std::size_t i = 0; same && i < faults.size(); ++i)
        same = faults[i].text == expected[i].text && faults[i].message == expected[i].message;
    EXPECT_TRUE(same) << "got " << describe(faults) << "\nexpected " << describe(expected);
}

// One line can carry several faults, even across a semicolon: 1#309+y;z marks the number and both
// names. With a stray character the names stay unmarked: a$b reports only the $. A surrogate pair
// is expected as one token of two UTF-16 units, and 1e5 reads as the number 1 followed by the
// unknown name e5.
const MessageCase TokenizerCases[] = {
    {u"a$b", {{u"$", msg::WrongWord}}},
    {u"$$ $+x", {{u"$$", msg::WrongWord}, {u"$", msg::WrongWord}}},
    {u"x$=1", {{u"$", msg::WrongWord}}},
    {u"2\t3", {{u"\t", msg::WrongWord}}},
    {u"\u03A0", {{u"\u03A0", msg::WrongWord}}},
    {u"1+\xD800\xDC00", {{u"\xD800\xDC00", msg::WrongWord}}},
    {u"1#+5", {{u"1#", msg::WrongNumber}}},
    {u"#5", {{u"#5", msg::WrongNumber}}},
    {u"5#", {{u"5#", msg::WrongNumber}}},
    {u"\u1D315", {{u"\u1D315", msg::WrongNumber}}},
    {u"1.2.3", {{u"1.2.3", msg::WrongNumber}}},
    {u"1#309", {{u"1#309", msg::WrongNumber}}},
    {u"3\u00B00", {{u"3\u00B00", msg::WrongNumber}}},
    {u"30\u00B0\u00B0", {{u"30\u00B0\u00B0", msg::WrongNumber}}},
    {u"2\u207B", {{u"\u207B", msg::WrongNumber}}},
    {u"2***3", {{u"***", msg::WrongOperator}}},
    {u"2-+3", {{u"-+", msg::WrongOperator}}},
    {u"2|||3", {{u"|||", msg::WrongOperator}}},
    {u"2---3", {{u"---", msg::WrongOperator}}},
    {u"1e5", {{u"e5", msg::UnknownIden}}},
    {u"2x\u00B2+sin(30\u00B0)", {{u"x", msg::UnknownIden}}},
    {u"1#309+y;z",
     {{u"1#309", msg::WrongNumber}, {u"y", msg::UnknownIden}, {u"z", msg::UnknownIden}}},
};
INSTANTIATE_TEST_SUITE_P(Tokenizer, LineMessages, testing::ValuesIn(TokenizerCases));

// Only a name that starts its statement can be assigned to, so x=y=3 marks y and the second equals
// sign but not the first. Faults are matched by text, not position: for 1; ;2 the row does not
// tell which semicolon is marked.
const MessageCase PlacementCases[] = {
    {u"+2", {{u"+", msg::WrongPlace}}},
    {u"2+", {{u"+", msg::WrongPlace}}},
    {u"()", {{u")", msg::WrongPlace}}},
    {u"sin", {{u"sin", msg::WrongPlace}}},
    {u"sin 1", {{u"1", msg::WrongPlace}}},
    {u"sin()", {{u")", msg::WrongPlace}}},
    {u"1+x=2", {{u"x", msg::WrongPlace}, {u"=", msg::WrongPlace}}},
    {u"x=y=3", {{u"y", msg::WrongPlace}, {u"=", msg::WrongPlace}}},
    {u"2pi=3", {{u"=", msg::WrongPlace}}},
    {u";1", {{u";", msg::WrongPlace}}},
    {u"1; ;2", {{u";", msg::WrongPlace}}},
    {u"\u00B2", {{u"\u00B2", msg::WrongPlace}}},
    {u"2\u00B2 \u00B2", {{u"\u00B2", msg::WrongPlace}}},
    {u"\u221A", {{u"\u221A", msg::WrongPlace}}},
    {u"2||", {{u"||", msg::WrongPlace}}},
    {u"1,2", {{u",", msg::WrongPlace}}},
    {u"x=", {{u"=", msg::WrongPlace}}},
};
INSTANTIATE_TEST_SUITE_P(Placement, LineMessages, testing::ValuesIn(PlacementCases));

// Brackets do not pair across a semicolon, so (1;2) gives one fault on each side of it. Each
// unclosed bracket gets its own message, as ((1 shows.
const MessageCase BalanceCases[] = {
    {u"(1", {{u"(", msg::MissingClose}}},
    {u"1)", {{u")", msg::MissingOpen}}},
    {u")1", {{u")", msg::MissingOpen}}},
    {u"(1;2)", {{u"(", msg::MissingClose}, {u")", msg::MissingOpen}}},
    {u"((1", {{u"(", msg::MissingClose}, {u"(", msg::MissingClose}}},
    {u"(1+", {{u"(", msg::MissingClose}, {u"+", msg::WrongPlace}}},
};
INSTANTIATE_TEST_SUITE_P(Balance, LineMessages, testing::ValuesIn(BalanceCases));

// A wrong argument count is reported on the function's opening bracket. A group of several items
// is accepted as the whole right side of an assignment, so in x=(1,2)+1 the opening bracket is
// fine and the closing one is marked, because more follows it.
const MessageCase ItemCountCases[] = {
    {u"sin(1,2)", {{u"(", msg::TooParam}}},
    {u"logb(2)", {{u"(", msg::ParamDeficiency}}},
    {u"triangle(1,2,3,4)", {{u"(", msg::TooParam}}},
    {u"(1,2)", {{u"(", msg::TooParamLeft}}},
    {u"2*(1,2)", {{u"(", msg::TooParamLeft}}},
    {u"sum((1,2))", {{u"(", msg::TooParamLeft}, {u")", msg::TooParamRight}}},
    {u"x=(1,2)+1", {{u")", msg::TooParamRight}}},
    {u"x=(1,2);1", {{u")", msg::TooParamRight}}},
};
INSTANTIATE_TEST_SUITE_P(ItemCounts, LineMessages, testing::ValuesIn(ItemCountCases));

// Owns its text, unlike the views above, because the long rows are built at run time and a view of
// them would dangle.
struct SilentCase {
    std::u16string text;
};

void PrintTo(const SilentCase& c, std::ostream* os) {
    *os << c.text.size() << " characters";
}

class SilentFailures : public testing::TestWithParam<SilentCase> {};

// Empty, blank and over-long lines fail without any token.
TEST_P(SilentFailures, LeaveNoTokens) {
    Engine engine;
    // Fills the token records first, so the checks below show that a failed parse clears them.
    run(engine, u"1+2");
    engine.ExprText = GetParam().text;
    EXPECT_FALSE(engine.ParseExpression());
    EXPECT_EQ(engine.TokenCount, 0);
    EXPECT_EQ(engine.Tokens[1].name, 0);
    EXPECT_TRUE(engine.Tokens[1].text.empty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, SilentFailures,
                         testing::Values(SilentCase{u""}, SilentCase{u"   "},
                                         SilentCase{std::u16string(257, u'1')},
                                         SilentCase{std::u16string(256, u' ')}));

} // namespace
} // namespace mec::test
