// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Accessibility.h"

#include "console/ConsoleAccessible.h"
#include "console/HeldTextEvents.h"
#include "console/StatusPanelAccessible.h"
#include "dialogs/AboutBoxAccessible.h"

#include <QAccessible>

namespace calcorella {

// Registers the accessible factories of three widget kinds and the text event hold.
void installAccessibility() {
    // The lambda runs only when this static is first initialised; its result just gives the static
    // a value.
    static const bool installed = [] {
        QAccessible::installFactory(consoleAccessible);
        QAccessible::installFactory(statusPanelAccessible);
        QAccessible::installFactory(aboutBoxAccessible);
        installTextEventHold();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace calcorella
