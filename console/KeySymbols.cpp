// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/KeySymbols.h"

#include "console/VirtualKeys.h"
#include "engine/Characters.h"

namespace calcorella {

namespace {

char16_t punctuationSymbol(int virtualKey) {
    switch (virtualKey) {
    case vk::Subtract:
    case vk::OemMinus: return mec::chars::SuperscriptMinus;
    case vk::Decimal:
    case vk::OemPeriod: return mec::chars::SuperscriptPoint;
    case vk::OemSemicolon: return mec::chars::ExponentE;
    case vk::OemSlash: return u'\u221A';
    case vk::OemQuote: return mec::chars::Degree;
    default: return 0;
    }
}

} // namespace

QChar ctrlSymbol(int virtualKey) {
    if (virtualKey >= vk::Digit0 && virtualKey < vk::Digit0 + 10)
        return QChar(mec::chars::SuperscriptDigits[virtualKey - vk::Digit0]);
    if (virtualKey >= vk::Numpad0 && virtualKey < vk::Numpad0 + 10)
        return QChar(mec::chars::SuperscriptDigits[virtualKey - vk::Numpad0]);
    return QChar(punctuationSymbol(virtualKey));
}

QChar typedDigit(QChar typed, NumeralStyleKind numeralStyle) {
    const char16_t c = typed.unicode();
    if (c < u'0' || c > u'9') return typed;
    switch (numeralStyle) {
    case NumeralStyleKind::ExtendedArabicIndic:
        return QChar(char16_t(mec::chars::ExtendedArabicIndicZero + (c - u'0')));
    case NumeralStyleKind::ArabicIndic:
        return QChar(char16_t(mec::chars::ArabicIndicZero + (c - u'0')));
    default: return typed;
    }
}

} // namespace calcorella
