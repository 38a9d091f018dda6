// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleSelection.h"

#include "console/ConsoleLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace calcorella {

void setSelectionStart(QPlainTextEdit& console, int offset) {
    QTextCursor cursor = console.textCursor();
    cursor.setPosition(offset);
    console.setTextCursor(cursor);
}

void setSelectionLength(QPlainTextEdit& console, int length) {
    QTextCursor cursor = console.textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    // The end is clamped because QTextCursor ignores a position outside the document, which would
    // leave the selection empty. With start 8, length 5 and a text length of 10, the selection
    // runs from 8 to 10.
    cursor.setPosition(qMin(start + length, textLength(*console.document())),
                       QTextCursor::KeepAnchor);
    console.setTextCursor(cursor);
    console.ensureCursorVisible();
}

} // namespace calcorella
