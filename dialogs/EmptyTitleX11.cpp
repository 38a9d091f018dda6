// SPDX-License-Identifier: GPL-3.0-or-later
// On X11 the window manager shows _NET_WM_NAME, which Qt fills with the application's name
// when the title is empty; the legacy WM_NAME is empty already. Wayland has a file of its own.
#include "dialogs/EmptyTitle.h"
#include "dialogs/EmptyTitleWayland.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace calcorella {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

} // namespace

void showNoTitle(QWindow& window) {
    if (QGuiApplication::platformName().startsWith(u"wayland")) return showNoWaylandTitle(window);
    // The offscreen platform answers for X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != u"xcb" || !connection) return;
    const xcb_atom_t name = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), name, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}

} // namespace calcorella
