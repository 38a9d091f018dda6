// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/LineSession.h"

#include "format/Utf8.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace calcorella {
namespace {

using Lines = std::vector<std::string>;

// Typed lines go into a session and its answer is compared line by line: values, marked syntax
// errors, the length limit and display settings. Most tests go through one helper that converts
// UTF-8 to UTF-16 for the session and the answer back. Table cases start with a new session, and
// the state cases first enter some lines on it. In these tables every answer except that to an
// empty line ends with a line holding one blank.
constexpr const char* Heading = "! Syntax is wrong, because of ...";

// Takes the session by reference, so variables set by one call are there for the next.
Lines Transcript(LineSession& session, std::string_view input) {
    Lines lines;
    for (const std::u16string& line : session.Enter(Utf8ToUtf16(input)).lines) {
        lines.push_back(Utf16ToUtf8(line));
    }
    return lines;
}

struct TranscriptCase {
    std::string input;
    Lines expected;
};

// GoogleTest prints parameters through this operator, so a failure shows the input line.
std::ostream& operator<<(std::ostream& os, const TranscriptCase& c) {
    return os << c.input;
}

class LineSessionTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(LineSessionTest, AppendsTheseLines) {
    LineSession session;
    EXPECT_EQ(Transcript(session, GetParam().input), GetParam().expected);
}

// "-0" shows 0 but "0*-1" shows -0, because only the product is a negative zero and the output
// keeps its sign. A closing semicolon, as in "1;", adds no value line.
INSTANTIATE_TEST_SUITE_P(
    Values, LineSessionTest,
    ::testing::Values(TranscriptCase{"", {}}, TranscriptCase{"1+2", {"= 3", " "}},
                      TranscriptCase{"2.5", {"= 2.5", " "}}, TranscriptCase{"SIN(0)", {"= 0", " "}},
                      TranscriptCase{"1#20", {"= 1ᴱ20", " "}},
                      TranscriptCase{"0.00001", {"= 1ᴱ-5", " "}},
                      TranscriptCase{"1/0", {"= +∞", " "}}, TranscriptCase{"-1/0", {"= -∞", " "}},
                      TranscriptCase{"0/0", {"= NAN", " "}}, TranscriptCase{"-0", {"= 0", " "}},
                      TranscriptCase{"0*-1", {"= -0", " "}},
                      TranscriptCase{"1;2", {"= 1", "= 2", " "}},
                      TranscriptCase{"x=2;x*3;x+1", {"= 2", "= 6", "= 3", " "}},
                      TranscriptCase{"1;", {"= 1", " "}}));

// An error answer is the heading, the line with an arrow before each faulty token, then one line
// per message. The echo is the lower-cased text, so "2X" comes back with x. A wrong argument count
// is marked at the opening parenthesis, not at the name. A line of blanks has no token to mark, so
// only the heading and an empty echo remain.
INSTANTIATE_TEST_SUITE_P(
    Errors, LineSessionTest,
    ::testing::Values(
        TranscriptCase{"2+", {Heading, "! 2↘+", "→ 2 + : Wrong Place of +", " "}},
        TranscriptCase{"+2", {Heading, "! ↘+2", "→ + : Wrong Place", " "}},
        TranscriptCase{"q", {Heading, "! ↘q", "→ q : Unknown Iden", " "}},
        TranscriptCase{"2X", {Heading, "! 2↘x", "→ x : Unknown Iden", " "}},
        TranscriptCase{"a$b", {Heading, "! a↘$b", "→ $ : Wrong Word", " "}},
        TranscriptCase{"1.2.3", {Heading, "! ↘1.2.3", "→ 1.2.3 : Wrong Number", " "}},
        TranscriptCase{"2***3", {Heading, "! 2↘***3", "→ *** : Wrong Operator", " "}},
        TranscriptCase{"(1", {Heading, "! ↘(1", "→ ( : Not Balanced, Deficiency of \")\"", " "}},
        TranscriptCase{"1)", {Heading, "! 1↘)", "→ ) : Not Balanced, Deficiency of \"(\"", " "}},
        TranscriptCase{"sin(1,2)",
                       {Heading, "! sin↘(1,2)", "→ ( : Too Param for the Function", " "}},
        TranscriptCase{"logb(2)",
                       {Heading, "! logb↘(2)", "→ ( : Param Deficiency for the Function", " "}},
        TranscriptCase{"(1,2)", {Heading, "! ↘(1,2)", "→ ( : Too Param on left", " "}},
        TranscriptCase{"x=(1,2)+1", {Heading, "! x=(1,2↘)+1", "→ ) : Too Param on right", " "}},
        TranscriptCase{"   ", {Heading, "! ", " "}}));

// Messages follow the order of the arrows, left to right. In "(1;2)" the semicolon separates
// statements, so each parenthesis lacks its partner and both are reported.
INSTANTIATE_TEST_SUITE_P(
    SeveralFaults, LineSessionTest,
    ::testing::Values(
        TranscriptCase{"q+w",
                       {Heading, "! ↘q+↘w", "→ q : Unknown Iden", "→ w : Unknown Iden", " "}},
        TranscriptCase{
            "x=y=3",
            {Heading, "! x=↘y↘=3", "→ = y : Wrong Place of y", "→ y = : Wrong Place of =", " "}},
        TranscriptCase{
            "1+x=2",
            {Heading, "! 1+↘x↘=2", "→ + x : Wrong Place of x", "→ x = : Wrong Place of =", " "}},
        TranscriptCase{"(1;2)",
                       {Heading, "! ↘(1;2↘)", "→ ( : Not Balanced, Deficiency of \")\"",
                        "→ ) : Not Balanced, Deficiency of \"(\"", " "}},
        TranscriptCase{
            "1.2.3+q",
            {Heading, "! ↘1.2.3+↘q", "→ 1.2.3 : Wrong Number", "→ q : Unknown Iden", " "}}));

// "1+1+...+1" of exactly n characters (n odd), or one blank longer (n even).
std::string SumOfLength(std::size_t n) {
    std::string text = "1";
    while (text.size() + 2 <= n) text += "+1";
    if (text.size() < n) text += ' ';
    return text;
}

constexpr const char* TooLong =
    "! The expression is too long. It can not be longer than 255 characters !";

// The limit lies between 255 and 256. The long run of x gets the length message alone, without the
// heading or a complaint about an unknown name.
INSTANTIATE_TEST_SUITE_P(Length, LineSessionTest,
                         ::testing::Values(TranscriptCase{SumOfLength(254), {"= 127", " "}},
                                           TranscriptCase{SumOfLength(255), {"= 128", " "}},
                                           TranscriptCase{SumOfLength(256), {TooLong, " "}},
                                           TranscriptCase{SumOfLength(257), {TooLong, " "}},
                                           TranscriptCase{std::string(100000, 'x'),
                                                          {TooLong, " "}}));

// Ties the session's own message to the literal that the length cases expect.
TEST(TooLongMessage, IsTheConsolesText) {
    EXPECT_EQ(Utf16ToUtf8(TooLongMessage()), TooLong);
}

TEST(LineSessionLength, TooLongLeavesTheEngineAlone) {
    LineSession session;
    ASSERT_EQ(Transcript(session, "x=7"), (Lines{"= 7", " "}));
    // The prefix has 4 characters, so the line is 256 long, one too many. Had any of it been
    // evaluated, x would be 1 afterwards instead of 7.
    EXPECT_EQ(Transcript(session, "x=1;" + SumOfLength(252)), (Lines{TooLong, " "}));
    EXPECT_EQ(Transcript(session, "x"), (Lines{"= 7", " "}));
}

TEST(LineSessionLength, CountsUtf16Units) {
    LineSession session;
    // π takes two bytes in UTF-8 but one UTF-16 unit, so this is 256 bytes yet 255 units and is
    // accepted. Trailing blanks count as well: one more makes it too long.
    const std::string pis = "π" + std::string(254, ' ');
    EXPECT_EQ(Transcript(session, pis), (Lines{"= 3.14159265358979", " "}));
    EXPECT_EQ(Transcript(session, pis + " "), (Lines{TooLong, " "}));
}

std::string Repeat(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

TEST(LineSessionLength, CountsSurrogatePairsAsTwo) {
    LineSession session;
    // Each face is a surrogate pair, so 127 of them are 254 units. With "1" in front the line has
    // 255 and reaches the parser, which reports the whole run as one token; with another face it
    // has 256 and is refused. Counted as characters, both lines would have 128.
    const std::string faces = Repeat("😀", 127);
    EXPECT_EQ(Transcript(session, "1" + faces),
              (Lines{Heading, "! 1↘" + faces, "→ " + faces + " : Wrong Word", " "}));
    EXPECT_EQ(Transcript(session, "😀" + faces), (Lines{TooLong, " "}));
}

struct KindCase {
    std::string input;
    LineResult::Kind kind;
};

std::ostream& operator<<(std::ostream& os, const KindCase& c) {
    return os << c.input;
}

class LineSessionKindTest : public ::testing::TestWithParam<KindCase> {};

// What the answer is, told by the session rather than read off the first line's text.
TEST_P(LineSessionKindTest, SaysWhatTheAnswerIs) {
    LineSession session;
    EXPECT_EQ(session.Enter(Utf8ToUtf16(GetParam().input)).kind, GetParam().kind);
}

using Kind = LineResult::Kind;

// "1/0" is an answer with a value, even though that value is infinite. "! 1" resembles an error
// line of the output, but as input it is parsed like other text and refused.
INSTANTIATE_TEST_SUITE_P(Kinds, LineSessionKindTest,
                         ::testing::Values(KindCase{"", Kind::Empty}, KindCase{"1;2", Kind::Values},
                                           KindCase{"1/0", Kind::Values},
                                           KindCase{"2+", Kind::Errors},
                                           KindCase{"! 1", Kind::Errors},
                                           KindCase{SumOfLength(255), Kind::Values},
                                           KindCase{SumOfLength(256), Kind::TooLong}));

struct SessionCase {
    std::vector<std::string> before; // entered first, output ignored
    std::string input;
    Lines expected;
};

std::ostream& operator<<(std::ostream& os, const SessionCase& c) {
    for (const std::string& line : c.before) os << line << " | ";
    return os << c.input;
}

class LineSessionStateTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(LineSessionStateTest, KeepsVariablesBetweenLines) {
    LineSession session;
    // Setup lines may fail on purpose: "2+" leaves "ans" at 0, and "1+x=1" still defines x.
    for (const std::string& line : GetParam().before) Transcript(session, line);
    EXPECT_EQ(Transcript(session, GetParam().input), GetParam().expected);
}

// Names run from v0 to v(count - 1), so 256 lines fill the variable table and end with v255. One
// more new name, such as w, then overflows.
std::vector<std::string> ManyVariables(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("v" + std::to_string(i) + "=" + std::to_string(i));
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineSessionStateTest,
    ::testing::Values(
        SessionCase{{"x=5"}, "x*2", {"= 10", " "}}, SessionCase{{"7"}, "ans+1", {"= 8", " "}},
        SessionCase{{"1;2;3"}, "ans", {"= 3", " "}}, SessionCase{{"2+"}, "ans", {"= 0", " "}},
        SessionCase{{"1+x=1"}, "x", {"= 0", " "}}, SessionCase{{"x=2;y=x+1"}, "y", {"= 3", " "}},
        SessionCase{ManyVariables(256), "v255", {"= 255", " "}},
        SessionCase{ManyVariables(256), "w=1", {Heading, "! ↘w=1", "→ w : Overflow Iden", " "}}));

struct SettingsCase {
    std::string input;
    DisplaySettings settings;
    Lines expected;
};

std::ostream& operator<<(std::ostream& os, const SettingsCase& c) {
    return os << c.input;
}

using enum FloatFormatKind;

// The last two arguments are cast to their enums unchecked, so rows must pass valid enumerator
// values. The thousands separator is set for all rows but shows only in the Number row.
DisplaySettings Settings(FloatFormatKind format, int precision, int digits, int expSymbol,
                         int numeralStyle) {
    DisplaySettings s;
    s.FloatFormat = format;
    s.FloatPrecision = precision;
    s.FloatDigits = digits;
    s.ExpSymbol = static_cast<ExpSymbolKind>(expSymbol);
    s.NumeralStyle = static_cast<NumeralStyleKind>(numeralStyle);
    s.ThousandSeparator = u",";
    return s;
}

class LineSessionSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(LineSessionSettingsTest, ShowsValuesAsSet) {
    LineSession session(GetParam().settings);
    EXPECT_EQ(Transcript(session, GetParam().input), GetParam().expected);
}

// Symbol 0 writes the exponent with "#", symbol 1 with "ᴱ". In the Exponent row, precision 4 turns
// 12.5 into four significant digits, 1.250, followed by a signed two-digit exponent. Infinity is
// shown as a sign, whatever the number of decimals.
INSTANTIATE_TEST_SUITE_P(
    Formats, LineSessionSettingsTest,
    ::testing::Values(SettingsCase{"1#20", Settings(General, 15, 22, 0, 1), {"= ۱#۲۰", " "}},
                      SettingsCase{"1.5#-7", Settings(General, 15, 22, 0, 2), {"= ١.٥#-٧", " "}},
                      SettingsCase{"1/3", Settings(Fixed, 15, 2, 1, 0), {"= 0.33", " "}},
                      SettingsCase{"1234567.891;-1/0",
                                   Settings(Number, 15, 2, 1, 0),
                                   {"= 1,234,567.89", "= -∞", " "}},
                      SettingsCase{"12.5", Settings(Exponent, 4, 2, 1, 0), {"= 1.250ᴱ+01", " "}},
                      SettingsCase{"q",
                                   Settings(General, 15, 22, 0, 1),
                                   {Heading, "! ↘q", "→ q : Unknown Iden", " "}}));

} // namespace
} // namespace calcorella
