// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On Wayland the compositor shows the toplevel's title, which Qt sends as the application's
// name when the title is empty.

class QWindow;

namespace calcorella {

// Sends the compositor an empty title each time the window is shown: Qt makes the toplevel,
// and sends its title, only then.
void showNoWaylandTitle(QWindow& window);

} // namespace calcorella
