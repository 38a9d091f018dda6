// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's rules of use: what each key, click and drag may do where, Enter and the recall of
// the previous input, and the editing commands. Only the input behind the last prompt can change:
// the handlers switch the console's read-only flag according to where the caret is, and every
// edit, whatever its channel, passes the console's gate.

#include "console/ConsoleEvents.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace calcorella {

class ConsoleEdit;
class ConsoleStatusBar;
class LineSession;

class ConsoleController : private ConsoleEvents {
public:
    // Makes the console, a child of parent; beep is the console's beep.
    ConsoleController(LineSession& session, ConsoleStatusBar& statusBar, std::function<void()> beep,
                      QWidget* parent);
    ~ConsoleController();
    ConsoleController(const ConsoleController&) = delete;
    ConsoleController& operator=(const ConsoleController&) = delete;

    ConsoleEdit* console() const { return m_console.get(); }

    // The last line without its prompt, kept current on every change of the console's text.
    const QString& inputText() const { return m_inputText; }
    // The input of the last Enter, which the recall brings back.
    const QString& lastInput() const { return m_lastInput; }
    // Offset of the first input character.
    int inputStart() const;

    void updateStatusBar();

    // An empty first line and the prompt on the second, the caret after the prompt. Only the
    // text goes: the engine's variables, the settings, the recall and the flags stay.
    void clearScreen();

    // The editing commands; they change nothing while the console is read-only or Enter is
    // still down.
    bool inputWritable() const;
    void undo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();
    void insertSymbol(const QString& symbol);

private:
    KeyDecision keyDown(const ConsoleKey& key) override;
    void typedCharacter(QChar& character) override;
    void keyActed(Qt::Key key) override;
    void keyUp(const ConsoleKey& key) override;
    void mouseDown(Qt::MouseButton button) override;
    void mouseMove() override;
    void mouseUp() override;

    // The paths of a key-down and the steps of Enter.
    void recallStep(Qt::Key key);
    void backspacePath();
    void navigationPath();
    KeyDecision outsidePath();
    KeyDecision generalPath(const ConsoleKey& key);
    void ctrlStep(const ConsoleKey& key);
    bool enterKeyDown();
    void enterKeyUp();
    void followCaretAfterMove();
    void followClick();
    bool caretInInput(int minimumColumn) const;
    // Between an Enter's key-down and its key-up: the line Enter opened waits for its prompt,
    // and nothing the user does may write there or anywhere else.
    bool promptPending() const;

    LineSession& m_session;
    ConsoleStatusBar& m_statusBar;
    QString m_inputText;
    QString m_lastInput;
    bool m_recallArmed = false;
    bool m_enterPending = false;
    bool m_caretOutsideInput = false;
    bool m_mouseSelecting = false;
    // Last, so that it goes first: the console calls this controller for as long as it lives.
    // Deleting it takes it from its parent's children.
    std::unique_ptr<ConsoleEdit> m_console;
};

} // namespace calcorella
