// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/KeySymbols.h"

#include "engine/Characters.h"

namespace calcorella {

namespace {

// The keypad's comma is its decimal key; its slash divides, with no symbol of its own.
char16_t punctuationSymbol(const ConsoleKey& key) {
    switch (key.key) {
    case Qt::Key_Minus: return mec::chars::SuperscriptMinus;
    // On the main block the comma gives 0, which ctrlSymbol() turns into the null QChar that means
    // no symbol.
    case Qt::Key_Comma: return key.onKeypad() ? mec::chars::SuperscriptPoint : 0;
    case Qt::Key_Period: return mec::chars::SuperscriptPoint;
    case Qt::Key_Semicolon: return mec::chars::ExponentE;
    case Qt::Key_Slash: return key.onKeypad() ? 0 : u'\u221A';
    case Qt::Key_Apostrophe: return mec::chars::Degree;
    default: return 0;
    }
}

} // namespace

QChar ctrlSymbol(const ConsoleKey& key) {
    // Qt numbers the digit keys in sequence, so the difference is the digit itself: Key_3 takes
    // the element at index 3.
    if (key.key >= Qt::Key_0 && key.key <= Qt::Key_9)
        return QChar(mec::chars::SuperscriptDigits[key.key - Qt::Key_0]);
    return QChar(punctuationSymbol(key));
}

QChar typedDigit(QChar typed, NumeralStyleKind numeralStyle) {
    const char16_t c = typed.unicode();
    // Only Latin digits go on, so a digit already in another script is not shifted a second time.
    if (c < u'0' || c > u'9') return typed;
    switch (numeralStyle) {
    case NumeralStyleKind::ExtendedArabicIndic:
        // The digit's distance from '0' is added to the script's own zero: '7' becomes the
        // character seven places after it.
        return QChar(char16_t(mec::chars::ExtendedArabicIndicZero + (c - u'0')));
    case NumeralStyleKind::ArabicIndic:
        return QChar(char16_t(mec::chars::ArabicIndicZero + (c - u'0')));
    default: return typed;
    }
}

} // namespace calcorella
