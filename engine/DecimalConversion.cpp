// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DecimalConversion.h"

#include "engine/Characters.h"

#include <charconv>
#include <limits>

namespace mec {
namespace {

// Turns number text into a double in two stages. The normalizers map each UTF-16 character to one
// narrow character in the caller's buffer; DecimalToDouble parses narrow text by hand into a
// canonical form, which std::from_chars converts. Mantissa and exponent are read in that order
// through one shared index, and what is noted about the digits on the way settles zeros and tells
// overflow from underflow.
constexpr char NoAsciiForm = '?';

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char narrowAscii(char16_t c) {
    // The substitute has no place in the number grammar, so DecimalToDouble rejects text that
    // contains it.
    return c < 0x80 ? static_cast<char>(c) : NoAsciiForm;
}

char numberChar(char16_t c) {
    if (c == chars::ExponentHash) return 'e';
    if (c == chars::ExponentE) return 'E';
    for (const char16_t zero : {chars::ArabicIndicZero, chars::ExtendedArabicIndicZero})
        if (chars::isDigitFrom(zero, c)) return static_cast<char>('0' + (c - zero));
    return narrowAscii(c);
}

char superscriptChar(char16_t c) {
    if (c == chars::SuperscriptMinus) return '-';
    if (c == chars::SuperscriptPoint) return '.';
    const int digit = chars::superscriptDigitValue(c);
    return digit >= 0 ? static_cast<char>('0' + digit) : narrowAscii(c);
}

template <char (*Map)(char16_t)>
std::string_view normalize(std::u16string_view text, NarrowBuffer& out) {
    // Characters beyond the buffer's size are dropped. The returned view points into out, which
    // must outlive it.
    const std::size_t n = text.size() < out.size() ? text.size() : out.size();
    for (std::size_t i = 0; i < n; ++i) out[i] = Map(text[i]);
    return {out.data(), n};
}

// Reads the decimal grammar by hand and rewrites it in the strict form from_chars accepts:
// [-]digits[.digits][e[-]digits]. Exponent digits beyond the ninth only saturate the exponent.
struct Canonical {
    // put checks no bounds, so the length test in DecimalToDouble must come before the first
    // write. The spare 32 characters cover an added leading zero and a rewritten exponent of at
    // most 12 characters.
    std::array<char, MaxInput + 32> text; // written before it is read
    std::size_t size = 0;
    long long exponent = 0;   // as written
    long long magnitude = 0;  // decimal exponent of the leading significant digit, if any
    bool significant = false; // a non-zero mantissa digit was seen

    void put(char c) { text[size++] = c; }
};

std::size_t skipBlanks(std::string_view s, std::size_t i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

void readMantissa(std::string_view s, std::size_t& i, Canonical& out) {
    long long intDigits = 0;
    long long leadingFractionZeros = 0;
    const std::size_t begin = i;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        out.significant = out.significant || s[i] != '0';
        if (out.significant) ++intDigits;
        out.put(s[i]);
    }
    if (i == begin) out.put('0');
    if (i < s.size() && s[i] == '.') {
        out.put('.');
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            if (!out.significant && s[i] == '0') ++leadingFractionZeros;
            out.significant = out.significant || s[i] != '0';
            out.put(s[i]);
        }
    }
    // 1234.5 has four integer digits and gives 3; 0.005 has two leading fraction zeros and gives
    // -3.
    out.magnitude = intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1);
}

void readExponent(std::string_view s, std::size_t& i, Canonical& out) {
    // A marker without digits leaves the exponent at zero, so 5e reads as 5.
    if (i >= s.size() || (s[i] != 'e' && s[i] != 'E')) return;
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    constexpr long long Saturated = 1'000'000'000;
    long long value = 0;
    // The test precedes the multiplication, so the value stops at 9,999,999,999 at most, while the
    // remaining digits are still consumed.
    for (; i < s.size() && isDigit(s[i]); ++i)
        if (value < Saturated) value = value * 10 + (s[i] - '0');
    out.exponent = negative ? -value : value;
}

void putExponent(Canonical& out) {
    if (out.exponent == 0) return;
    char* end = out.text.data() + out.text.size();
    out.put('e');
    auto [ptr, ec] = std::to_chars(out.text.data() + out.size, end, out.exponent);
    out.size = static_cast<std::size_t>(ptr - out.text.data());
    (void)ec; // the buffer holds any 64-bit exponent
}

} // namespace

std::optional<double> DecimalToDouble(std::string_view s) {
    Canonical form;
    std::size_t i = skipBlanks(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size() || s.size() > MaxInput) return std::nullopt; // nothing after blanks and sign
    if (negative) form.put('-');
    readMantissa(s, i, form);
    readExponent(s, i, form);
    if (skipBlanks(s, i) != s.size()) return std::nullopt;
    // Without a non-zero digit the exponent is irrelevant: 0e999 is zero, with its sign kept.
    if (!form.significant) return negative ? -0.0 : 0.0;
    putExponent(form);

    double value = 0;
    const char* first = form.text.data();
    const char* last = first + form.size;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range with the same error, so the leading digit's
        // decimal exponent decides: 0.01e400 gives -2 + 400 = 398, too large, while 1e-400 gives
        // -400 and becomes a signed zero.
        if (form.magnitude + form.exponent >= 0) return std::nullopt; // beyond the finite range
        return negative ? -0.0 : 0.0;                                 // below the subnormals
    }
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::string_view NormalizeNumber(std::u16string_view text, NarrowBuffer& out) {
    return normalize<numberChar>(text, out);
}

std::string_view NormalizeSuperscript(std::u16string_view text, NarrowBuffer& out) {
    return normalize<superscriptChar>(text, out);
}

} // namespace mec
