// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers hear of the status bar's panels: what each number is (the panel's
// accessible name), then the number (" L: 3" is read "Input length: 3"). The name is read on
// demand: a panel with an accessible name raises no event when its number changes, so typing
// does not send the screen reader three events per key that it has no use for then.

#include <QAccessible>

namespace calcorella {

// The accessibility factory of the status bar's panels.
QAccessibleInterface* statusPanelAccessible(const QString& className, QObject* object);

} // namespace calcorella
