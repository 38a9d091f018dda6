// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The characters an input method's event changes, worked out as the text control applies the
// event, so that the console's gate judges what really changes and not what the event claims.

class QInputMethodEvent;
class QString;
class QTextCursor;

namespace calcorella {

struct TextRange {
    int from = 0;
    int to = 0; // excluded
};

// Whether the event changes text at all: a commit, a composition that differs from the one
// shown, or a replacement of any non-zero length (a negative one reaches to the left).
bool inputMethodEdits(const QInputMethodEvent& event, const QString& shownPreedit);

// The range of the document, as it is before the event, that the event replaces: the selection
// the control removes first, and the replacement counted from the caret left there. A position
// outside the document leaves the control's cursor where it was, as the control does.
TextRange inputMethodRange(const QTextCursor& cursor, const QInputMethodEvent& event,
                           const QString& shownPreedit);

} // namespace calcorella
