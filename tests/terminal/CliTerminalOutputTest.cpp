// SPDX-License-Identifier: GPL-3.0-or-later
// What calcorella-cli writes to a terminal: the input's control characters made visible, so none
// acts on the terminal, and error lines in colour unless the user declines it.

#include "PtyRun.h"
#include "TestPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using ptytest::PtyCommand;
using ptytest::PtyRun;

constexpr std::string_view Escape = "\x1B";

struct OutputCase {
    std::string name;
    std::vector<std::string> args;
    std::string input; // piped in when not empty; the terminal is then only the output
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> shown;  // on the screen
    std::vector<std::string> absent; // nowhere on the screen
};

std::ostream& operator<<(std::ostream& os, const OutputCase& c) {
    return os << c.name;
}

class CliTerminalOutputTest : public ::testing::TestWithParam<OutputCase> {
protected:
    std::string Base() const { return testpaths::TestTempPath("calcorella_tty").string(); }
};

TEST_P(CliTerminalOutputTest, ShowsWhatItWasGiven) {
    const OutputCase& c = GetParam();
    PtyCommand command;
    command.args = c.args;
    command.environment = c.environment;
    command.unset = {"NO_COLOR"};
    command.errorFile = Base() + ".err";
    command.environment.emplace_back("LC_ALL", "C.UTF-8");
    if (!c.input.empty()) {
        command.inputFile = Base() + ".in";
        std::ofstream(command.inputFile, std::ios::binary) << c.input;
    }
    PtyRun run(command);
    const int status = run.Finish();
    fs::remove(Base() + ".err");
    if (!command.inputFile.empty()) fs::remove(command.inputFile);
    EXPECT_NE(status, -1);
    for (const std::string& text : c.shown)
        EXPECT_NE(run.Screen().find(text), std::string::npos) << text << " in\n" << run.Screen();
    for (const std::string& text : c.absent)
        EXPECT_EQ(run.Screen().find(text), std::string::npos) << text << " in\n" << run.Screen();
}

const std::pair<std::string, std::string> NoColor{"NO_COLOR", "1"};
const std::string Red = "\x1B[1;31m";

INSTANTIATE_TEST_SUITE_P(
    Controls, CliTerminalOutputTest,
    ::testing::Values(
        // OSC, which would set the window title, and BEL.
        OutputCase{"TitleSequence",
                   {"\x1B]2;title\x07"},
                   "",
                   {NoColor},
                   {"\xE2\x90\x9B]2;title", "\xE2\x90\x87"},
                   {std::string(Escape), "\x07"}},
        OutputCase{"Delete", {"1\x7F"}, "", {NoColor}, {"\xE2\x90\xA1"}, {"\x7F"}},
        OutputCase{"C1",
                   {"1\xC2\x85"
                    "2"},
                   "",
                   {NoColor},
                   {"<U+0085>"},
                   {"\xC2\x85"}},
        OutputCase{"BidiOverride",
                   {"1\xE2\x80\xAE"
                    "2",
                    "3\xE2\x81\xA6"},
                   "",
                   {NoColor},
                   {"<U+202E>", "<U+2066>"},
                   {"\xE2\x80\xAE", "\xE2\x81\xA6"}},
        // Piped in: NUL, the hiding SGR and CR reach the error report and the fault lines.
        OutputCase{"PipedInput",
                   {},
                   std::string("1\0\x1B[8m\r2\n", 9),
                   {NoColor},
                   {"\xE2\x90\x80", "\xE2\x90\x9B[8m", "\xE2\x90\x8D"},
                   {std::string(Escape), std::string(1, '\0')}},
        OutputCase{
            "FrenchGroupingStays", {"--format", "3", "1234"}, "", {NoColor}, {"= 1234"}, {"<U+"}}));

INSTANTIATE_TEST_SUITE_P(
    Colour, CliTerminalOutputTest,
    ::testing::Values(
        OutputCase{"ErrorLinesInRed", {"2+"}, "", {}, {Red + "! 2", Red + "\xE2\x86\x92 2 +"}, {}},
        OutputCase{"ValuesPlain", {"1", "2"}, "", {}, {"= 1"}, {std::string(Escape)}},
        OutputCase{"NoColorSet", {"2+"}, "", {NoColor}, {"! 2"}, {std::string(Escape)}},
        OutputCase{"NoColorEmpty", {"2+"}, "", {{"NO_COLOR", ""}}, {Red + "! 2"}, {}},
        OutputCase{"ColorNever", {"--color=never", "2+"}, "", {}, {"! 2"}, {std::string(Escape)}},
        OutputCase{"PipedInputToTerminal", {}, "2+\n", {}, {Red + "! 2"}, {}}));

} // namespace
