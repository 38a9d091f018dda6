// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleKey.h"

#include "console/KeymapQtPrivate.h"

#include <QKeyEvent>

namespace calcorella {

namespace {

// Qt names every key that types no character above the Unicode range.
bool isPrintable(int qtKey) {
    return qtKey > Qt::Key_Space && qtKey < Qt::Key_Escape;
}

// The printable keys that the console's rules name: the digits and the symbol keys of the Ctrl
// combinations.
bool hasRule(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return true;
    switch (qtKey) {
    case Qt::Key_Semicolon:
    case Qt::Key_Minus:
    case Qt::Key_Period:
    case Qt::Key_Slash:
    case Qt::Key_Apostrophe: return true;
    default: return false;
    }
}

// The key as Qt names it, or as its text does where Qt has no name for it.
int ownKey(const QKeyEvent& event) {
    const int key = event.key();
    if ((key == 0 || key == Qt::Key_unknown) && event.text().size() == 1)
        return event.text().at(0).toUpper().unicode();
    if (key == Qt::Key_Enter) return Qt::Key_Return;
    return key;
}

// Keys that type characters are judged by their meaning, never by the number a keyboard or a
// platform gives their place: a virtual keyboard numbers its keys in the order it needs them.
// The meaning without Shift comes from the platform's keymap (on Windows its virtual key).
int meantKey(const QKeyEvent& event) {
    const int key = ownKey(event);
    if (!isPrintable(key) || !event.modifiers().testFlag(Qt::ShiftModifier) ||
        event.modifiers().testFlag(Qt::KeypadModifier))
        return key;
    const int unshifted = unmodifiedKeyOf(event);
    return isPrintable(unshifted) && hasRule(unshifted) ? unshifted : key;
}

} // namespace

ConsoleKey consoleKeyOf(const QKeyEvent& event) {
    return {static_cast<Qt::Key>(meantKey(event)), event.modifiers()};
}

} // namespace calcorella
