// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Announcement.h"

#include <QAccessible>
#include <QString>

namespace calcorella {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Sends messages to screen readers through Qt's announcement event, available from Qt 6.8; built
// with an older Qt, canAnnounce returns false and announce silently does nothing.
bool canAnnounce() {
    return true;
}

void announce(QObject& object, const QString& message) {
    if (message.isEmpty()) return;
    QAccessibleAnnouncementEvent event(&object, message);
    QAccessible::updateAccessibility(&event);
}

#else

bool canAnnounce() {
    return false;
}

void announce(QObject&, const QString&) {}

#endif

} // namespace calcorella
