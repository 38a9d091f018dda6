// SPDX-License-Identifier: GPL-3.0-or-later
// Pipes lines through the built calcorella-cli and compares its output byte for byte.

#include "identity/Identity.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// exitCode stays -1 when the shell could not be started or did not exit normally, a value that no
// expected status equals.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Gives an empty string when the file can't be opened. Binary mode keeps line ends as the program
// wrote them.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file name prefix of this process and test; parallel runs must not share files.
std::string TempBase() {
    // googletest has a current test only while one is running, so this must be called from within
    // a test and not while the parameter tables are set up.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Names of parameterised tests contain slashes, which would be read as folders:
    // Lines/CliPipeTest becomes Lines_CliPipeTest.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return ::testing::TempDir() + "calcorella_cli_" + std::to_string(getpid()) + "_" + name;
}

// The program under test: the one built beside this test, unless CALCORELLA_CLI names another
// (the Windows build's, run through Wine).
std::string CliPath() {
    const char* other = std::getenv("CALCORELLA_CLI");
    // A variable that is set but empty counts as not set, so the path fixed at build time is used.
    return other != nullptr && *other != '\0' ? other : CALCORELLA_CLI_PATH;
}

// Runs the program with its standard input from a file, in the C locale unless told otherwise.
// Redirections in `redirect` replace those of the input, output or error files.
CliRun RunCli(const std::string& args, const std::string& input, const std::string& locale = "C",
              const std::string& redirect = "") {
    const std::string base = TempBase();
    // The temporary stream is closed at the end of this statement, so the whole input is on disk
    // before the shell starts.
    std::ofstream(base + ".in", std::ios::binary) << input;
    // The shell handles redirections from left to right, so those in redirect come last and win.
    // args and locale go in unquoted on purpose of use: args may hold several words, and locale
    // may carry a further assignment after its name, as FrenchLocaleSeparators does with LOCPATH.
    const std::string command = "LC_ALL=" + locale + " '" + CliPath() + "' " + args + " <'" + base +
                                ".in' >'" + base + ".out' 2>'" + base + ".err' " + redirect;
    const int status = std::system(command.c_str());
    CliRun run;
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    // The .out file is created even when redirect sends the output elsewhere; it is then empty,
    // and so is out.
    run.out = ReadFile(base + ".out");
    run.err = ReadFile(base + ".err");
    // Removing the files lets one test call RunCli twice under the same base name, as the argument
    // tests do.
    for (const char* suffix : {".in", ".out", ".err"}) std::remove((base + suffix).c_str());
    return run;
}

// A word for the shell, as it is.
std::string ShellQuoted(const std::string& word) {
    // Within single quotes the shell takes all characters literally except the quote itself, which
    // is written by closing, adding an escaped quote and opening again: a'b becomes 'a'\''b'. An
    // empty word becomes '' and still counts as an argument.
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The exit code comes last and defaults to 0, so only rows with an error report need to give one.
struct PipeCase {
    std::string name;
    std::string args;
    std::string input;
    std::string expected;
    int exitCode = 0;
};

// googletest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes. It has to stay in the namespace of PipeCase.
std::ostream& operator<<(std::ostream& os, const PipeCase& c) {
    return os << c.name;
}

class CliPipeTest : public ::testing::TestWithParam<PipeCase> {};

TEST_P(CliPipeTest, WritesExactlyTheTranscript) {
    const CliRun run = RunCli(GetParam().args, GetParam().input);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.out, GetParam().expected);
    // Holds for the error rows too: the report of a bad expression belongs to the transcript on
    // standard output.
    EXPECT_EQ(run.err, "");
}

