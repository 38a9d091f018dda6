// SPDX-License-Identifier: GPL-3.0-or-later
// Pipes lines through the built calcorella-cli and compares its output byte for byte.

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

namespace {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file name prefix of this process and test; parallel runs must not share files.
std::string TempBase() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return ::testing::TempDir() + "calcorella_cli_" + std::to_string(getpid()) + "_" + name;
}

// Runs the program with its standard input from a file, in the C locale unless told otherwise.
CliRun RunCli(const std::string& args, const std::string& input, const std::string& locale = "C") {
    const std::string base = TempBase();
    std::ofstream(base + ".in", std::ios::binary) << input;
    const std::string command = "LC_ALL=" + locale + " '" CALCORELLA_CLI_PATH "' " + args + " <'" +
                                base + ".in' >'" + base + ".out' 2>'" + base + ".err'";
    const int status = std::system(command.c_str());
    CliRun run;
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadFile(base + ".out");
    run.err = ReadFile(base + ".err");
    for (const char* suffix : {".in", ".out", ".err"}) std::remove((base + suffix).c_str());
    return run;
}

struct PipeCase {
    std::string name;
    std::string args;
    std::string input;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const PipeCase& c) {
    return os << c.name;
}

class CliPipeTest : public ::testing::TestWithParam<PipeCase> {};

TEST_P(CliPipeTest, WritesExactlyTheTranscript) {
    const CliRun run = RunCli(GetParam().args, GetParam().input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, GetParam().expected);
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliPipeTest,
    ::testing::Values(
        PipeCase{"Value", "", "1+2\n", "= 3\n \n"}, PipeCase{"Empty", "", "", ""},
        PipeCase{"EmptyLines", "", "\n\n", ""},
        PipeCase{"VariableLater", "", "x=5\n\nx*2\nans+1\n", "= 5\n \n= 10\n \n= 11\n \n"},
        PipeCase{"Statements", "", "1;2\r\n", "= 1\n= 2\n \n"},
        PipeCase{"Error", "", "2+\n",
                 "! Syntax is wrong, because of ...\n! 2\xE2\x86\x98+\n"
                 "\xE2\x86\x92 2 + : Wrong Place of +\n \n"},
        PipeCase{"Infinity", "", "1/0\n", "= +\xE2\x88\x9E\n \n"},
        PipeCase{"TooLong", "", std::string(256, '1') + "\n1\n",
                 "! The expression is too long. It can not be longer than 255 characters !\n \n"
                 "= 1\n \n"},
        PipeCase{"NoFinalNewline", "", "7", "= 7\n \n"},
        PipeCase{"Fixed", "--format 2 --digits 2", "1/3\n", "= 0.33\n \n"},
        PipeCase{"Exponent", "--format=1 --precision 4 --digits 2", "12.5\n",
                 "= 1.250\xE1\xB4\xB1+01\n \n"},
        PipeCase{"Scripts", "--exp 0 --numerals 1", "1#20\n", "= \xDB\xB1#\xDB\xB2\xDB\xB0\n \n"},
        PipeCase{"NumberInCLocale", "--format 3 --digits 1", "1234567\n", "= 1234567.0\n \n"}));

TEST(CliPipe, ManyLines) {
    std::string input;
    std::string expected;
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
    const std::string make = "mkdir -p '" + dir + "' && localedef -i fr_FR -f UTF-8 '" + dir +
                             "/fr_FR.UTF-8' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        std::filesystem::remove_all(dir);
        FAIL() << "localedef cannot build fr_FR.UTF-8: install the locales package";
    }
    const CliRun run =
        RunCli("--format 3 --digits 2", "1234567.891\n2.5\n", "fr_FR.UTF-8 LOCPATH='" + dir + "'");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "= 1\xE2\x80\xAF"
                       "234\xE2\x80\xAF"
                       "567,89\n \n= 2,50\n \n");
}

TEST(CliOptions, HelpPrintsUsage) {
    const CliRun run = RunCli("--help", "1+2\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("Usage: calcorella-cli", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

class CliBadOptionTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CliBadOptionTest, ExitsWithTwo) {
    const CliRun run = RunCli(GetParam(), "1+2\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("calcorella-cli: ", 0), 0u) << run.err;
    const std::size_t firstLineEnd = run.err.find('\n');
    EXPECT_EQ(run.err.find("Usage: calcorella-cli"), firstLineEnd + 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Table, CliBadOptionTest,
                         ::testing::Values("--bogus", "--format 4", "--format", "--precision x",
                                           "--digits -1", "--exp 2", "--numerals=7", "file.txt"));

} // namespace
