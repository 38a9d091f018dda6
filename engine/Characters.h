// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The characters that have a meaning inside numbers: the exponent signs, the degree sign, the
// Arabic-Indic digits and the superscripts. The engine reads them; the formatter and the
// window's keys write them, so every one of them takes its facts from here.

#include <array>

namespace mec::chars {

inline constexpr char16_t ExponentHash = u'#';
inline constexpr char16_t ExponentE = u'\u1D31'; // modifier letter capital E
inline constexpr char16_t Degree = u'\u00B0';

// Arabic-Indic (U+0660..) and Extended Arabic-Indic, the Persian digits (U+06F0..): ten each,
// in order, so a digit's value is its distance from zero.
inline constexpr char16_t ArabicIndicZero = u'\u0660';
inline constexpr char16_t ExtendedArabicIndicZero = u'\u06F0';

constexpr bool isDigitFrom(char16_t zero, char16_t c) {
    return c >= zero && c <= zero + 9;
}

// Superscript digits 0..9 (not one Unicode block), the superscript minus, and the Greek ano
// teleia, a raised dot that stands for the superscript decimal point.
inline constexpr std::array<char16_t, 10> SuperscriptDigits{
    u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074',
    u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};
inline constexpr char16_t SuperscriptMinus = u'\u207B';
inline constexpr char16_t SuperscriptPoint = u'\u0387';

// The digit's value, or -1 for a character that is no superscript digit.
constexpr int superscriptDigitValue(char16_t c) {
    for (int value = 0; value < 10; ++value)
        if (SuperscriptDigits[static_cast<std::size_t>(value)] == c) return value;
    return -1;
}

constexpr bool isSuperscript(char16_t c) {
    return superscriptDigitValue(c) >= 0 || c == SuperscriptMinus || c == SuperscriptPoint;
}

} // namespace mec::chars
