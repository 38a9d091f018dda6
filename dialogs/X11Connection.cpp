// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/X11Connection.h"

#include <QGuiApplication>
#include <cstdlib>

namespace calcorella {

// Borrows Qt's own X connection after checking the platform name, and looks up atoms on it with a
// blocking round trip that yields XCB_ATOM_NONE when no reply comes.
xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != u"xcb") return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, onlyIfExists ? 1 : 0, static_cast<uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb hands over replies allocated with malloc; freeing a null one does nothing.
    std::free(reply);
    return found;
}

} // namespace calcorella
