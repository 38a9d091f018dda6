// SPDX-License-Identifier: GPL-3.0-or-later
// The locale-independent decimal reader: its grammar, and the edges of the double range.

#include "engine/DecimalConversion.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace mec::test {
namespace {

// Runs the table's texts through DecimalToDouble and checks two things: whether the text converts
// at all and, when it does, the exact bits of the result. An expected nullopt stands for failure,
// which keeps underflow to zero, a success, apart from overflow, a failure. A failing row is named
// by its quoted text through PrintTo.
struct DecimalCase {
    std::string text;
    std::optional<double> value; // nullopt: the conversion fails
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class DecimalTexts : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTexts, ConvertOrFail) {
    const std::optional<double> value = DecimalToDouble(GetParam().text);
    // Stops the test on a mismatch, so both optionals hold a value when they are dereferenced
    // below.
    ASSERT_EQ(value.has_value(), GetParam().value.has_value());
    if (value) {
        EXPECT_TRUE(sameValue(*value, *GetParam().value)) << show(*value);
    }
}

constexpr double Max = std::numeric_limits<double>::max();
constexpr double Tiny = std::numeric_limits<double>::denorm_min();

// 1.7976931348623158e308 lies below the midpoint between Max and 2^1024 and gives Max; with a
// final 9 it lies above and fails. Half of Tiny is about 2.47032822920623272e-324, so the row
// ending in 28 rounds up to Tiny and the one ending in 27 down to 0. Digits and exponent count
// together: 10000000000e-333 is 1e-323, which rounds to 2 * Tiny.
const DecimalCase DecimalCases[] = {
    {" 12.5e1 ", 125},
    {"+1", 1},
    {"-2", -2},
    {"-0", -0.0},
    {".", 0.0},
    {"-.", -0.0},
    {"1e", 1},
    {"1e+", 1},
    {"1E-2", 0.01},
    {".e5", 0.0},
    {"", std::nullopt},
    {"  ", std::nullopt},
    {"-", std::nullopt},
    {" +", std::nullopt},
    {"+-1", std::nullopt},
    {"1..2", std::nullopt},
    {"1e5.5", std::nullopt},
    {"1 2", std::nullopt},
    {"0x10", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"1,5", std::nullopt},
    {"1.7976931348623157e308", Max},
    {"1.7976931348623158e308", Max},
    {"1.7976931348623159e308", std::nullopt},
    {"1e309", std::nullopt},
    {"0.0001e309", 1e305},
    {"1e99999999999999999999", std::nullopt},
    {"4.9406564584124654e-324", Tiny},
    {"2.4703282292062328e-324", Tiny},
    {"2.4703282292062327e-324", 0.0},
    {"-1e-400", -0.0},
    {"10000000000e-333", 2 * Tiny},
    {"1e-99999999999999999999", 0.0},
    {"0e99999999999999999999", 0.0},
    {"000000000000000000000000000000000000000001.5", 1.5},
    {"0.30000000000000000000000000000000000000000000000001", 0.3},
};
INSTANTIATE_TEST_SUITE_P(Grammar, DecimalTexts, testing::ValuesIn(DecimalCases));

} // namespace
} // namespace mec::test