// An evaluated line is followed by a line with one space, and an empty line writes nothing.
// Several statements on one line share a single closing line, so "1;2" gives two results and one
// such line. TooLong has 256 characters, one above the limit, and shows that the next line is
// still evaluated.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliPipeTest,
    ::testing::Values(
        PipeCase{"Value", "", "1+2\n", "= 3\n \n"}, PipeCase{"Empty", "", "", ""},
        PipeCase{"EmptyLines", "", "\n\n", ""},
        PipeCase{"VariableLater", "", "x=5\n\nx*2\nans+1\n", "= 5\n \n= 10\n \n= 11\n \n"},
        PipeCase{"Statements", "", "1;2\r\n", "= 1\n= 2\n \n"},
        PipeCase{"Error", "", "2+\n",
                 "! Syntax is wrong, because of ...\n! 2\xE2\x86\x98+\n"
                 "\xE2\x86\x92 2 + : Wrong Place of +\n \n",
                 1},
        PipeCase{"Infinity", "", "1/0\n", "= +\xE2\x88\x9E\n \n"},
        PipeCase{"TooLong", "", std::string(256, '1') + "\n1\n",
                 "! The expression is too long. It can not be longer than 255 characters !\n \n"
                 "= 1\n \n",
                 1},
        PipeCase{"NoFinalNewline", "", "7", "= 7\n \n"},
        PipeCase{"Fixed", "--format 2 --digits 2", "1/3\n", "= 0.33\n \n"},
        PipeCase{"Exponent", "--format=1 --precision 4 --digits 2", "12.5\n",
                 "= 1.250\xE1\xB4\xB1+01\n \n"},
        PipeCase{"Scripts", "--exp 0 --numerals 1", "1#20\n", "= \xDB\xB1#\xDB\xB2\xDB\xB0\n \n"},
        PipeCase{"NumberInCLocale", "--format 3 --digits 1", "1234567\n", "= 1234567.0\n \n"}),
    [](const auto& info) { return info.param.name; });

TEST(CliPipe, ManyLines) {
    std::string input;
    std::string expected;
    // 400,000 bytes go in and 600,000 must come out. Both ends are files, so neither side can
    // block on a full pipe.
    for (int i = 0; i < 100000; ++i) {
        input += "1+1\n";
        expected += "= 2\n \n";
    }
    const CliRun run = RunCli("", input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, expected);
}

TEST(CliPipe, Utf8LocaleKeepsThePoint) {
    const CliRun run = RunCli("", "2.5\n", "C.UTF-8");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "= 2.5\n \n");
}

// French groups with U+202F and writes a decimal comma. The locale is compiled into a private
// folder from the sources of Debian's locales package, which scripts/deps.sh installs.
TEST(CliPipe, FrenchLocaleSeparators) {
    const std::string dir = TempBase() + ".locales";
    // The program can only use a locale that exists in compiled form, so one is built here, apart
    // from the system's own.
    const std::string make = "mkdir -p '" + dir + "' && localedef -i fr_FR -f UTF-8 '" + dir +
                             "/fr_FR.UTF-8' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        // FAIL returns from the test at once, so the folder has to be removed before it.
        std::filesystem::remove_all(dir);
        FAIL() << "localedef cannot build fr_FR.UTF-8: install the locales package";
    }
    // The text after the locale's name becomes a second assignment in the command, which points
    // the C library at the private folder.
    const CliRun run =
        RunCli("--format 3 --digits 2", "1234567.891\n2.5\n", "fr_FR.UTF-8 LOCPATH='" + dir + "'");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The literal is split because a hexadecimal escape takes in all the hexadecimal digits that
    // follow, so "\xAF" directly before 234 would be read as one number. The input keeps its
    // decimal point in this locale; only the output has the comma.
    EXPECT_EQ(run.out, "= 1\xE2\x80\xAF"
                       "234\xE2\x80\xAF"
                       "567,89\n \n= 2,50\n \n");
}

