// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/KeySymbols.h"

#include "console/VirtualKeys.h"

#include <array>

namespace calcorella {

namespace {

// Superscript digits 0..9, shared by the main digit keys and the keypad.
constexpr std::array<char16_t, 10> Superscripts{u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3',
                                                u'\u2074', u'\u2075', u'\u2076', u'\u2077',
                                                u'\u2078', u'\u2079'};

char16_t punctuationSymbol(int virtualKey) {
    switch (virtualKey) {
    case vk::Subtract:
    case vk::OemMinus: return u'\u207B';
    case vk::Decimal:
    case vk::OemPeriod: return u'\u0387'; // Greek ano teleia: the engine's superscript point
    case vk::OemSemicolon: return u'\u1D31';
    case vk::OemSlash: return u'\u221A';
    case vk::OemQuote: return u'\u00B0';
    default: return 0;
    }
}

} // namespace

QChar ctrlSymbol(int virtualKey) {
    if (virtualKey >= vk::Digit0 && virtualKey < vk::Digit0 + 10)
        return QChar(Superscripts[virtualKey - vk::Digit0]);
    if (virtualKey >= vk::Numpad0 && virtualKey < vk::Numpad0 + 10)
        return QChar(Superscripts[virtualKey - vk::Numpad0]);
    return QChar(punctuationSymbol(virtualKey));
}

QChar typedDigit(QChar typed, int numeralStyle) {
    const char16_t c = typed.unicode();
    if (c < u'0' || c > u'9') return typed;
    switch (numeralStyle) {
    case 1: return QChar(char16_t(u'\u06F0' + (c - u'0')));
    case 2: return QChar(char16_t(u'\u0660' + (c - u'0')));
    default: return typed;
    }
}

} // namespace calcorella
