// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On X11 the window manager shows _NET_WM_NAME, which Qt fills with the application's name when
// the title is empty; the legacy WM_NAME is empty already.

class QWindow;

namespace calcorella {

// Empties the window's _NET_WM_NAME; does nothing off the xcb platform.
void showNoX11Title(QWindow& window);

} // namespace calcorella
