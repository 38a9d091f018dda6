// SPDX-License-Identifier: GPL-3.0-or-later
// The console's keys: which key-downs may act where, the Ctrl symbols, the typed digits, and the
// key-ups that follow the caret.

#include "console/ConsoleController.h"
#include "console/ConsoleEdit.h"
#include "console/ConsoleLines.h"
#include "console/ConsoleSelection.h"
#include "console/ConsoleStatusBar.h"
#include "console/KeySymbols.h"
#include "console/VirtualKeys.h"
#include "format/LineSession.h"
#include "format/Prompt.h"

#include <QTextCursor>

namespace calcorella {

namespace {

bool isNavigationKey(int key) {
    switch (key) {
    case vk::Shift:
    case vk::Control:
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down: return true;
    default: return false;
    }
}

} // namespace

void ConsoleController::keyDown(int& key, Qt::KeyboardModifiers modifiers) {
    recallStep(key);
    if (key == vk::Back) {
        backspacePath();
    } else if (isNavigationKey(key)) {
        navigationPath();
    } else if (m_caretOutsideInput) {
        outsidePath(key);
    } else {
        generalPath(key, modifiers);
    }
}

void ConsoleController::typedCharacter(QChar& character) {
    character = typedDigit(character, m_session.Settings().NumeralStyle);
}

// An arrow key's move is followed at once, not only when the key comes up: a key pressed while
// it is still held down would otherwise write where the caret went, into the prompt or the
// history.
void ConsoleController::keyActed(int key) {
    if (isNavigationKey(key)) followCaretAfterMove();
}

void ConsoleController::keyUp(int key, Qt::KeyboardModifiers) {
    if (isNavigationKey(key)) followCaretAfterMove();
    if (key == vk::Return) enterKeyUp();
    updateStatusBar();
}

// Whether the caret stands on the last line beyond minimumColumn, with the whole selection
// behind the prompt: a selection reaching back into the prompt or the history would let the
// next key replace them.
bool ConsoleController::caretInInput(int minimumColumn) const {
    const QTextDocument& document = *m_console->document();
    const QTextCursor cursor = m_console->textCursor();
    const QTextBlock line = lastLine(document);
    const int caret = cursor.selectionEnd();
    return document.findBlock(caret) == line && caret - line.position() > minimumColumn &&
           cursor.selectionStart() - line.position() >= PromptLength;
}

void ConsoleController::backspacePath() {
    m_console->setConsoleReadOnly(!caretInInput(PromptLength));
    m_statusBar.showCaret(*m_console);
}

void ConsoleController::navigationPath() {
    followCaretAfterMove();
    m_statusBar.showCaret(*m_console);
}

void ConsoleController::followCaretAfterMove() {
    const bool inside = caretInInput(PromptLength - 1);
    m_caretOutsideInput = !inside;
    m_console->setConsoleReadOnly(!inside);
}

// The first key after the caret left the input only brings it back to the end.
void ConsoleController::outsidePath(int& key) {
    m_console->setConsoleReadOnly(true);
    setSelectionStart(*m_console, textLength(*m_console->document()));
    m_caretOutsideInput = false;
    key = vk::None;
}

void ConsoleController::generalPath(int& key, Qt::KeyboardModifiers modifiers) {
    m_console->setConsoleReadOnly(false);
    if (key == vk::Delete && (modifiers & Qt::ShiftModifier) &&
        !m_console->textCursor().hasSelection())
        key = vk::None;
    if (key == vk::Home) {
        setSelectionStart(*m_console, inputStart());
        key = vk::None;
    }
    if (key == vk::Prior || key == vk::Next) key = vk::None;
    if (modifiers & Qt::ControlModifier) ctrlStep(key);
    if (key == vk::Return && !enterKeyDown()) return;
    if (m_enterPending || promptPending()) m_console->setConsoleReadOnly(true);
    updateStatusBar();
}

// With Ctrl held a selection collapses to its start; a symbol key inserts its symbol there,
// unless Enter is still down.
void ConsoleController::ctrlStep(int key) {
    setSelectionLength(*m_console, 0);
    const QChar symbol = ctrlSymbol(key);
    if (symbol.isNull() || promptPending()) return;
    m_console->insertSymbol(QString(symbol));
}

} // namespace calcorella
