// SPDX-License-Identifier: GPL-3.0-or-later
// On X11 a move is asked for with the _NET_WM_MOVERESIZE message to the root window, and called
// off with the same message's cancel action. Wayland has no such request: the compositor checks
// the button itself.
#include "dialogs/SystemMove.h"
#include "dialogs/X11Connection.h"

#include <QWindow>

namespace calcorella {

namespace {

constexpr uint32_t MoveResizeCancel = 11;
constexpr uint32_t SourceApplication = 1;

} // namespace

void cancelSystemMove(QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const xcb_atom_t moveResize = x11Atom(connection, "_NET_WM_MOVERESIZE", true);
    if (moveResize == XCB_ATOM_NONE) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = moveResize;
    message.data.data32[2] = MoveResizeCancel;
    message.data.data32[4] = SourceApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace calcorella
