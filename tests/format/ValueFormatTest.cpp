// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/ValueFormat.h"

#include "format/Utf8.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace calcorella {
namespace {

// Checks how a double becomes display text, first stage by stage and then chained. FormatFloat
// turns a value, a format kind, a precision and a digit count into UTF-16 text with the separators
// of a DisplaySettings. ValueToDisplay then replaces infinities, the exponent letter and the
// digits in such text, and DisplayValue runs both stages from one settings object. Results are
// compared as UTF-8, so the tables can hold ordinary string literals and failures print readably.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double MaxDouble = std::numeric_limits<double>::max();
constexpr double MinSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double MinNormal = std::numeric_limits<double>::min();
// The largest double below ten. It needs 16 significant digits to differ from 10, so at 15 it
// tests a rounding that carries into a new leading digit.
const double BelowTen = std::nextafter(10.0, 0.0); // 9.99999999999999822...

using enum FloatFormatKind;

struct FormatCase {
    double value;
    FloatFormatKind format;
    // Significant digits. The rows show a floor of 2 and a ceiling of 16: 1.25 at precision 1
    // gives 1.3, and 0.1 + 0.2 at 17 gives 0.3, not 0.30000000000000004.
    int precision;
    // Its meaning depends on the format: the least width of the exponent in General and Exponent,
    // the places after the decimal separator in Fixed and Number.
    int digits;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
    return os << c.value << " format " << static_cast<int>(c.format) << " P " << c.precision
              << " D " << c.digits << " -> " << c.expected;
}

// Sets both separators, so the expected strings do not depend on the defaults of DisplaySettings.
DisplaySettings EnglishSeparators() {
    DisplaySettings separators;
    separators.DecimalSeparator = u".";
    separators.ThousandSeparator = u",";
    return separators;
}

class FormatFloatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, WritesTheValue) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(
        Utf16ToUtf8(FormatFloat(c.value, c.format, c.precision, c.digits, EnglishSeparators())),
        c.expected);
}

// NaN shows no sign whatever its sign bit, while infinity keeps its minus. Format, precision and
// digits make no difference to either.
INSTANTIATE_TEST_SUITE_P(Special, FormatFloatTest,
                         ::testing::Values(FormatCase{NaN, General, 15, 22, "NAN"},
                                           FormatCase{-NaN, General, 15, 22, "NAN"},
                                           FormatCase{NaN, Fixed, 15, 2, "NAN"},
                                           FormatCase{Inf, General, 15, 22, "INF"},
                                           FormatCase{-Inf, General, 15, 22, "-INF"},
                                           FormatCase{Inf, Exponent, 4, 2, "INF"},
                                           FormatCase{-Inf, Number, 15, 15, "-INF"}));

// Trailing zeros are dropped, and an exponent appears once the integer part needs more digits than
// the precision: 123456789012345 fits into 15, 1e15 needs 16 and becomes 1E15. On the small side
// 0.0001 stays plain and 0.00001 becomes 1E-5. A digit count of 2 or 4 pads the exponent to 1E-05
// or 1E-0005, but 0, 5 and 22 pad nothing. Precision 0 works like 2, so 123 gives 1.2E2.
INSTANTIATE_TEST_SUITE_P(
    General, FormatFloatTest,
    ::testing::Values(
        FormatCase{2.5, General, 15, 22, "2.5"}, FormatCase{-2.5, General, 15, 22, "-2.5"},
        FormatCase{0.0, General, 15, 22, "0"}, FormatCase{-0.0, General, 15, 22, "-0"},
        FormatCase{0.0001, General, 15, 22, "0.0001"},
        FormatCase{0.001234, General, 15, 22, "0.001234"},
        FormatCase{0.00001, General, 15, 22, "1E-5"},
        FormatCase{-1.5e-7, General, 15, 22, "-1.5E-7"},
        FormatCase{123456789012345.0, General, 15, 22, "123456789012345"},
        FormatCase{1e15, General, 15, 22, "1E15"}, FormatCase{1e20, General, 15, 22, "1E20"},
        FormatCase{123456789012345678.0, General, 15, 22, "1.23456789012346E17"},
        FormatCase{1.0 / 3.0, General, 15, 22, "0.333333333333333"},
        FormatCase{2.0 / 3.0, General, 15, 22, "0.666666666666667"},
        FormatCase{0.1 + 0.2, General, 15, 22, "0.3"},
        FormatCase{0.1 + 0.2, General, 16, 22, "0.3"},
        FormatCase{0.1 + 0.2, General, 17, 22, "0.3"}, FormatCase{BelowTen, General, 15, 22, "10"},
        FormatCase{BelowTen, General, 16, 22, "9.999999999999998"},
        FormatCase{-BelowTen, General, 15, 22, "-10"},
        // The exact value is ...444999855977: half up at 18 digits, then half up at 15.
        FormatCase{2.421072493769445, General, 15, 22, "2.42107249376945"},
        FormatCase{MaxDouble, General, 15, 22, "1.79769313486232E308"},
        FormatCase{-MaxDouble, General, 15, 22, "-1.79769313486232E308"},
        FormatCase{MinSubnormal, General, 15, 22, "4.94065645841247E-324"},
        FormatCase{MinNormal, General, 15, 22, "2.2250738585072E-308"},
        FormatCase{3.141592653589793, General, 4, 22, "3.142"},
        FormatCase{99.0, General, 2, 22, "99"}, FormatCase{100.0, General, 2, 22, "1E2"},
        FormatCase{2.5, General, 0, 22, "2.5"}, FormatCase{1.25, General, 1, 22, "1.3"},
        FormatCase{123.0, General, 0, 22, "1.2E2"}, FormatCase{0.00001, General, 15, 2, "1E-05"},
        FormatCase{0.00001, General, 15, 4, "1E-0005"}, FormatCase{0.00001, General, 15, 5, "1E-5"},
        FormatCase{0.00001, General, 15, 0, "1E-5"}, FormatCase{1e20, General, 15, 3, "1E020"},
        FormatCase{1e100, General, 15, 2, "1E100"},
        FormatCase{12345.678, General, 3, 22, "1.23E4"}));

