// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A move handed to the system with QWindow::startSystemMove, called off before it begins.

class QWindow;

namespace calcorella {

// Tells the window manager to drop a move it was asked for and has not begun: asked for after
// the button already came up, it would follow the pointer until the next click.
void cancelSystemMove(QWindow& window);

} // namespace calcorella
