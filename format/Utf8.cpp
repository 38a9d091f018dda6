// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/Utf8.h"

namespace calcorella {

namespace {

// Converts between UTF-8 and UTF-16, putting U+FFFD in place of what is ill-formed. Utf8Decoder
// takes one byte at a time: Start reads a lead byte and sets how many continuation bytes must
// follow and the range of the next one, Decode adds their bits, and Finish closes a sequence cut
// short. AppendUtf8 goes the other way, joining surrogate pairs before it writes bytes.
void AppendCodePoint(std::u16string& out, std::uint32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

constexpr bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendUtf8CodePoint(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// The bounds on the second byte rule out overlong forms, surrogates and values above U+10FFFF.
void Utf8Decoder::Start(unsigned char byte, std::u16string& out) {
    // The range is reset first because a broken-off sequence may have left a narrowed one behind.
    m_lower = 0x80;
    m_upper = 0xBF;
    if (byte < 0x80) {
        out += static_cast<char16_t>(byte);
    } else if (byte >= 0xC2 && byte <= 0xDF) {
        m_needed = 1;
        m_codePoint = byte & 0x1Fu;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        m_needed = 2;
        m_codePoint = byte & 0x0Fu;
        if (byte == 0xE0) m_lower = 0xA0;
        if (byte == 0xED) m_upper = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        m_needed = 3;
        m_codePoint = byte & 0x07u;
        if (byte == 0xF0) m_lower = 0x90;
        if (byte == 0xF4) m_upper = 0x8F;
    } else {
        // Stray continuation bytes (80 to BF) and the bytes C0, C1 and F5 to FF can't begin a
        // sequence.
        out += ReplacementCharacter;
    }
}

void Utf8Decoder::Decode(unsigned char byte, std::u16string& out) {
    if (m_needed == 0) {
        Start(byte, out);
        return;
    }
    // The offending byte is not swallowed but tried as a new start: E2 82 41 gives U+FFFD and then
    // "A". m_needed is cleared first because Start leaves it alone for ASCII and invalid bytes.
    if (byte < m_lower || byte > m_upper) {
        out += ReplacementCharacter;
        m_needed = 0;
        Start(byte, out);
        return;
    }
    // Only the second byte can have a narrowed range; later ones take the full 80 to BF.
    m_lower = 0x80;
    m_upper = 0xBF;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    m_codePoint = (m_codePoint << 6) | (byte & 0x3Fu);
    if (--m_needed == 0) AppendCodePoint(out, m_codePoint);
}

void Utf8Decoder::Finish(std::u16string& out) {
    if (m_needed > 0) out += ReplacementCharacter;
    m_needed = 0;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    Utf8Decoder decoder;
    for (const char c : text) decoder.Decode(static_cast<unsigned char>(c), out);
    decoder.Finish(out);
    return out;
}

void AppendUtf8(std::string& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8CodePoint(out, 0x10000 + ((c - 0xD800u) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8CodePoint(out, ReplacementCharacter);
        } else {
            AppendUtf8CodePoint(out, c);
        }
    }
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // A single unit takes at most three bytes, and a surrogate pair takes four for its two units.
    out.reserve(text.size() * 3);
    AppendUtf8(out, text);
    return out;
}

} // namespace calcorella