// Unlike General, this format keeps trailing zeros and writes the plus of the exponent. Precision
// counts the digit before the separator too, so 12.5 at 4 gives 1.250E+01. Padding never cuts an
// exponent: 1e300 with width 2 still ends in E+300. When the mantissa rounds up to ten, the
// exponent moves with it, as BelowTen at 15 digits shows with 1.00000000000000E+01.
INSTANTIATE_TEST_SUITE_P(
    Exponent, FormatFloatTest,
    ::testing::Values(FormatCase{12.5, Exponent, 4, 2, "1.250E+01"},
                      FormatCase{-12.5, Exponent, 4, 2, "-1.250E+01"},
                      FormatCase{12.5, Exponent, 4, 22, "1.250E+1"},
                      FormatCase{-12.5, Exponent, 2, 0, "-1.3E+1"},
                      FormatCase{0.0, Exponent, 4, 2, "0.000E+00"},
                      FormatCase{-0.0, Exponent, 4, 2, "-0.000E+00"},
                      FormatCase{0.00001, Exponent, 15, 4, "1.00000000000000E-0005"},
                      FormatCase{1e300, Exponent, 3, 2, "1.00E+300"},
                      FormatCase{BelowTen, Exponent, 15, 2, "1.00000000000000E+01"},
                      FormatCase{MaxDouble, Exponent, 16, 4, "1.797693134862316E+0308"},
                      FormatCase{MinSubnormal, Exponent, 2, 4, "4.9E-0324"},
                      FormatCase{2.5, Exponent, 1, 1, "2.5E+0"},
                      FormatCase{2.5, Exponent, 40, 3, "2.500000000000000E+000"}));

INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatFloatTest,
    ::testing::Values(
        FormatCase{2.5, Fixed, 15, 2, "2.50"}, FormatCase{2.5, Fixed, 15, 0, "3"},
        FormatCase{2.5, Fixed, 15, -1, "3"}, FormatCase{0.5, Fixed, 15, 0, "1"},
        FormatCase{0.4, Fixed, 15, 0, "0"}, FormatCase{-0.4, Fixed, 15, 0, "0"},
        FormatCase{-0.4, Fixed, 15, 2, "-0.40"}, FormatCase{-0.004, Fixed, 15, 2, "0.00"},
        FormatCase{-0.005, Fixed, 15, 2, "-0.01"}, FormatCase{0.0, Fixed, 15, 2, "0.00"},
        FormatCase{-0.0, Fixed, 15, 2, "-0.00"}, FormatCase{1e20, Fixed, 15, 2, "1E20"},
        FormatCase{1e20, Fixed, 15, 22, "1E20"},
        FormatCase{1.0 / 3.0, Fixed, 15, 22, "0.3333333333333330"},
        FormatCase{2.0 / 3.0, Fixed, 15, 22, "0.6666666666666670"},
        FormatCase{1.0 / 3.0, Fixed, 16, 20, "0.3333333333333333"},
        FormatCase{3.141592653589793, Fixed, 16, 22, "3.1415926535897930"},
        FormatCase{123.456, Fixed, 15, 22, "123.4560000000000000"},
        FormatCase{0.1, Fixed, 15, 16, "0.1000000000000000"},
        FormatCase{1e-17, Fixed, 15, 22, "0.0000000000000000"},
        FormatCase{-1e-17, Fixed, 15, 22, "-0.0000000000000000"},
        FormatCase{1234567.891, Fixed, 15, 2, "1234567.89"},
        FormatCase{123456789012345.0, Fixed, 15, 2, "123456789012345.00"},
        FormatCase{12345.678, Fixed, 5, 2, "12346.00"},
        FormatCase{123456789.123, Fixed, 5, 2, "1.2346E08"},
        FormatCase{99999.5, Fixed, 5, 0, "1E5"}, FormatCase{BelowTen, Fixed, 15, 3, "10.000"},
        FormatCase{MaxDouble, Fixed, 15, 15, "1.79769313486232E308"},
        FormatCase{MinSubnormal, Fixed, 15, 22, "0.0000000000000000"},
        FormatCase{-MinSubnormal, Fixed, 15, 22, "0.0000000000000000"}));

// Number follows Fixed and adds a separator between groups of three in the integer part only; the
// fraction stays ungrouped. Grouping comes after rounding, so 999999.999 at two places gains a
// group and gives 1,000,000.00. Values too large for the precision fall back to scientific form
// without grouping.
INSTANTIATE_TEST_SUITE_P(Number, FormatFloatTest,
                         ::testing::Values(FormatCase{1234567.891, Number, 15, 2, "1,234,567.89"},
                                           FormatCase{-1234567.0, Number, 15, 2, "-1,234,567.00"},
                                           FormatCase{123.0, Number, 15, 2, "123.00"},
                                           FormatCase{1234.0, Number, 15, 0, "1,234"},
                                           FormatCase{123456.0, Number, 15, 1, "123,456.0"},
                                           FormatCase{0.5, Number, 15, 2, "0.50"},
                                           FormatCase{-0.001, Number, 15, 2, "0.00"},
                                           FormatCase{999999.999, Number, 15, 2, "1,000,000.00"},
                                           FormatCase{123456789012345.0, Number, 15, 15,
                                                      "123,456,789,012,345.000000000000000"},
                                           FormatCase{1e20, Number, 15, 2, "1E20"}));

struct SeparatorCase {
    double value;
    FloatFormatKind format;
    std::u16string decimal;
    std::u16string thousands;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const SeparatorCase& c) {
    return os << c.value << " format " << static_cast<int>(c.format) << " -> " << c.expected;
}

class SeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorTest, UsesTheGivenSeparators) {
    const SeparatorCase& c = GetParam();
    DisplaySettings separators;
    separators.DecimalSeparator = c.decimal;
    separators.ThousandSeparator = c.thousands;
    // Precision 15 and digits 2 are the same for all rows. In General the 2 pads the exponent,
    // hence 1,5E-07 in the table.
    EXPECT_EQ(Utf16ToUtf8(FormatFloat(c.value, c.format, 15, 2, separators)), c.expected);
}

// A separator is a whole string, not one character: an empty one switches grouping off, and a
// doubled one is inserted in full between groups. The same pair gives 1.234.567,89 in Number but
// 1234567,89 in Fixed, which does not group. Scientific results still use the decimal separator in
// the mantissa.
INSTANTIATE_TEST_SUITE_P(
    Locales, SeparatorTest,
    ::testing::Values(SeparatorCase{1234567.891, Number, u",", u".", "1.234.567,89"},
                      SeparatorCase{1234567.891, Number, u".", u"", "1234567.89"},
                      SeparatorCase{1234567.891, Number, u",", u"\u202F", "1\u202F234\u202F567,89"},
                      SeparatorCase{1234567.891, Number, u"\u066B", u"\u066C\u066C",
                                    "1\u066C\u066C234\u066C\u066C567\u066B89"},
                      SeparatorCase{1234567.891, Fixed, u",", u".", "1234567,89"},
                      SeparatorCase{2.5, General, u",", u".", "2,5"},
                      SeparatorCase{1.5e-7, General, u",", u".", "1,5E-07"},
                      SeparatorCase{12.5, Exponent, u",", u".", "1,25000000000000E+01"},
                      SeparatorCase{1e20, Number, u",", u".", "1E20"}));

