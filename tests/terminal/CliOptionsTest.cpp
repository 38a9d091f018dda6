// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/CliOptions.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace calcorella {
namespace {

// Runs argument lists through ParseCliOptions and checks either the options or the error that
// comes back. One table holds lists that must be accepted, the other lists that must be refused,
// and each has its own fixture because a gtest table feeds every TEST_P of its fixture. Both tests
// go through the same helper, so a row holds just the words after the program name. A last test
// checks the usage text on its own.
CliParseResult Parse(const std::vector<const char*>& args) {
    return ParseCliOptions(std::span<const char* const>(args.data(), args.size()));
}

using enum FloatFormatKind;

// What the options give; a row names only what differs from calcorella-cli's defaults.
struct OptionCase {
    // Rows use designated initializers, which must follow the order of these fields: a row naming
    // expSymbol and help has to put expSymbol first.
    std::vector<const char*> args;
    // From here on the initial values are the expected results of a row that leaves the field out,
    // so a changed default in the parser has to be changed here too.
    FloatFormatKind format = General;
    int precision = 15;
    int digits = 22;
    int expSymbol = 1;
    int numeralStyle = 0;
    bool help = false;
    bool version = false;
    ColorChoice color = ColorChoice::Auto;
    std::vector<std::string> expressions = {};
};

// gtest prints a failing row through this, and finds it by argument-dependent lookup, so it has to
// stay in the namespace of OptionCase.
std::ostream& operator<<(std::ostream& os, const OptionCase& c) {
    for (const char* a : c.args) os << a << ' ';
    return os;
}

class CliOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CliOptionsTest, SetsTheSettings) {
    const OptionCase& c = GetParam();
    const CliParseResult result = Parse(c.args);
    // An empty error means the list was accepted. ASSERT stops here on a refusal, before the
    // options are compared.
    ASSERT_EQ(result.error, "");
    const DisplaySettings& s = result.options.settings;
    EXPECT_EQ(s.FloatFormat, c.format);
    EXPECT_EQ(s.FloatPrecision, c.precision);
    EXPECT_EQ(s.FloatDigits, c.digits);
    // The casts let a row hold the same number that is typed after the option.
    EXPECT_EQ(static_cast<int>(s.ExpSymbol), c.expSymbol);
    EXPECT_EQ(static_cast<int>(s.NumeralStyle), c.numeralStyle);
    EXPECT_EQ(result.options.help, c.help);
    EXPECT_EQ(result.options.version, c.version);
    EXPECT_EQ(result.options.color, c.color);
    // Order counts: "x=2", "--format", "2", "x*3" must leave "x=2" and then "x*3", with the option
    // and its value taken out from between them.
    EXPECT_EQ(result.options.expressions, c.expressions);
}

// A repeated option takes its last value, so "--format 1 --format 0" ends at General. The first
// "--" is dropped and turns all later words into expressions: "1", "--", "--" gives "1" and "--".
// Words with a single dash, and even an empty word, are expressions without it.
INSTANTIATE_TEST_SUITE_P(
    Valid, CliOptionsTest,
    ::testing::Values(
        OptionCase{.args = {}}, OptionCase{.args = {"--format", "2"}, .format = Fixed},
        OptionCase{.args = {"--format=3"}, .format = Number},
        OptionCase{.args = {"--precision", "7", "--digits", "4", "--exp", "0", "--numerals", "2"},
                   .precision = 7,
                   .digits = 4,
                   .expSymbol = 0,
                   .numeralStyle = 2},
        OptionCase{.args = {"--precision=0", "--digits=0", "--numerals=1"},
                   .precision = 0,
                   .digits = 0,
                   .numeralStyle = 1},
        OptionCase{.args = {"--format", "1", "--format", "0"}},
        OptionCase{.args = {"--help"}, .help = true},
        OptionCase{.args = {"--exp", "0", "--help"}, .expSymbol = 0, .help = true},
        OptionCase{.args = {"--version"}, .version = true},
        OptionCase{.args = {"--color=never"}, .color = ColorChoice::Never},
        OptionCase{.args = {"--color", "never", "--color", "auto"}},
        OptionCase{.args = {"2^10"}, .expressions = {"2^10"}},
        OptionCase{.args = {"x=2", "--format", "2", "x*3"},
                   .format = Fixed,
                   .expressions = {"x=2", "x*3"}},
        OptionCase{.args = {"-5", "-h", "input.txt", ""},
                   .expressions = {"-5", "-h", "input.txt", ""}},
        OptionCase{.args = {"--exp", "0", "--", "--5", "--help"},
                   .expSymbol = 0,
                   .expressions = {"--5", "--help"}},
        OptionCase{.args = {"1", "--", "--"}, .expressions = {"1", "--"}}));

struct BadCase {
    std::vector<const char*> args;
    std::string mentions; // the error names the offending word
};

std::ostream& operator<<(std::ostream& os, const BadCase& c) {
    for (const char* a : c.args) os << a << ' ';
    return os;
}

class CliOptionsErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(CliOptionsErrorTest, Rejects) {
    const CliParseResult result = Parse(GetParam().args);
    // This also fails when the list is accepted, since no row's text can be found in an empty
    // error.
    EXPECT_NE(result.error.find(GetParam().mentions), std::string::npos) << result.error;
    // A newline at the end of the message fails as well.
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line only";
}

// A number must fill its whole word, so "1x" and " 1" are refused, as is 99999999999, which is too
// large for a 32-bit int. An expression does not end the options: in "1+1", "--5" the second word
// is still read as an option.
INSTANTIATE_TEST_SUITE_P(
    Invalid, CliOptionsErrorTest,
    ::testing::Values(BadCase{{"--format", "4"}, "--format"}, BadCase{{"--format"}, "--format"},
                      BadCase{{"--format", "x"}, "'x'"}, BadCase{{"--format", "1x"}, "'1x'"},
                      BadCase{{"--format", ""}, "--format"}, BadCase{{"--format", " 1"}, "' 1'"},
                      BadCase{{"--precision", "-1"}, "--precision"},
                      BadCase{{"--precision", "17"}, "--precision"},
                      BadCase{{"--digits", "23"}, "--digits"}, BadCase{{"--exp=2"}, "--exp"},
                      BadCase{{"--numerals", "3"}, "--numerals"},
                      BadCase{{"--digits", "99999999999"}, "--digits"},
                      BadCase{{"--bogus"}, "--bogus"}, BadCase{{"--help=1"}, "--help=1"},
                      BadCase{{"--version=2"}, "--version=2"},
                      BadCase{{"--color=always"}, "'always'"}, BadCase{{"--color"}, "--color"},
                      BadCase{{"--color", ""}, "--color"}, BadCase{{"1+1", "--5"}, "--5"},
                      BadCase{{"--exp", "1", "--nope", "2"}, "--nope"}));

// The list is kept by hand, so a new option is checked only once it is added here.
TEST(CliUsage, NamesEveryOption) {
    for (const char* option : {"--format", "--precision", "--digits", "--exp", "--numerals",
                               "--color", "--help", "--version"}) {
        EXPECT_NE(CliUsage().find(option), std::string_view::npos) << option;
    }
}

} // namespace
} // namespace calcorella
