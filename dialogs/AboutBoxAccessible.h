// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers see of the About box: a dialog, read out with its texts when it opens,
// and its maker's link as a link that can be pressed.

#include <QAccessible>

namespace calcorella {

// The accessibility factory of the About boxes and their links.
QAccessibleInterface* aboutBoxAccessible(const QString& className, QObject* object);

} // namespace calcorella
