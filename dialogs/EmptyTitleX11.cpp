// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/EmptyTitleX11.h"

#include "dialogs/X11Connection.h"

#include <QWindow>

namespace calcorella {

// Leaves the title as it was unless the connection and both atoms are available.
void showNoX11Title(QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const xcb_atom_t name = x11Atom(connection, "_NET_WM_NAME", false);
    const xcb_atom_t utf8 = x11Atom(connection, "UTF8_STRING", false);
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    // Zero elements of 8 bits leave the property present but empty.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), name, utf8, 8, 0, nullptr);
    // xcb buffers requests, so the flush sends this one now.
    xcb_flush(connection);
}

} // namespace calcorella
