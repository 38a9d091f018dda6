// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace calcorella {

namespace {

// A block's length includes its paragraph separator, so 1 means no characters.
bool isEmptyBlock(const QTextBlock& block) {
    return block.length() == 1;
}

void placeCaret(QPlainTextEdit& console, const QTextCursor& cursor) {
    console.setTextCursor(cursor);
    console.ensureCursorVisible();
}

} // namespace

QTextBlock lastLine(const QTextDocument& document) {
    const QTextBlock last = document.lastBlock();
    // "a\n" has the blocks "a" and "", and gives "a"; "a\n\n" gives its empty middle block, as
    // only one block is stepped over.
    if (isEmptyBlock(last) && last.previous().isValid()) return last.previous();
    return last;
}

// The document counts one character more: the paragraph separator after its last block.
int textLength(const QTextDocument& document) {
    return document.characterCount() - 1;
}

bool endsWithLineBreak(const QTextDocument& document) {
    // The count keeps an empty document, which is one empty block, from passing as a line break.
    return document.blockCount() > 1 && isEmptyBlock(document.lastBlock());
}

void appendLine(QPlainTextEdit& console, const QString& line) {
    QTextCursor cursor(console.document());
    cursor.movePosition(QTextCursor::End);
    // The text keeps its ending: "a\n" plus "b" becomes "a\nb\n", while "a" becomes "a\nb".
    if (endsWithLineBreak(*console.document())) {
        cursor.insertText(line + u'\n');
    } else {
        cursor.insertText(u'\n' + line);
    }
    placeCaret(console, cursor);
}

void replaceLine(QPlainTextEdit& console, int index, const QString& text) {
    const QTextBlock block = console.document()->findBlockByNumber(index);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    // The selection stops before the block's separator, so insertText replaces the line's text and
    // the following line stays separate.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    placeCaret(console, cursor);
}

} // namespace calcorella