TEST(CliOptions, HelpPrintsUsage) {
    const CliRun run = RunCli("--help", "1+2\n");
    EXPECT_EQ(run.exitCode, 0) << "output: " << run.out << "\nerrors: " << run.err;
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    EXPECT_EQ(run.out.rfind("Usage: calcorella-cli", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

class CliBadOptionTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CliBadOptionTest, ExitsWithTwo) {
    const CliRun run = RunCli(GetParam(), "1+2\n");
    EXPECT_EQ(run.exitCode, 2);
    // Nothing may be evaluated before the options are accepted, not even an expression that stands
    // before the bad option, as in "1+1 --format 9".
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("calcorella-cli: ", 0), 0u) << run.err;
    const std::size_t firstLineEnd = run.err.find('\n');
    // The usage text must start right after the first line end, so the message takes exactly one
    // line.
    EXPECT_EQ(run.err.find("Usage: calcorella-cli"), firstLineEnd + 1) << run.err;
}

// The rows cover an unknown option, a missing value, values out of range or not numeric, and a
// value given to --version. They have no names, so googletest numbers them.
INSTANTIATE_TEST_SUITE_P(Table, CliBadOptionTest,
                         ::testing::Values("--bogus", "--format 4", "--format", "--precision x",
                                           "--digits -1", "--exp 2", "--numerals=7",
                                           "--color=always", "1+1 --format 9", "--version=1"));

TEST(CliOptions, VersionPrintsNameAndVersion) {
    const CliRun run = RunCli("--version", "1+2\n");
    EXPECT_EQ(run.exitCode, 0) << "output: " << run.out << "\nerrors: " << run.err;
    EXPECT_EQ(run.out, std::string("calcorella-cli ") + calcorella::identity::Version + "\n");
    EXPECT_EQ(run.err, "");
}

// One-shot use: the expressions as arguments give exactly the output and status of the same
// lines piped in, and standard input is not read.
struct ArgumentCase {
    std::string name;
    std::string options;
    std::vector<std::string> expressions;
    int exitCode;
    // Wine hands a Windows program its arguments as decoded in the Unix locale.
    std::string locale = "C";
};

std::ostream& operator<<(std::ostream& os, const ArgumentCase& c) {
    return os << c.name;
}

class CliArgumentTest : public ::testing::TestWithParam<ArgumentCase> {};

// The expected text is not written out: the same expressions are run once as lines and once as
// arguments, and the two outputs must agree. The exit code is compared with the table in both
// runs, so a change common to both still shows there.
TEST_P(CliArgumentTest, WritesWhatThePipeWrites) {
    const ArgumentCase& c = GetParam();
    std::string args = c.options;
    std::string lines;
    for (const std::string& expression : c.expressions) {
        args += " " + ShellQuoted(expression);
        lines += expression + "\n";
    }
    const CliRun piped = RunCli(c.options, lines, c.locale);
    // The 99 is bait: had standard input been read, its result would turn up in the output.
    const CliRun run = RunCli(args, "99\n", c.locale);
    EXPECT_EQ(run.out, piped.out);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(piped.exitCode, c.exitCode);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.find("= 99"), std::string::npos) << "standard input was read";
}

// Negative shows that an argument starting with a minus can still be an expression. After "--"
// even --help is one, and it ends in an error report with status 1. An empty argument acts as an
// empty line, and one with a line break as two lines.
INSTANTIATE_TEST_SUITE_P(
    Table, CliArgumentTest,
    ::testing::Values(ArgumentCase{"One", "", {"2^10"}, 0},
                      ArgumentCase{"SharedVariablesAndAns", "", {"x=3", "x*ans", "ans-x"}, 0},
                      ArgumentCase{"Statements", "", {"1;2;3"}, 0},
                      ArgumentCase{"ErrorThenValue", "", {"2+", "1"}, 1},
                      ArgumentCase{"ValueThenError", "", {"1", "sqrt("}, 1},
                      ArgumentCase{"TooLong", "", {std::string(300, '1')}, 1},
                      ArgumentCase{"EmptyArgument", "", {""}, 0},
                      ArgumentCase{"Negative", "", {"-5", "-pi"}, 0},
                      ArgumentCase{"Options", "--format 2 --digits 3", {"1/3", "2/3"}, 0},
                      ArgumentCase{"AfterDoubleDash", "--", {"--help"}, 1},
                      ArgumentCase{"LineBreakInside", "", {"1\n2"}, 0},
                      ArgumentCase{"NotANumberEvaluates", "", {"sqrt(-1)"}, 0},
                      // 2⁴, 2⁵+1, π, √16, ۳+۴ (Persian digits)
                      ArgumentCase{"BeyondAscii",
                                   "",
                                   {"2\xE2\x81\xB4", "2\xE2\x81\xB5+1", "\xCF\x80",
                                    "\xE2\x88\x9A"
                                    "16",
                                    "\xDB\xB3+\xDB\xB4"},
                                   0,
                                   "C.UTF-8"}));

