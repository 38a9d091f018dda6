// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The platform's accessibility bridge (AT-SPI on Linux), which Qt keeps private: an update
// handler that filters events must hand on what it lets pass, and tests and benchmarks switch
// the bridge on as a screen reader's arrival would.

class QAccessibleEvent;

namespace calcorella {

// Sends the event to the platform's bridge, as Qt does when no update handler is installed.
void passToAccessibilityBridge(QAccessibleEvent* event);

// Switches the bridge on or off; false where the platform has no bridge.
bool setAccessibilityBridgeActive(bool active);

} // namespace calcorella
