// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/TerminalSession.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace calcorella {
namespace {

// Checks the text a TerminalSession writes for the bytes it is fed. RunSession drives one session
// through Start, Feed and Finish, and the transcript tests repeat that with several piece sizes,
// expecting the same output. Further tests look at ErrorReported, at state carried from one
// session to the next through a shared LineSession, and at display settings. Finish matters
// wherever input ends without a newline, because the last line is still expected to be answered.
constexpr const char* Heading = "! Syntax is wrong, because of ...\n";
constexpr const char* TooLong =
    "! The expression is too long. It can not be longer than 255 characters !\n \n";

// Feeds the input in pieces of `chunk` bytes; the output must not depend on how input arrives.
std::string RunSession(std::string_view input, bool prompt, std::size_t chunk) {
    LineSession lines;
    TerminalSession session(lines, prompt);
    std::string out;
    session.Start(out);
    for (std::size_t i = 0; i < input.size(); i += chunk) session.Feed(input.substr(i, chunk), out);
    session.Finish(out);
    return out;
}

struct SessionCase {
    std::string input;
    bool prompt;
    std::string expected;
};

// Cut to 40 bytes, since one row holds a line of a megabyte.
std::ostream& operator<<(std::ostream& os, const SessionCase& c) {
    return os << (c.input.size() > 40 ? c.input.substr(0, 40) + "..." : c.input)
              << (c.prompt ? " (prompt)" : "");
}

class TerminalSessionTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(TerminalSessionTest, WritesTheTranscript) {
    const SessionCase& c = GetParam();
    // Pieces of one byte split each multi-byte character and each "\r\n"; the last size passes the
    // whole input in one call.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                    std::size_t{4096}, c.input.size() + 1}) {
        EXPECT_EQ(RunSession(c.input, c.prompt, chunk), c.expected) << "pieces of " << chunk;
    }
}

std::string Repeat(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// An even n would give one character more, as text grows by two: Sum(256) has 257. The value is (n
// + 1) / 2, so Sum(255) adds 128 ones and gives 128.
std::string Sum(std::size_t n) { // "1+1+...": n characters, n odd
    std::string text = "1";
    while (text.size() < n) text += "+1";
    return text;
}

// Empty lines write nothing. Each expression between semicolons gets its own result, and a single
// " \n" closes the whole line. A "\r" is dropped before "\n" but is an ordinary wrong character
// inside a line.
INSTANTIATE_TEST_SUITE_P(
    Lines, TerminalSessionTest,
    ::testing::Values(
        SessionCase{"", false, ""}, SessionCase{"\n", false, ""},
        SessionCase{"\n\n\r\n", false, ""}, SessionCase{"1+2\n", false, "= 3\n \n"},
        SessionCase{"1+2", false, "= 3\n \n"}, SessionCase{"1+2\r\n", false, "= 3\n \n"},
        SessionCase{"1;2\n\n3\n", false, "= 1\n= 2\n \n= 3\n \n"},
        SessionCase{"x=5\nx*2\n", false, "= 5\n \n= 10\n \n"},
        SessionCase{"1#20\n", false,
                    "= 1\xE1\xB4\xB1"
                    "20\n \n"},
        SessionCase{"2+\n", false, std::string(Heading) + "! 2↘+\n→ 2 + : Wrong Place of +\n \n"},
        SessionCase{"1\r2\n", false, std::string(Heading) + "! 1↘\r2\n→ \r : Wrong Word\n \n"}));

// A sequence cut short becomes one replacement character, not one for each byte: "\xE2\x86" shows
// a single U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    BadUtf8, TerminalSessionTest,
    ::testing::Values(
        SessionCase{"\xFF\n", false,
                    std::string(Heading) + "! ↘\xEF\xBF\xBD\n→ \xEF\xBF\xBD : Wrong Word\n \n"},
        SessionCase{"2\xE2\x86\n", false,
                    std::string(Heading) + "! 2↘\xEF\xBF\xBD\n→ \xEF\xBF\xBD : Wrong Word\n \n"},
        SessionCase{"\xCF\x80\n", false, "= 3.14159265358979\n \n"}));