struct DisplayCase {
    std::u16string text;
    // Held as int and cast in the test, so that rows can pass arbitrary numbers. Symbol 7 comes
    // out like 0, with the hash sign, and numeral style 3 like 0, with the digits unchanged.
    int expSymbol;
    int numeralStyle;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const DisplayCase& c) {
    // The text is converted first because a char stream cannot print a UTF-16 string.
    return os << Utf16ToUtf8(c.text) << " exp " << c.expSymbol << " numerals " << c.numeralStyle
              << " -> " << c.expected;
}

class ValueToDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ValueToDisplayTest, ShowsTheText) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(Utf16ToUtf8(ValueToDisplay(c.text, static_cast<ExpSymbolKind>(c.expSymbol),
                                         static_cast<NumeralStyleKind>(c.numeralStyle))),
              c.expected);
}

// Infinity is recognised only as the whole text: INF gains a plus sign and -INF keeps its minus,
// while INFINITY and NAN pass through. Elsewhere the E and the digits are replaced one by one and
// signs and separators stay, so 1E20 with symbol 0 and style 1 becomes ۱#۲۰.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueToDisplayTest,
    ::testing::Values(DisplayCase{u"INF", 1, 1, "+∞"}, DisplayCase{u"INF", 0, 2, "+∞"},
                      DisplayCase{u"-INF", 1, 0, "-∞"}, DisplayCase{u"NAN", 1, 1, "NAN"},
                      DisplayCase{u"INFINITY", 0, 0, "INFINITY"},
                      DisplayCase{u"1E-5", 1, 0, "1ᴱ-5"}, DisplayCase{u"1E-5", 0, 0, "1#-5"},
                      DisplayCase{u"1E-5", 7, 0, "1#-5"}, DisplayCase{u"1E20", 0, 1, "۱#۲۰"},
                      DisplayCase{u"1.5E-7", 0, 2, "١.٥#-٧"},
                      DisplayCase{u"0123456789", 1, 1, "۰۱۲۳۴۵۶۷۸۹"},
                      DisplayCase{u"0123456789", 1, 2, "٠١٢٣٤٥٦٧٨٩"},
                      DisplayCase{u"0123456789", 1, 3, "0123456789"},
                      DisplayCase{u"-1,234.50", 1, 1, "-۱,۲۳۴.۵۰"}, DisplayCase{u"-0", 1, 2, "-٠"},
                      DisplayCase{u"", 1, 1, ""}));

struct ShownCase {
    double value;
    int expSymbol;
    int numeralStyle;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const ShownCase& c) {
    return os << c.value << " exp " << c.expSymbol << " numerals " << c.numeralStyle << " -> "
              << c.expected;
}

class DisplayValueTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(DisplayValueTest, ChainsBothStages) {
    const ShownCase& c = GetParam();
    DisplaySettings settings;
    settings.ExpSymbol = static_cast<ExpSymbolKind>(c.expSymbol);
    settings.NumeralStyle = static_cast<NumeralStyleKind>(c.numeralStyle);
    EXPECT_EQ(Utf16ToUtf8(DisplayValue(c.value, settings)), c.expected);
}

// Format, precision and digits are left at their defaults here, so these rows pin the defaults as
// well: 1e20 must switch to an exponent, and 0.00001 must show it without padding.
INSTANTIATE_TEST_SUITE_P(
    StartUpFormat, DisplayValueTest,
    ::testing::Values(ShownCase{1e20, 1, 0, "1ᴱ20"}, ShownCase{1e20, 0, 1, "۱#۲۰"},
                      ShownCase{0.00001, 1, 0, "1ᴱ-5"}, ShownCase{1.5e-7, 0, 2, "١.٥#-٧"},
                      ShownCase{Inf, 1, 2, "+∞"}, ShownCase{-Inf, 0, 1, "-∞"},
                      ShownCase{NaN, 1, 1, "NAN"}, ShownCase{-0.0, 1, 0, "-0"}));

TEST(DisplayValueSettings, UsesFormatPrecisionAndDigits) {
    DisplaySettings settings;
    settings.FloatFormat = Exponent;
    settings.FloatPrecision = 4;
    settings.FloatDigits = 2;
    settings.ExpSymbol = ExpSymbolKind::Hash;
    // The first stage gives 1.250E+01 and the second replaces only the E. With precision and
    // digits swapped the result would be 1.3#+0001, so the test also tells those two apart.
    EXPECT_EQ(Utf16ToUtf8(DisplayValue(12.5, settings)), "1.250#+01");
}

} // namespace
} // namespace calcorella
