// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The X11 requests that Qt has no call for go straight to its xcb connection.

#include <string_view>
#include <xcb/xcb.h>

namespace calcorella {

// The application's connection on the xcb platform; nullptr on any other, such as offscreen,
// which answers for X11 too, without a connection.
xcb_connection_t* x11Connection();

// The atom called name, or XCB_ATOM_NONE; with onlyIfExists the server makes no new one.
xcb_atom_t x11Atom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists);

} // namespace calcorella
