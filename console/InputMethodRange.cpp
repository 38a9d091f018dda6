// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/InputMethodRange.h"

#include <QInputMethodEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace calcorella {

namespace {

// The control removes the selection only for an event that brings input; a replacement of
// negative length alone does not count as such.
bool removesSelection(const QInputMethodEvent& event, const QString& shownPreedit) {
    return !event.commitString().isEmpty() || event.preeditString() != shownPreedit ||
           event.replacementLength() > 0;
}

// A cursor's move to a position outside the document is ignored.
int movedTo(int position, qint64 offset, int documentLength) {
    const qint64 target = position + offset;
    return target >= 0 && target < documentLength ? static_cast<int>(target) : position;
}

} // namespace

bool inputMethodEdits(const QInputMethodEvent& event, const QString& shownPreedit) {
    return removesSelection(event, shownPreedit) || event.replacementLength() != 0;
}

TextRange inputMethodRange(const QTextCursor& cursor, const QInputMethodEvent& event,
                           const QString& shownPreedit) {
    const int selectionStart = cursor.selectionStart();
    const int selected =
        removesSelection(event, shownPreedit) ? cursor.selectionEnd() - selectionStart : 0;
    // Positions in the document as it is once the selection is gone.
    const int length = cursor.document()->characterCount() - selected;
    const int caret = selected > 0 ? selectionStart : cursor.position();
    const int anchor = movedTo(caret, event.replacementStart(), length);
    const int end = movedTo(anchor, event.replacementLength(), length);
    const auto before = [selectionStart, selected](int position) {
        return position > selectionStart ? position + selected : position;
    };
    TextRange range{before(std::min(anchor, end)), before(std::max(anchor, end))};
    if (selected > 0) {
        range.from = std::min(range.from, selectionStart);
        range.to = std::max(range.to, selectionStart + selected);
    }
    return range;
}

} // namespace calcorella
