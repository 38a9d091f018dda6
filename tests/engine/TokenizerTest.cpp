// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner and the classification: which tokens a line makes, and what its numbers convert to.

#include "EngineTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace mec::test {
namespace {

// Tables of lines pin down how text is split into tokens and how number tokens convert. The table
// tests stop after Tokenize; the two text tests run ParseExpression and look at what the tokens
// view. Each case has its own engine, so no variable is known beforehand. Tokens count from 1, and
// a number token holds an index into Numbers, not the value.
constexpr double Pi = 3.141592653589793;

struct KindsCase {
    std::u16string_view line;
    std::u16string_view kinds; // the token names in order
};

void PrintTo(const KindsCase& c, std::ostream* os) {
    *os << '"' << utf8(c.line) << '"';
}

class TokenKinds : public testing::TestWithParam<KindsCase> {};

TEST_P(TokenKinds, FollowTheScanRules) {
    Engine engine;
    engine.ExprText = GetParam().line;
    // The outcome is left unread, since rows such as "a$b" contain malformed tokens whose names
    // must still match.
    engine.Tokenize();
    std::u16string kinds;
    for (int k = 1; k <= engine.TokenCount; ++k) kinds += engine.Tokens[k].name;
    EXPECT_EQ(utf8(kinds), utf8(GetParam().kinds));
}

const KindsCase KindsCases[] = {
    {u"2X\u00B2+Sin(30\u00B0)", u"N?P+f(N)"},
    {u"2**3", u"NGN"},
    {u"2+-3", u"N+-N"},
    {u"2*-3", u"N*-N"},
    {u"2--3", u"NHN"},
    {u"1;;2", u"N;N"},
    {u"1; ;2", u"N;;N"},
    {u"log2(8)", u"f(N)"},
    {u"a$b", u"I!I"},
    {u"1e5", u"N?"},
    {u"1#+5", u"!+N"},
    {u"1#-5", u"N"},
    {u"2||3", u"N~N"},
    {u"2||||3", u"N!N"},
    {u"2+||3", u"N+~N"},
    {u"\u03C0\u03C0pi", u"CCC"},
    {u"\u221A\u221A4", u"\\\\N"},
    {u"x=1", u"U=N"},
    {u"2\u00D73", u"N*N"},
    {u"*/ ~/ ^/ /^ // \\\\ *^ /\\ \\/ ++ ^^", u"DMrlbdE&|AQ"},
    {u"ans sum euler", u"VfC"},
    {u"x_1\u00B0=1", u"U=N"},
};
INSTANTIATE_TEST_SUITE_P(Scanner, TokenKinds, testing::ValuesIn(KindsCases));

TEST(TokenText, ViewsTheLowerCasedWorkingText) {
    Engine engine;
    engine.ExprText = u"Sin(2\u00D7PI)";
    ASSERT_TRUE(engine.ParseExpression());
    EXPECT_EQ(utf8(engine.Tokens[1].text), "sin");
    EXPECT_EQ(utf8(engine.Tokens[4].text), "*");
    EXPECT_EQ(utf8(engine.Tokens[5].text), "pi");
    // In "sin(2*pi)" the name pi starts at index 6. This holds because the multiplication sign is
    // replaced by a single character, so positions match the typed line.
    EXPECT_EQ(engine.Tokens[5].text.data(), engine.Tokens[1].text.data() + 6);
    // The helper spells the sign as an escape, hence the doubled backslash. ExprText itself keeps
    // its case and sign.
    EXPECT_EQ(utf8(engine.ExprText), "Sin(2\\u00D7PI)");
}

TEST(TokenText, SemicolonRunKeepsOneCharacter) {
    Engine engine;
    engine.ExprText = u"1;;;2";
    ASSERT_TRUE(engine.ParseExpression());
    EXPECT_EQ(engine.TokenCount, 3);
    EXPECT_EQ(utf8(engine.Tokens[2].text), ";");
}

// In the superscript rows the number is token 2, the exponent, because token 1 is the base.
struct NumberCase {
    std::u16string_view line;
    int token;                   // the token holding the number
    std::optional<double> value; // nullopt: "Wrong Number"
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << utf8(c.line) << '"';
}

class NumberTokens : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTokens, ConvertOrFail) {
    Engine engine;
    engine.ExprText = GetParam().line;
    const bool ok = engine.Tokenize();
    const TToken& token = engine.Tokens[GetParam().token];
    if (!GetParam().value) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(token.name, kind::Malformed);
        EXPECT_EQ(utf8(token.emsg), utf8(msg::WrongNumber));
        return;
    }
    ASSERT_TRUE(ok);
    EXPECT_TRUE(sameValue(engine.Numbers[token.data], *GetParam().value))
        << show(engine.Numbers[token.data]);
}

// Overflow is an error but underflow is not: 1#309 fails, while 1#-400 gives 0. Degree rows repeat
// the engine's order, x * Pi / 180, to get the same value; dividing first would keep 1#308°
// finite, near 1.7e306.
const NumberCase NumberCases[] = {
    {u"1#-5", 1, 1e-5},
    {u"1\u1D315", 1, 1e5},
    {u"1\u1D31-5", 1, 1e-5},
    {u"1#309", 1, std::nullopt},
    {u"1#308", 1, 1e308},
    {u"1#-400", 1, 0.0},
    {u"2#-", 1, 2},
    {u".", 1, 0.0},
    {u"..", 1, std::nullopt},
    {u"5.", 1, 5},
    {u".5", 1, 0.5},
    {u"007", 1, 7},
    {u"30\u00B0", 1, 30 * Pi / 180},
    {u"\u06F3\u06F0\u00B0", 1, 30 * Pi / 180},
    {u"\u0663\u0660\u00B0", 1, 30 * Pi / 180},
    {u"\u00B0", 1, std::nullopt},
    {u"1#2\u00B0", 1, 100 * Pi / 180},
    {u"1#308\u00B0", 1, Inf}, // multiplied by π first
    {u"2\u00B2", 2, 2},
    {u"2\u207B\u00B9", 2, -1},
    {u"2\u00B2\u0387\u2075", 2, 2.5},
    {u"2\u2070\u2074\u2079", 2, 49},
    {u"2\u0387", 2, 0.0},
    {u"2\u207B\u207B\u00B9", 2, std::nullopt},
    {u"2\u00B9\u207B", 2, std::nullopt},
    {u"minfloat", 1, std::numeric_limits<double>::denorm_min()},
};
INSTANTIATE_TEST_SUITE_P(Conversion, NumberTokens, testing::ValuesIn(NumberCases));

} // namespace
} // namespace mec::test
