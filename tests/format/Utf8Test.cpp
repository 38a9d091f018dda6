// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/Utf8.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace calcorella {
namespace {

// Checks UTF-8 decoding and encoding against tables, then against each other for the code points
// outside the surrogate range. Each decoding row runs twice, as a whole string and byte by byte
// through a Utf8Decoder, and both ways must give the same text. Malformed input has to turn into
// replacement characters without ending the conversion.
struct DecodeCase {
    std::string bytes;
    std::u16string expected;
};

std::ostream& operator<<(std::ostream& os, const DecodeCase& c) {
    os << "bytes";
    // The mask undoes sign extension where char is signed: byte 0xFF would otherwise print as
    // ffffffff.
    for (const char b : c.bytes) os << ' ' << std::hex << (static_cast<unsigned>(b) & 0xFFu);
    return os << std::dec;
}

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesWhole) {
    EXPECT_EQ(Utf8ToUtf16(GetParam().bytes), GetParam().expected);
}

TEST_P(Utf8DecodeTest, DecodesByteByByte) {
    Utf8Decoder decoder;
    std::u16string out;
    for (const char b : GetParam().bytes) decoder.Decode(static_cast<unsigned char>(b), out);
    // Bytes alone cannot tell the decoder that the input has ended. A row cut off inside a
    // sequence, such as E2 86, needs this call to come out as one replacement character.
    decoder.Finish(out);
    EXPECT_EQ(out, GetParam().expected);
}

constexpr char16_t R = ReplacementCharacter;

// A valid start that is cut off counts once, so E2 86 gives one replacement. Bytes that can form
// no sequence count singly: C0 AF gives two, the surrogate ED A0 80 three. The byte that breaks a
// sequence is decoded afresh, so E2 86 followed by A keeps the A.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8DecodeTest,
    ::testing::Values(
        DecodeCase{"", u""}, DecodeCase{"1+2", u"1+2"}, DecodeCase{"\xC3\xA9", u"\u00E9"},
        DecodeCase{"\xE2\x86\x98", u"\u2198"}, DecodeCase{"\xE1\xB4\xB1", u"\u1D31"},
        DecodeCase{"\xF0\x9F\x98\x80", u"\U0001F600"},
        DecodeCase{"\xF4\x8F\xBF\xBF", u"\U0010FFFF"}, DecodeCase{"\xFF", std::u16string(1, R)},
        DecodeCase{"\x80", std::u16string(1, R)}, DecodeCase{"\xC0\xAF", std::u16string(2, R)},
        DecodeCase{"\xE0\x80\x80", std::u16string(3, R)},
        DecodeCase{"\xED\xA0\x80", std::u16string(3, R)},
        DecodeCase{"\xF4\x90\x80\x80", std::u16string(4, R)},
        DecodeCase{"\xF5\x80", std::u16string(2, R)}, DecodeCase{"\xE2\x86", std::u16string(1, R)},
        DecodeCase{"a\xF0\x9F\x98", u"a" + std::u16string(1, R)},
        DecodeCase{"\xE2\x86"
                   "A",
                   std::u16string(1, R) + u"A"},
        DecodeCase{"\xE2\x86\xE2\x86\x98", std::u16string(1, R) + u"\u2198"},
        DecodeCase{"\xC3\n", std::u16string(1, R) + u"\n"}));

struct EncodeCase {
    std::u16string text;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const EncodeCase& c) {
    return os << c.expected;
}

class Utf8EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Utf8EncodeTest, Encodes) {
    EXPECT_EQ(Utf16ToUtf8(GetParam().text), GetParam().expected);
}

// A surrogate without its partner becomes EF BF BD and the unit after it is kept. A pair in the
// wrong order is two lone halves and gives two replacements.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8EncodeTest,
    ::testing::Values(
        EncodeCase{u"", ""}, EncodeCase{u"= 3", "= 3"}, EncodeCase{u"\u00E9", "\xC3\xA9"},
        EncodeCase{u"\u2192 2 + : Wrong Place of +", "\xE2\x86\x92 2 + : Wrong Place of +"},
        EncodeCase{u"\U0001F600", "\xF0\x9F\x98\x80"},
        EncodeCase{std::u16string(1, u'\xD800'), "\xEF\xBF\xBD"},
        EncodeCase{std::u16string(1, u'\xDC00'), "\xEF\xBF\xBD"},
        EncodeCase{std::u16string{u'\xD83D', u'A'}, "\xEF\xBF\xBD"
                                                    "A"},
        EncodeCase{std::u16string{u'\xDE00', u'\xD83D'}, "\xEF\xBF\xBD\xEF\xBF\xBD"}));

TEST(Utf8RoundTrip, EveryCodePointSurvives) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Lone surrogates encode to the replacement character, so they could not come back
        // unchanged.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::u16string text;
        if (c < 0x10000) {
            text += static_cast<char16_t>(c);
        } else {
            // For 0x1F600 the offset is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower
            // ten, 0x200, give 0xDE00.
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        // ASSERT stops at the first failure; EXPECT could report over a million.
        ASSERT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text)
            << "code point " << std::hex << static_cast<std::uint32_t>(c);
    }
}

} // namespace
} // namespace calcorella
