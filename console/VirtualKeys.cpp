// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/VirtualKeys.h"

#include "console/KeymapQtPrivate.h"

#include <QKeyEvent>

namespace calcorella::vk {

namespace {

// Keys of the numeric keypad whose codes the console tells apart from the main keys'; with Num
// Lock off the keypad sends the navigation keys, which share the main keys' codes.
int keypadKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return Numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Minus: return Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma: return Decimal;
    case Qt::Key_Slash: return Divide;
    default: return None;
    }
}

int mainKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return Digit0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Backspace: return Back;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Return;
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Control;
    case Qt::Key_PageUp: return Prior;
    case Qt::Key_PageDown: return Next;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Left;
    case Qt::Key_Up: return Up;
    case Qt::Key_Right: return Right;
    case Qt::Key_Down: return Down;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_Semicolon: return OemSemicolon;
    case Qt::Key_Minus: return OemMinus;
    case Qt::Key_Period: return OemPeriod;
    case Qt::Key_Slash: return OemSlash;
    case Qt::Key_Apostrophe: return OemQuote;
    default: return Other;
    }
}

// Qt names every key that types no character above the Unicode range.
bool isPrintable(int qtKey) {
    return qtKey > Qt::Key_Space && qtKey < Qt::Key_Escape;
}

// The key as Qt names it, or as its text does where Qt has no name for it.
int ownKey(const QKeyEvent& event) {
    const int key = event.key();
    if ((key == 0 || key == Qt::Key_unknown) && event.text().size() == 1)
        return event.text().at(0).toUpper().unicode();
    return key;
}

// The printable key's meaning without Shift, as the keymap (or on Windows the virtual key) of
// the platform gives it: Shift+2 is still the 2 key, whatever Shift or the layout put on it.
// Nothing where the platform knows no such key.
int unshiftedKey(const QKeyEvent& event) {
    const int key = unmodifiedKeyOf(event);
    return isPrintable(key) ? key : None;
}

// Keys that type characters are judged by their meaning, never by the number a keyboard or a
// platform gives their place: a virtual keyboard numbers its keys in the order it needs them.
// With Shift the symbol table means the key under it, as the virtual-key codes do.
int printableKey(const QKeyEvent& event, int key) {
    if (event.modifiers() & Qt::ShiftModifier) {
        if (const int code = mainKey(unshiftedKey(event)); code != Other) return code;
    }
    return mainKey(key);
}

} // namespace

int fromKeyEvent(const QKeyEvent& event) {
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const int code = keypadKey(event.key()); code != None) return code;
    }
    const int key = ownKey(event);
    return isPrintable(key) ? printableKey(event, key) : mainKey(key);
}

} // namespace calcorella::vk