// The exit status scripts test: 0 all lines evaluated, 1 an error report, 2 a bad option,
// 3 a read or write error, which one line on standard error names.
struct StatusCase {
    std::string name;
    std::string args;
    std::string input;
    std::string redirect;
    int exitCode;
    // Left empty in a row with status 3, it means that standard error must be empty as well.
    std::string failed = ""; // the start of that line
};

std::ostream& operator<<(std::ostream& os, const StatusCase& c) {
    return os << c.name;
}

// Ends before the reason that follows, so the tests don't depend on the wording of the system's
// error text.
const std::string WriteFailed = "calcorella-cli: cannot write to standard output: ";

class CliExitStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(CliExitStatusTest, TellsWhatHappened) {
    const StatusCase& c = GetParam();
    const CliRun run = RunCli(c.args, c.input, "C", c.redirect);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // For the other statuses the code alone is checked here; what is written with them is covered
    // by the tests above.
    if (c.exitCode != 3) return;
    if (c.failed.empty()) {
        EXPECT_EQ(run.err, "");
        return;
    }
    EXPECT_EQ(run.err.rfind(c.failed, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
}

// Writing to /dev/full fails as on a full device, and "</" opens a folder, whose reading fails.
// WriteErrorAfterError shows that 3 takes precedence over the 1 of a bad expression. A line of
// spaces is an error, while an empty line is not.
INSTANTIATE_TEST_SUITE_P(
    Table, CliExitStatusTest,
    ::testing::Values(
        StatusCase{"Evaluated", "", "1\n2\n", "", 0}, StatusCase{"EmptyInput", "", "", "", 0},
        StatusCase{"EmptyLines", "", "\n\r\n", "", 0}, StatusCase{"SpacesOnly", "", " \n", "", 1},
        StatusCase{"ErrorReport", "", "1\n2+\n3\n", "", 1},
        StatusCase{"UnknownName", "", "nothing\n", "", 1},
        StatusCase{"TooLong", "", std::string(256, '1'), "", 1},
        StatusCase{"ErrorInArgument", "'1' '2+'", "", "", 1},
        StatusCase{"BadOption", "--bogus", "1\n", "", 2},
        StatusCase{"BadOptionBeforeError", "--bogus '2+'", "", "", 2},
        StatusCase{"Help", "--help", "", "", 0}, StatusCase{"Version", "--version", "", "", 0},
        StatusCase{"WriteError", "", "1\n", ">/dev/full", 3, WriteFailed},
        StatusCase{"WriteErrorInArguments", "'1'", "", ">/dev/full", 3, WriteFailed},
        StatusCase{"WriteErrorAfterError", "", "2+\n", ">/dev/full", 3, WriteFailed},
        StatusCase{"WriteErrorOfHelp", "--help", "", ">/dev/full", 3, WriteFailed},
        StatusCase{"WriteErrorOfVersion", "--version", "", ">/dev/full", 3, WriteFailed},
        // Standard error is no place to say that standard error failed.
        StatusCase{"WriteErrorOnBoth", "", "1\n", ">/dev/full 2>&1", 3},
        StatusCase{"ReadError", "", "", "</", 3, "calcorella-cli: cannot read standard input: "}));

// Piped output is the window's lines as they are, control characters included.
TEST(CliPipe, ControlCharactersPassUnchanged) {
    const CliRun run = RunCli("", "1+1\n\x1B]2;title\x07\n\x1B[8m\n");
    // The lines aren't valid expressions, so the bytes come back within the error reports.
    for (const char control : {'\x1B', '\x07'})
        EXPECT_NE(run.out.find(control), std::string::npos) << int(control);
    // Control Pictures, the visible symbols for control characters, start at U+2400 and all begin
    // with these two bytes in UTF-8, so one search rules out the whole block.
    EXPECT_EQ(run.out.find("\xE2\x90"), std::string::npos) << "no Control Pictures";
}

} // namespace
