// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text that arrives in one piece (a paste, an input method's commit, an accessibility client's
// insertion) as the input line takes it.

#include <QString>
#include <QStringView>

namespace calcorella {

// Every line break a blank, a CR LF pair one blank: the text stays on the input line, and the
// old input line, prompt and all, cannot be pushed up into the history.
QString oneLine(QStringView text);

// At most room characters of text (none for a negative room), never half of a surrogate pair.
QString cutToRoom(const QString& text, int room);

} // namespace calcorella
