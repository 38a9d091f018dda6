// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleEdit.h"

#include "console/ConsoleAccessible.h"
#include "console/ConsoleLines.h"
#include "console/InputMethodRange.h"
#include "console/InsertedText.h"
#include "dialogs/Announcement.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace calcorella {

namespace {

// Ctrl and Alt combinations are commands and type no character; AltGr (Ctrl+Alt) does.
bool typesNoCharacter(Qt::KeyboardModifiers modifiers) {
    return bool(modifiers & Qt::ControlModifier) != bool(modifiers & Qt::AltModifier);
}

bool isTab(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

} // namespace

ConsoleEdit::ConsoleEdit(ConsoleEvents& events, std::function<void()> beep, QWidget* parent)
    : QPlainTextEdit(parent), m_beep(std::move(beep)), m_events(events), m_undo(*this),
      m_gate(*this) {
    setAccessibleName(tr("Calculator console"));
    setAccessibleDescription(tr("Type an expression after the prompt; Enter evaluates it and "
                                "writes the answer below; Up reads earlier lines."));
}

void ConsoleEdit::setConsoleReadOnly(bool readOnly) {
    if (readOnly == isReadOnly()) return;
    setReadOnly(readOnly);
    if (readOnly) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ConsoleEdit::setMenuShortcuts(QList<QKeySequence> keys) {
    m_menuKeys = std::move(keys);
}

bool ConsoleEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_menuKeys.contains(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

// What the control gets after the handlers: the character as they left it; Enter as a plain
// line break whatever the modifiers (no line separators inside a line); Backspace deleting one
// character, never a whole word, so that it cannot reach into the prompt.
QKeyEvent ConsoleEdit::controlKeyEvent(const QKeyEvent& event, Qt::Key key) {
    if (key == Qt::Key_Return)
        return QKeyEvent(event.type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                         event.isAutoRepeat(), event.count());
    if (key == Qt::Key_Backspace)
        return QKeyEvent(event.type(), Qt::Key_Backspace, Qt::NoModifier, QString(),
                         event.isAutoRepeat(), event.count());
    QString text = typesNoCharacter(event.modifiers()) ? QString() : event.text();
    for (QChar& c : text) m_events.typedCharacter(c);
    return QKeyEvent(event.type(), event.key(), event.modifiers(), text, event.isAutoRepeat(),
                     event.count());
}

// What a key may change: the selection, or the caret's place, and for Backspace the character
// before it; keys that delete forward stay on the caret's line. Enter's line break only opens
// the line for the next prompt.
bool ConsoleEdit::keyMayEdit(Qt::Key key) const {
    if (key == Qt::Key_Return) return m_gate.opensLine();
    const QTextCursor cursor = textCursor();
    const int back = key == Qt::Key_Backspace && !cursor.hasSelection() ? 1 : 0;
    return m_gate.allows(cursor.selectionStart() - back, cursor.selectionEnd());
}

// A key the gate refuses acts as in a read-only console: it still moves the caret and selects.
void ConsoleEdit::keyPressEvent(QKeyEvent* event) {
    const ConsoleKey key = consoleKeyOf(*event);
    if (key == Qt::Key_Return) {
        // A held Enter repeats its key-down, and the window system may or may not send a key-up
        // between repeats: each repeat is a whole Enter, its key-up settled first.
        if (m_enterDown) settleEnterKeyUp(event->modifiers());
        m_enterDown = true;
        m_heldEvents.hold();
    }
    const KeyDecision decision = m_events.keyDown(key);
    // The console has one level of undo and no redo key. It is the window's only control that
    // takes the focus, and Tab types no character into it.
    if (decision == KeyDecision::Swallow || event->matches(QKeySequence::Redo) || isTab(*event)) {
        event->accept();
        return;
    }
    QKeyEvent forwarded = controlKeyEvent(*event, key.key);
    const bool refused = !isReadOnly() && !keyMayEdit(key.key);
    if (refused) setConsoleReadOnly(true);
    QPlainTextEdit::keyPressEvent(&forwarded);
    if (refused) setConsoleReadOnly(false);
    m_events.keyActed(key.key);
    event->setAccepted(forwarded.isAccepted());
}

// A held key's repeats are key-downs: the key-ups marked as repeats are not handed on.
void ConsoleEdit::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    const ConsoleKey key = consoleKeyOf(*event);
    if (key == Qt::Key_Return)
        settleEnterKeyUp(event->modifiers());
    else
        m_events.keyUp(key);
}

// An Enter released while another window has the focus never comes back as a key-up: the
// console settles it as released now, so that the next prompt is written.
void ConsoleEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    m_focusLeftOnce = true;
    if (m_enterDown) settleEnterKeyUp(Qt::NoModifier);
}

void ConsoleEdit::settleEnterKeyUp(Qt::KeyboardModifiers modifiers) {
    m_enterDown = false;
    m_events.keyUp({Qt::Key_Return, modifiers});
    releaseHeldEvents();
}

void ConsoleEdit::announceAfterEnter(const QString& lines) {
    if (lines.isEmpty()) return;
    if (!m_enterAnnouncement.isEmpty()) m_enterAnnouncement += u'\n';
    m_enterAnnouncement += lines;
}

// The announcement follows the insertion, so that the screen reader says it after the echo.
void ConsoleEdit::releaseHeldEvents() {
    m_heldEvents.release();
    announce(*this, std::exchange(m_enterAnnouncement, QString()));
}

void ConsoleEdit::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    m_events.mouseDown(event->button());
}

void ConsoleEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    m_events.mouseDown(event->button());
}

void ConsoleEdit::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    m_events.mouseMove();
}

// The middle button's paste of the selection clipboard would write wherever it is released,
// the history included, so the console leaves it out.
void ConsoleEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) QPlainTextEdit::mouseReleaseEvent(event);
    m_events.mouseUp();
}

// The console has no zoom: the wheel with Ctrl scrolls as the wheel alone does. (The control
// would zoom its font while read-only, and the zoomed size would be stored at close.)
void ConsoleEdit::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(),
                      event->angleDelta(), event->buttons(),
                      event->modifiers() & ~Qt::ControlModifier, event->phase(), event->inverted(),
                      event->source());
    QPlainTextEdit::wheelEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void ConsoleEdit::contextMenuEvent(QContextMenuEvent* event) {
    Q_EMIT contextMenuRequested(event->globalPos());
}

// Pastes and drops replace the selection, or go in at the caret.
void ConsoleEdit::insertFromMimeData(const QMimeData* source) {
    const QTextCursor cursor = textCursor();
    if (!m_gate.allows(cursor.selectionStart(), cursor.selectionEnd())) return;
    QMimeData line;
    line.setText(admitted(source->text(), cursor.selectionEnd() - cursor.selectionStart(), false));
    QPlainTextEdit::insertFromMimeData(&line);
}

// Composition shown where nothing can be written would only be lost: it is taken away, and the
// input method starts again.
void ConsoleEdit::dropPreedit() {
    QTextLayout* layout = textCursor().block().layout();
    if (layout && !layout->preeditAreaText().isEmpty()) {
        layout->setPreeditArea(-1, QString());
        viewport()->update();
    }
    QGuiApplication::inputMethod()->reset();
}

// Committed text is typed text: one line, its digits in the numeral style, and only where the
// gate allows. Events that only move the caret or the selection pass as they are.
void ConsoleEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QTextLayout* layout = textCursor().block().layout();
    const QString shown = layout ? layout->preeditAreaText() : QString();
    if (!inputMethodEdits(*event, shown)) return QPlainTextEdit::inputMethodEvent(event);
    event->accept();
    const TextRange range = inputMethodRange(textCursor(), *event, shown);
    if (!m_gate.allows(range.from, range.to)) return dropPreedit();
    QInputMethodEvent typed(event->preeditString(), event->attributes());
    typed.setCommitString(admitted(event->commitString(), range.to - range.from, true),
                          event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&typed);
}

bool ConsoleEdit::editInput(int from, int to, const QString& text) {
    if (from > to) std::swap(from, to);
    if (!m_gate.allows(from, to)) return false;
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(admitted(text, to - from, true));
    return true;
}

bool ConsoleEdit::cutSelection() {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() || !m_gate.allows(cursor.selectionStart(), cursor.selectionEnd()))
        return false;
    cut();
    return true;
}

bool ConsoleEdit::deleteSelection() {
    QTextCursor cursor = textCursor();
    if (!m_gate.allows(cursor.selectionStart(), cursor.selectionEnd())) return false;
    cursor.removeSelectedText();
    setTextCursor(cursor);
    return true;
}

bool ConsoleEdit::insertSymbol(const QString& symbol) {
    const QTextCursor cursor = textCursor();
    if (!m_gate.allows(cursor.selectionStart(), cursor.selectionEnd())) return false;
    m_undo.programWrite([this, &symbol] { insertPlainText(symbol); });
    return true;
}

// The input may grow to the bound by one insertion and no further; what is cut off is signalled
// with a beep.
QString ConsoleEdit::admitted(const QString& text, int replaced, bool typed) {
    const int input = textLength(*document()) - m_gate.inputStart();
    const int room = std::max(MaxInsertedInput - (input - replaced), 0);
    QString line = oneLine(QStringView(text).left(2 * qsizetype(room) + 2));
    if (typed) {
        for (QChar& c : line) m_events.typedCharacter(c);
    }
    if (line.size() <= room) return line;
    m_beep();
    return cutToRoom(line, room);
}

} // namespace calcorella
