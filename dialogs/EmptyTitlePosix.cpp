// SPDX-License-Identifier: GPL-3.0-or-later
// Outside Windows the window system decides: a Wayland compositor or an X11 window manager.
#include "dialogs/EmptyTitle.h"
#include "dialogs/EmptyTitleWayland.h"
#include "dialogs/EmptyTitleX11.h"

#include <QGuiApplication>

namespace calcorella {

void showNoTitle(QWindow& window) {
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        showNoWaylandTitle(window);
    } else {
        showNoX11Title(window);
    }
}

} // namespace calcorella
