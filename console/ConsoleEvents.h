// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the console's edit control hands on, in the order its editing rules rely on: key-down and
// character handlers before the control acts (they may swallow the key or change the character),
// key-up and mouse handlers after it.

#include "console/ConsoleKey.h"

#include <QChar>

namespace calcorella {

// Whether the control acts on a key-down after its handler.
enum class KeyDecision { Pass, Swallow };

class ConsoleEvents {
public:
    virtual KeyDecision keyDown(const ConsoleKey& key) = 0;
    // A character about to be typed, which the handler may change.
    virtual void typedCharacter(QChar& character) = 0;
    // After the control acted on a key-down that it was handed.
    virtual void keyActed(Qt::Key key) = 0;
    virtual void keyUp(const ConsoleKey& key) = 0;
    virtual void mouseDown(Qt::MouseButton button) = 0;
    virtual void mouseMove() = 0;
    virtual void mouseUp() = 0;

protected:
    ~ConsoleEvents() = default;
};

} // namespace calcorella
