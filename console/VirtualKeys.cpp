// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/VirtualKeys.h"

#include <QGuiApplication>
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

// The digit key of the main row whatever character Shift or the layout puts on it, so that
// Ctrl+Shift+2 is the 2 key still: X11 and Wayland number the row's keys 10 to 19 (1 to 9, then
// 0), Windows gives the digit's virtual-key code itself.
int digitRowKey(const QKeyEvent& event) {
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb" || platform.startsWith(u"wayland")) {
        const quint32 code = event.nativeScanCode();
        if (code >= 10 && code <= 19) return Digit0 + static_cast<int>(code - 9) % 10;
    } else if (platform == u"windows") {
        const quint32 code = event.nativeVirtualKey();
        if (code >= quint32(Digit0) && code < quint32(Digit0 + 10)) return static_cast<int>(code);
    }
    return None;
}

} // namespace

int fromKeyEvent(const QKeyEvent& event) {
    const int qtKey = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const int code = keypadKey(qtKey); code != None) return code;
    }
    if (const int code = digitRowKey(event); code != None) return code;
    return mainKey(qtKey);
}

} // namespace calcorella::vk
