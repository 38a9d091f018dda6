// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/AccessibilityBridgeQtPrivate.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace calcorella {

namespace {

// Both functions below look the bridge up through this one on each call, and cope with its
// absence: an event is dropped, a switch returns false. Null also comes back while there is no
// platform integration, as before the application object exists.
QPlatformAccessibility* bridge() {
    const QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    return platform ? platform->accessibility() : nullptr;
}

} // namespace

void passToAccessibilityBridge(QAccessibleEvent* event) {
    if (QPlatformAccessibility* platformBridge = bridge())
        platformBridge->notifyAccessibilityUpdate(event);
}

bool setAccessibilityBridgeActive(bool active) {
    QPlatformAccessibility* platformBridge = bridge();
    if (!platformBridge) return false;
    platformBridge->setActive(active);
    return true;
}

} // namespace calcorella
