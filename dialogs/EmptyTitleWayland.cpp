// SPDX-License-Identifier: GPL-3.0-or-later
// Qt has no call for an empty toplevel title, so the request goes straight to the toplevel
// object that Qt's Wayland plugin made for the window.
#include "dialogs/EmptyTitleWayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

namespace calcorella {

namespace {

constexpr uint32_t XdgToplevelSetTitle = 2; // the request's number in xdg_toplevel

// The toplevel exists from the window's first exposure after each showing (not yet when it
// becomes visible); each new one gets the empty title once.
class EmptyToplevelTitle : public QObject {
public:
    explicit EmptyToplevelTitle(QWindow& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) sendOnce();
        return false;
    }

private:
    void sendOnce() {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        if (!native) return;
        auto* toplevel =
            static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", &m_window));
        auto* display =
            static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
        if (!toplevel || !display || toplevel == m_titled) return;
        wl_proxy_marshal(toplevel, XdgToplevelSetTitle, "");
        wl_display_flush(display);
        m_titled = toplevel;
    }

    QWindow& m_window;
    const wl_proxy* m_titled = nullptr;
};

} // namespace

void showNoWaylandTitle(QWindow& window) {
    new EmptyToplevelTitle(window);
}

} // namespace calcorella
