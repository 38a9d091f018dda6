// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleSelection.h"

#include "console/ConsoleLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace calcorella {

void setSelectionStart(QPlainTextEdit& memo, int offset) {
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(offset);
    memo.setTextCursor(cursor);
}

void setSelectionLength(QPlainTextEdit& memo, int length) {
    QTextCursor cursor = memo.textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qMin(start + length, textLength(*memo.document())), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
}

} // namespace calcorella
