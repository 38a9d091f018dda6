// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleAccessible.h"

#include "console/ConsoleEdit.h"
#include "console/ConsoleLines.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace calcorella {

// Makes the accessible interface of a ConsoleEdit and returns null for other class names. The
// interface stores no text or caret of its own: queries read the console's document or cursor, and
// changes of caret or selection set a modified cursor on the widget. Offsets are clamped before
// they position a cursor, while edits hand theirs to the console's editInput as they came.
QAccessibleInterface* consoleAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(ConsoleEdit::staticMetaObject.className())) return nullptr;
    auto* console = qobject_cast<ConsoleEdit*>(object);
    return console ? new ConsoleAccessible(console) : nullptr;
}

ConsoleAccessible::ConsoleAccessible(ConsoleEdit* console)
    : QAccessibleWidget(console, QAccessible::EditableText) {}

ConsoleEdit* ConsoleAccessible::console() const {
    // The cast holds because the constructor takes nothing but a ConsoleEdit.
    return static_cast<ConsoleEdit*>(widget());
}

// The upper bound is included, since the caret may stand behind the last character: with 10
// characters, -3 becomes 0 and 25 becomes 10.
int ConsoleAccessible::clamped(int offset) const {
    return std::clamp(offset, 0, characterCount());
}

void* ConsoleAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The result is a void pointer, so the cast to the exact base must come first: each base sits
    // at its own address within the object, and a plain this would point to the wrong one.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ConsoleAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    // Follows the console's current flag, so it can change between two queries, while editable
    // stays set.
    state.readOnly = console()->isReadOnly();
    return state;
}

// The description tells how the console works; screen readers say it whenever the focus comes
// to the console, which is once too often after every menu and dialog.
QString ConsoleAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return console()->toPlainText();
    if (type == QAccessible::Description && console()->focusLeftOnce()) return QString();
    return QAccessibleWidget::text(type);
}

void ConsoleAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = console()->textCursor();
    // There is at most one selection, with index 0; other indexes, or no selection, give the empty
    // range 0 to 0.
    const bool exists = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = exists ? cursor.selectionStart() : 0;
    *endOffset = exists ? cursor.selectionEnd() : 0;
}

int ConsoleAccessible::selectionCount() const {
    return console()->textCursor().hasSelection() ? 1 : 0;
}

void ConsoleAccessible::addSelection(int startOffset, int endOffset) {
    // Replaces the present selection, as a text cursor holds just one.
    setSelection(0, startOffset, endOffset);
}

void ConsoleAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    // textCursor() returns a copy, so nothing changes on screen until setTextCursor hands it back.
    // Clearing the selection leaves the caret where it was.
    QTextCursor cursor = console()->textCursor();
    cursor.clearSelection();
    console()->setTextCursor(cursor);
}

void ConsoleAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    QTextCursor cursor = console()->textCursor();
    // The first call puts anchor and caret at the start, the second moves the caret alone. The
    // caret thus ends at endOffset, even when that lies before startOffset.
    cursor.setPosition(clamped(startOffset));
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    console()->setTextCursor(cursor);
}

int ConsoleAccessible::cursorPosition() const {
    return console()->textCursor().position();
}

void ConsoleAccessible::setCursorPosition(int position) {
    QTextCursor cursor = console()->textCursor();
    cursor.setPosition(clamped(position));
    console()->setTextCursor(cursor);
}

QString ConsoleAccessible::text(int startOffset, int endOffset) const {
    // A cursor of its own on the document, so that reading moves neither the user's caret nor the
    // selection.
    QTextCursor cursor(console()->document());
    cursor.setPosition(clamped(startOffset));
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    // Qt gives the break between two blocks as U+2029; callers get a line feed, still one
    // character, so offsets keep matching.
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

int ConsoleAccessible::characterCount() const {
    return textLength(*console()->document());
}

QRect ConsoleAccessible::characterRect(int offset) const {
    QTextCursor cursor(console()->document());
    cursor.setPosition(clamped(offset));
    // This is the thin caret rectangle in viewport coordinates: it takes the width of the
    // character below, then moves to screen coordinates.
    QRect rect = console()->cursorRect(cursor);
    const QChar c = console()->document()->characterAt(cursor.position());
    rect.setWidth(QFontMetrics(console()->font()).horizontalAdvance(c));
    return QRect(console()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int ConsoleAccessible::offsetAtPoint(const QPoint& point) const {
    // Goes the opposite way to characterRect, from the screen to the viewport and then to the
    // nearest text position.
    return console()->cursorForPosition(console()->viewport()->mapFromGlobal(point)).position();
}

// The plain text edit scrolls by lines: the first line of the text shows at the top.
void ConsoleAccessible::scrollToSubstring(int startIndex, int) {
    const QTextBlock block = console()->document()->findBlock(clamped(startIndex));
    // The scroll bar limits the value to its range, so a line near the end may show below the top.
    console()->verticalScrollBar()->setValue(block.blockNumber());
}

// The console's text has one look throughout.
QString ConsoleAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void ConsoleAccessible::deleteText(int startOffset, int endOffset) {
    // An empty replacement deletes the range; insertText conversely replaces an empty range at its
    // offset.
    console()->editInput(startOffset, endOffset, QString());
}

void ConsoleAccessible::insertText(int offset, const QString& text) {
    console()->editInput(offset, offset, text);
}

void ConsoleAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    console()->editInput(startOffset, endOffset, text);
}

} // namespace calcorella
