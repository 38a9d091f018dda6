// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Words for the screen reader that no change of a control's text or value carries, such as the
// answer a command wrote. Qt hands them to the screen reader from 6.8 on; before that they go
// nowhere.

class QObject;
class QString;

namespace calcorella {

// Whether this Qt hands announcements on.
bool canAnnounce();

// Asks the screen reader to say message, on behalf of the control object.
void announce(QObject& object, const QString& message);

} // namespace calcorella
