// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A key as the console's rules judge it: by what it means, never by the native number of its
// place, which differs between keyboards, virtual keyboards and platforms.

#include <Qt>

class QKeyEvent;

namespace calcorella {

struct ConsoleKey {
    Qt::Key key = Qt::Key_unknown;
    // As the event has them; Qt::KeypadModifier tells the keypad's keys from the main ones.
    Qt::KeyboardModifiers modifiers;

    bool operator==(Qt::Key other) const { return key == other; }
    bool onKeypad() const { return modifiers.testFlag(Qt::KeypadModifier); }
};

// The key of a Qt key event as the console's rules name it. Enter is Return wherever it is; a
// key Qt has no name for is named by the character it types. With Shift a digit or symbol key
// is the key under it (Shift+2 is the 2 key whatever the layout puts on it), where the console
// has a rule for that key.
ConsoleKey consoleKeyOf(const QKeyEvent& event);

} // namespace calcorella
