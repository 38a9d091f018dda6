// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/LocaleSeparators.h"

#include "format/LocaleSeparatorsPosix.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

namespace calcorella {
namespace {

// Checks how multibyte text becomes UTF-16 and how the process locale fills the separators of a
// DisplaySettings. Each conversion case runs with a UTF-8 locale object of its own, made in SetUp
// and freed in TearDown. Malformed or cut-off bytes must give no value at all, not a partial
// string.
struct MultibyteCase {
    std::string text;
    std::optional<std::u16string> expected;
};

std::ostream& operator<<(std::ostream& os, const MultibyteCase& c) {
    return os << c.text;
}

class MultibyteTest : public ::testing::TestWithParam<MultibyteCase> {
protected:
    void SetUp() override {
        m_utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        // A failure here skips the test body, so no conversion runs with a null locale. TearDown
        // runs all the same, which is why it checks again before freeing.
        ASSERT_NE(m_utf8, static_cast<locale_t>(nullptr));
    }
    void TearDown() override {
        if (m_utf8 != static_cast<locale_t>(nullptr)) freelocale(m_utf8);
    }
    locale_t m_utf8 = static_cast<locale_t>(nullptr);
};

TEST_P(MultibyteTest, ConvertsInTheLocalesEncoding) {
    EXPECT_EQ(MultibyteToUtf16(GetParam().text, m_utf8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Utf8Locale, MultibyteTest,
    ::testing::Values(MultibyteCase{"", u""}, MultibyteCase{".", u"."}, MultibyteCase{",", u","},
                      MultibyteCase{"\xE2\x80\xAF", u"\u202F"},         // French grouping
                      MultibyteCase{"\xD9\xAB", u"\u066B"},             // Arabic decimal sign
                      MultibyteCase{"\xF0\x9F\x98\x80", u"\U0001F600"}, // beyond 16 bits
                      MultibyteCase{"\xFF", std::nullopt},
                      MultibyteCase{"\xE2\x80", std::nullopt}));

TEST(ApplyLocaleSeparators, CLocaleGivesPointAndNoGrouping) {
    ASSERT_EQ(setenv("LC_ALL", "C", 1), 0);
    DisplaySettings settings;
    // Placeholders that match neither expected result, so a separator that is left untouched fails
    // the test.
    settings.DecimalSeparator = u"?";
    settings.ThousandSeparator = u"?";
    ApplyLocaleSeparators(settings);
    EXPECT_EQ(settings.DecimalSeparator, u".");
    EXPECT_EQ(settings.ThousandSeparator, u"");
}

} // namespace
} // namespace calcorella
