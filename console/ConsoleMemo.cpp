// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleMemo.h"

#include "console/VirtualKeys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

using calcorella::ConsoleEvents;
namespace vk = calcorella::vk;

namespace {

// Ctrl and Alt combinations are commands and type no character; AltGr (Ctrl+Alt) does.
bool typesNoCharacter(Qt::KeyboardModifiers modifiers) {
    return bool(modifiers & Qt::ControlModifier) != bool(modifiers & Qt::AltModifier);
}

// Line feed, vertical tab, form feed, carriage return, next line, line and paragraph
// separator, and the two frame marks with which the document would open a new block.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
    case u'\uFDD0':
    case u'\uFDD1': return true;
    default: return false;
    }
}

// Every line break a blank, a CR LF pair one blank.
QString oneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        line += isLineBreak(text[i]) ? QChar(u' ') : text[i];
    }
    return line;
}

bool isTab(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

} // namespace

TConsoleMemo::TConsoleMemo(ConsoleEvents& events, QWidget* parent)
    : QPlainTextEdit(parent), m_events(events), m_undo(*this) {}

void TConsoleMemo::setConsoleReadOnly(bool readOnly) {
    if (readOnly == isReadOnly()) return;
    setReadOnly(readOnly);
    if (readOnly) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TConsoleMemo::setMenuShortcuts(QList<QKeySequence> keys) {
    m_menuKeys = std::move(keys);
}

bool TConsoleMemo::event(QEvent* event) {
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
QKeyEvent TConsoleMemo::controlKeyEvent(const QKeyEvent& event, int key) {
    if (key == vk::Return)
        return QKeyEvent(event.type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                         event.isAutoRepeat(), event.count());
    if (key == vk::Back)
        return QKeyEvent(event.type(), Qt::Key_Backspace, Qt::NoModifier, QString(),
                         event.isAutoRepeat(), event.count());
    QString text = typesNoCharacter(event.modifiers()) ? QString() : event.text();
    for (QChar& c : text) m_events.Memo1KeyPress(c);
    return QKeyEvent(event.type(), event.key(), event.modifiers(), text, event.isAutoRepeat(),
                     event.count());
}

void TConsoleMemo::keyPressEvent(QKeyEvent* event) {
    int key = vk::fromKeyEvent(*event);
    m_events.Memo1KeyDown(key, event->modifiers());
    // The console has one level of undo and no redo key. It is the window's only control that
    // takes the focus, and Tab types no character into it.
    if (key == vk::None || event->matches(QKeySequence::Redo) || isTab(*event)) {
        event->accept();
        return;
    }
    QKeyEvent forwarded = controlKeyEvent(*event, key);
    QPlainTextEdit::keyPressEvent(&forwarded);
    m_events.Memo1KeyActed(key);
    event->setAccepted(forwarded.isAccepted());
}

// A held key repeats its key-down only; the key-up comes once, when it is released.
void TConsoleMemo::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    m_events.Memo1KeyUp(vk::fromKeyEvent(*event), event->modifiers());
}

void TConsoleMemo::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    m_events.Memo1MouseDown(event->button());
}

void TConsoleMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    m_events.Memo1MouseDown(event->button());
}

void TConsoleMemo::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    m_events.Memo1MouseMove();
}

// The middle button's paste of the selection clipboard would write wherever it is released,
// the history included, so the console leaves it out.
void TConsoleMemo::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) QPlainTextEdit::mouseReleaseEvent(event);
    m_events.Memo1MouseUp();
}

// The console has no zoom: the wheel with Ctrl scrolls as the wheel alone does. (The control
// would zoom its font while read-only, and the zoomed size would be stored at close.)
void TConsoleMemo::wheelEvent(QWheelEvent* event) {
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

void TConsoleMemo::contextMenuEvent(QContextMenuEvent* event) {
    m_events.PopupMenu1Popup(event->globalPos());
}

// A pasted text stays on the input line: its line breaks would move the input onto new lines
// and leave the old input line, prompt and all, in the history above.
void TConsoleMemo::insertFromMimeData(const QMimeData* source) {
    QMimeData line;
    line.setText(oneLine(source->text()));
    QPlainTextEdit::insertFromMimeData(&line);
}
