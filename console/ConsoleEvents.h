// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the console's edit control hands on, in the order its editing rules rely on: key-down and
// character handlers before the control acts (they may swallow the key or change the character),
// key-up and mouse handlers after it.

#include <QChar>
#include <Qt>

namespace calcorella {

class ConsoleEvents {
public:
    // key is a virtual-key code; setting it to 0 swallows the key.
    virtual void keyDown(int& key, Qt::KeyboardModifiers modifiers) = 0;
    // A character about to be typed, which the handler may change.
    virtual void typedCharacter(QChar& character) = 0;
    // After the control acted on a key-down that it was handed.
    virtual void keyActed(int key) = 0;
    virtual void keyUp(int key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void mouseDown(Qt::MouseButton button) = 0;
    virtual void mouseMove() = 0;
    virtual void mouseUp() = 0;

protected:
    ~ConsoleEvents() = default;
};

} // namespace calcorella