// The limit counts characters, not bytes: "π" with 254 spaces is 256 bytes but 255 characters, and
// passes. Trailing spaces count. Of "\r\r\n" only the last "\r" belongs to the line end, so the
// other makes 256 characters. An overlong line gets one report, and the line after it is evaluated
// as usual.
INSTANTIATE_TEST_SUITE_P(Length, TerminalSessionTest,
                         ::testing::Values(SessionCase{Sum(255) + "\n", false, "= 128\n \n"},
                                           SessionCase{Sum(255) + "\r\n", false, "= 128\n \n"},
                                           SessionCase{Sum(255) + " \n", false, TooLong},
                                           SessionCase{Sum(255) + " \r\n", false, TooLong},
                                           SessionCase{Sum(257) + "\r\n", false, TooLong},
                                           SessionCase{Sum(257) + "\r", false, TooLong},
                                           SessionCase{Sum(255) + "\r\r\n", false, TooLong},
                                           SessionCase{std::string(1 << 20, '1') + "\n2\n", false,
                                                       std::string(TooLong) + "= 2\n \n"},
                                           SessionCase{Repeat("π", 300) + "\n", false, TooLong},
                                           SessionCase{"π" + std::string(254, ' ') + "\n", false,
                                                       "= 3.14159265358979\n \n"},
                                           SessionCase{"π" + std::string(255, ' ') + "\n", false,
                                                       TooLong}));

// An empty line still brings a new prompt. In "1\n2" the 2 is answered at Finish, which then
// writes one more prompt and the closing newline.
INSTANTIATE_TEST_SUITE_P(Prompt, TerminalSessionTest,
                         ::testing::Values(SessionCase{"", true, "? \n"},
                                           SessionCase{"\n", true, "? ? \n"},
                                           SessionCase{"1+2\n", true, "? = 3\n \n? \n"},
                                           SessionCase{"1\n2", true, "? = 1\n \n? = 2\n \n? \n"}));

struct ErrorCase {
    std::string input;
    bool reported;
};

std::ostream& operator<<(std::ostream& os, const ErrorCase& c) {
    return os << (c.input.size() > 40 ? c.input.substr(0, 40) + "..." : c.input);
}

class TerminalSessionErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TerminalSessionErrorTest, TellsWhetherALineGotAnErrorReport) {
    LineSession lines;
    TerminalSession session(lines, false);
    std::string out;
    session.Feed(GetParam().input, out);
    // Needed for rows such as "1\n(", whose last line has no newline.
    session.Finish(out);
    EXPECT_EQ(session.ErrorReported(), GetParam().reported) << out;
}

// Division by zero and sqrt(-1) do not count as error reports, while wrong syntax, an unknown name
// and an overlong line do. One bad line is enough, even when a good one follows: "1\n2+\n3\n".
INSTANTIATE_TEST_SUITE_P(
    Lines, TerminalSessionErrorTest,
    ::testing::Values(ErrorCase{"", false}, ErrorCase{"\n\n", false}, ErrorCase{"1+2\n", false},
                      ErrorCase{"1/0\n0/0\nsqrt(-1)\n", false}, ErrorCase{"x=1;x\n", false},
                      ErrorCase{"2+\n", true}, ErrorCase{"1\n2+\n3\n", true},
                      ErrorCase{"nothing\n", true}, ErrorCase{std::string(256, '1'), true},
                      ErrorCase{"1\n(", true}));

// Variables and the last result belong to the LineSession, so they outlive the first
// TerminalSession: y is 4 and ans is 4, which makes 8.
TEST(TerminalSessionState, OneEngineForAllLines) {
    LineSession lines;
    std::string out;
    {
        TerminalSession session(lines, false);
        session.Feed("y=4\n", out);
        session.Finish(out);
    }
    out.clear();
    TerminalSession session(lines, false);
    session.Feed("y+ans\n", out);
    EXPECT_EQ(out, "= 8\n \n");
}

// The settings shape the output only as far as digits and separator go: the input is still typed
// with "." and Western digits, and comes back with "," and Arabic-Indic ones. The minus sign and
// "#" stay as they are.
TEST(TerminalSessionState, UsesItsSettings) {
    DisplaySettings settings;
    settings.ExpSymbol = ExpSymbolKind::Hash;
    settings.NumeralStyle = NumeralStyleKind::ArabicIndic;
    settings.DecimalSeparator = u",";
    LineSession lines(settings);
    TerminalSession session(lines, false);
    std::string out;
    session.Feed("1.5#-7\n", out);
    EXPECT_EQ(out, "= ١,٥#-٧\n \n");
}

} // namespace
} // namespace calcorella
