// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-8 at the terminal boundary, UTF-16 inside. Ill-formed input never stops the decoder:
// each maximal ill-formed subsequence becomes one U+FFFD.

#include <cstdint>
#include <string>
#include <string_view>

namespace calcorella {

inline constexpr char16_t ReplacementCharacter = u'\uFFFD';

// Decodes a byte stream that may arrive in pieces; a sequence may span two Decode calls.
class Utf8Decoder {
public:
    // Appends the UTF-16 units completed by this byte (none, one or a surrogate pair, possibly
    // after a U+FFFD for a sequence this byte broke off).
    void Decode(unsigned char byte, std::u16string& out);
    // Ends the stream: an unfinished sequence becomes U+FFFD.
    void Finish(std::u16string& out);
    void Reset() { m_needed = 0; }

private:
    void Start(unsigned char byte, std::u16string& out);

    std::uint32_t m_codePoint = 0;
    int m_needed = 0; // continuation bytes still to come
    unsigned char m_lower = 0x80;
    unsigned char m_upper = 0xBF;
};

std::u16string Utf8ToUtf16(std::string_view text);

// Appends text as UTF-8; an unpaired surrogate is written as U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view text);

std::string Utf16ToUtf8(std::u16string_view text);

} // namespace calcorella
