// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/VisibleControls.h"

#include "terminal/LineStyle.h"

#include <gtest/gtest.h>
#include <ostream>

namespace calcorella {
namespace {

// Checks, table by table, how a line of UTF-16 text is made ready for output. The tables cover
// three steps: replacing control characters with visible ones, choosing a style from the kind of
// output and the user's settings, and appending the styled line as UTF-8. Each case struct pairs
// inputs with the expected result, and its stream operator labels the case when GoogleTest prints
// the parameter. The tests share no mutable state, so their order does not matter.
struct ControlCase {
    std::u16string input;
    std::u16string shown;
};

// The cast makes the stream print a number, so the tab case reads U+9. Empty input has no front()
// to read and prints U+0.
std::ostream& operator<<(std::ostream& os, const ControlCase& c) {
    return os << "U+" << std::hex << static_cast<int>(c.input.empty() ? 0 : c.input.front());
}

class VisibleControlsTest : public ::testing::TestWithParam<ControlCase> {};

TEST_P(VisibleControlsTest, ShowsEachCharacter) {
    EXPECT_EQ(ShowControls(GetParam().input), GetParam().shown);
}

// The edges of each range, and their neighbours that stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Ranges, VisibleControlsTest,
    ::testing::Values(
        ControlCase{std::u16string(1, u'\0'), u"\u2400"}, ControlCase{u"\a", u"\u2407"},
        ControlCase{u"\t", u"\u2409"}, ControlCase{u"\r", u"\u240D"},
        ControlCase{u"\x1B", u"\u241B"}, ControlCase{u"\x1F", u"\u241F"}, ControlCase{u" ", u" "},
        ControlCase{u"~", u"~"}, ControlCase{u"\x7F", u"\u2421"}, ControlCase{u"\x80", u"<U+0080>"},
        ControlCase{u"\x9B", u"<U+009B>"}, ControlCase{u"\x9F", u"<U+009F>"},
        ControlCase{u"\xA0", u"\xA0"}, ControlCase{u"\u2029", u"\u2029"},
        ControlCase{u"\u202A", u"<U+202A>"}, ControlCase{u"\u202E", u"<U+202E>"},
        ControlCase{u"\u202F", u"\u202F"}, ControlCase{u"\u2065", u"\u2065"},
        ControlCase{u"\u2066", u"<U+2066>"}, ControlCase{u"\u2069", u"<U+2069>"},
        ControlCase{u"\u206A", u"\u206A"}, ControlCase{u"\u2400", u"\u2400"},
        ControlCase{u"! 2\u2198\x1B]2;t\a", u"! 2\u2198\u241B]2;t\u2407"}, ControlCase{u"", u""}));

// A null noColor stands for an unset variable, which is a different case from one set to an empty
// string.
struct StyleCase {
    bool terminal;
    ColorChoice color;
    const char* noColor;
    bool visibleControls;
    bool colour;
};

// Streaming a null const char* is undefined, so the unset case needs its own text.
std::ostream& operator<<(std::ostream& os, const StyleCase& c) {
    return os << (c.terminal ? "terminal" : "pipe") << " color "
              << (c.color == ColorChoice::Auto ? "auto" : "never") << " NO_COLOR "
              << (c.noColor ? c.noColor : "(unset)");
}

class ChooseLineStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ChooseLineStyleTest, FollowsTheOutputAndTheUser) {
    const StyleCase& c = GetParam();
    const LineStyle style = ChooseLineStyle(c.terminal, c.color, c.noColor);
    EXPECT_EQ(style.visibleControls, c.visibleControls);
    EXPECT_EQ(style.colour, c.colour);
}

// Visible controls follow the terminal flag alone. Colour also needs Auto and a noColor that is
// null or empty: "1" turns colour off but keeps the controls visible.
INSTANTIATE_TEST_SUITE_P(
    Table, ChooseLineStyleTest,
    ::testing::Values(StyleCase{false, ColorChoice::Auto, nullptr, false, false},
                      StyleCase{false, ColorChoice::Never, nullptr, false, false},
                      StyleCase{true, ColorChoice::Auto, nullptr, true, true},
                      StyleCase{true, ColorChoice::Auto, "", true, true},
                      StyleCase{true, ColorChoice::Auto, "1", true, false},
                      StyleCase{true, ColorChoice::Never, nullptr, true, false}));

struct LineCase {
    std::u16string line;
    LineStyle style;
    std::string written;
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) {
    return os << c.written;
}

class AppendLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(AppendLineTest, WritesTheLine) {
    // Starting with text in the buffer proves that AppendLine adds to it and does not overwrite
    // it.
    std::string out = "before\n";
    AppendLine(out, GetParam().line, GetParam().style);
    EXPECT_EQ(out, "before\n" + GetParam().written);
}

constexpr LineStyle Pipe{};
constexpr LineStyle Plain{.visibleControls = true, .colour = false};
constexpr LineStyle Coloured{.visibleControls = true, .colour = true};

// The space after the mark matters: "! Syntax" turns red, "!x" does not. An ESC inside the line
// becomes U+241B, bytes E2 90 9B, while the colour sequences around it keep their real ESC, so the
// replacement must not touch them. With Pipe the line's own ESC passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, AppendLineTest,
    ::testing::Values(LineCase{u"= 3", Coloured, "= 3\n"}, LineCase{u" ", Coloured, " \n"},
                      LineCase{u"! Syntax", Coloured, "\x1B[1;31m! Syntax\x1B[0m\n"},
                      LineCase{u"\u2192 + : Wrong", Coloured,
                               "\x1B[1;31m\xE2\x86\x92 + : Wrong\x1B[0m\n"},
                      LineCase{u"! \x1B[8m", Coloured, "\x1B[1;31m! \xE2\x90\x9B[8m\x1B[0m\n"},
                      LineCase{u"! \x1B[8m", Plain, "! \xE2\x90\x9B[8m\n"},
                      LineCase{u"! \x1B[8m", Pipe, "! \x1B[8m\n"},
                      LineCase{u"!x", Coloured, "!x\n"}));

} // namespace
} // namespace calcorella
