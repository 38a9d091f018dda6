// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A move handed to the system with QWindow::startSystemMove, called off before it begins.

#include <QWindow>
#include <functional>

namespace calcorella {

// Tells the window manager to drop a move it was asked for and has not begun: asked for after
// the button already came up, it would follow the pointer until the next click.
void cancelSystemMove(QWindow& window);

// How a window hands a drag to the system's move loop (true where the system took it) and calls
// off a move that has not begun.
struct SystemMoveCalls {
    std::function<bool(QWindow&)> start = [](QWindow& window) { return window.startSystemMove(); };
    std::function<void(QWindow&)> cancel = cancelSystemMove;
};

} // namespace calcorella
