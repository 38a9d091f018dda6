// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The platforms show the application's name in the title bar of a window whose title is empty.

class QWindow;

namespace calcorella {

// Empties the title that the window manager shows for a created window; Qt sets it again only
// when the window's title changes.
void showNoTitle(QWindow& window);

} // namespace calcorella
