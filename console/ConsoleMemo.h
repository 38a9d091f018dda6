// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's edit control. It hands every key, character and mouse event to the window's
// handlers in the order the console's editing rules rely on: key-down and character handlers
// before the control acts (they may swallow the key or change the character), key-up and mouse
// handlers after it. The read-only flag keeps keyboard navigation, the main menu's shortcuts
// pass the control by, and the context menu is the window's.

#include "console/OneLevelUndo.h"
#include "console/TextOrderLayout.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>

namespace calcorella {

class ConsoleEvents {
public:
    // key is a virtual-key code; setting it to 0 swallows the key.
    virtual void Memo1KeyDown(int& key, Qt::KeyboardModifiers shift) = 0;
    virtual void Memo1KeyPress(QChar& key) = 0;
    // After the control acted on a key-down that it was handed.
    virtual void Memo1KeyActed(int key) = 0;
    virtual void Memo1KeyUp(int key, Qt::KeyboardModifiers shift) = 0;
    virtual void Memo1MouseDown(Qt::MouseButton button) = 0;
    virtual void Memo1MouseMove() = 0;
    virtual void Memo1MouseUp() = 0;
    virtual void PopupMenu1Popup(const QPoint& globalPos) = 0;

protected:
    ~ConsoleEvents() = default;
};

} // namespace calcorella

class TConsoleMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TConsoleMemo(calcorella::ConsoleEvents& events, QWidget* parent = nullptr);

    // Read-only refuses typing, deleting, cutting and pasting; the caret still moves and
    // selects by keyboard and mouse.
    void setConsoleReadOnly(bool readOnly);

    // Keys that belong to the main menu, also while their items are disabled.
    void setMenuShortcuts(QList<QKeySequence> keys);

    calcorella::OneLevelUndo& undoLevel() { return m_undo; }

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

private:
    QKeyEvent controlKeyEvent(const QKeyEvent& event, int key);

    calcorella::ConsoleEvents& m_events;
    calcorella::TextOrderDocument m_textOrder{*this}; // before anything watches the document
    calcorella::OneLevelUndo m_undo;
    QList<QKeySequence> m_menuKeys;
};
