// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's edit control. It hands every key, character and mouse event to its
// ConsoleEvents (the console controller) in the order the editing rules rely on. The read-only
// flag keeps keyboard navigation, the main menu's shortcuts pass the control by, and the context
// menu is the window's.
//
// Whatever the user changes, by key, input method, clipboard, menu command or accessibility
// client, first passes the console's gate, which keeps the history and the prompt as they are.

#include "console/ConsoleAccessible.h"
#include "console/ConsoleEvents.h"
#include "console/ConsoleGate.h"
#include "console/HeldTextEvents.h"
#include "console/OneLevelUndo.h"
#include "console/TextOrderLayout.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <functional>

namespace calcorella {

class ConsoleEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    // beep: the system's default beep for text cut short, or what a test counts in its place.
    ConsoleEdit(ConsoleEvents& events, std::function<void()> beep, QWidget* parent = nullptr);

    // Read-only refuses typing, deleting, cutting and pasting; the caret still moves and
    // selects by keyboard and mouse.
    void setConsoleReadOnly(bool readOnly);

    // Keys that belong to the main menu, also while their items are disabled.
    void setMenuShortcuts(QList<QKeySequence> keys);

    OneLevelUndo& undoLevel() { return m_undo; }
    const ConsoleGate& gate() const { return m_gate; }

    // The user's edits through the gate: false, and nothing changed, where it refuses them.
    // Replaces from..to with text as typed (one line, digits in the numeral style).
    bool editInput(int from, int to, const QString& text);
    bool cutSelection();
    bool deleteSelection();
    // The program's own insertion of a symbol at the caret, on the user's command.
    bool insertSymbol(const QString& symbol);

    // Lines for the screen reader to say once Enter's held text events are out: the answer or the
    // error report. Screen readers that take the one insertion for the user's typing say nothing
    // of it.
    void announceAfterEnter(const QString& lines);
    // Whether the console has had the focus and lost it: its description has been heard then.
    bool focusLeftOnce() const { return m_focusLeftOnce; }

Q_SIGNALS:
    // The user asked for the context menu here (global coordinates).
    void contextMenuRequested(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QKeyEvent controlKeyEvent(const QKeyEvent& event, Qt::Key key);
    bool keyMayEdit(Qt::Key key) const;
    void dropPreedit();
    void releaseHeldEvents();
    // Enter's key-up: handed on, and the text events held since its key-down let out.
    void settleEnterKeyUp(Qt::KeyboardModifiers modifiers);
    // text as the input takes it in place of replaced characters; typed text gets the typed
    // digits.
    QString admitted(const QString& text, int replaced, bool typed);

    std::function<void()> m_beep;
    ConsoleEvents& m_events;
    HeldTextEvents m_heldEvents{*this};
    QString m_enterAnnouncement;
    TextOrderDocument m_textOrder{*this}; // before anything watches the document
    OneLevelUndo m_undo;
    ConsoleGate m_gate;
    QList<QKeySequence> m_menuKeys;
    bool m_enterDown = false; // Enter's key-down came and its key-up has not
    bool m_focusLeftOnce = false;
};

} // namespace calcorella
