// SPDX-License-Identifier: GPL-3.0-or-later
// The console's keys: which key-downs may act where, the Ctrl symbols, the typed digits, and the
// key-ups that follow the caret.

#include "console/ConsoleController.h"
#include "console/ConsoleEdit.h"
#include "console/ConsoleLines.h"
#include "console/ConsoleSelection.h"
#include "console/ConsoleStatusBar.h"
#include "console/KeySymbols.h"
#include "format/LineSession.h"
#include "format/Prompt.h"

#include <QTextCursor>

namespace calcorella {

namespace {

bool isNavigationKey(Qt::Key key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

// Keys that do nothing behind the prompt, or that the rules do in their place: Home goes to the
// input's start, not the line's; Page Up and Page Down stay; Shift+Delete without a selection
// would cut nothing.
bool swallowedInInput(const ConsoleKey& key, bool hasSelection) {
    switch (key.key) {
    case Qt::Key_Home:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    case Qt::Key_Delete: return key.modifiers.testFlag(Qt::ShiftModifier) && !hasSelection;
    default: return false;
    }
}

} // namespace

KeyDecision ConsoleController::keyDown(const ConsoleKey& key) {
    recallStep(key.key);
    if (key == Qt::Key_Backspace) {
        backspacePath();
    } else if (isNavigationKey(key.key)) {
        navigationPath();
    } else if (m_caretOutsideInput) {
        return outsidePath();
    } else {
        return generalPath(key);
    }
    return KeyDecision::Pass;
}

void ConsoleController::typedCharacter(QChar& character) {
    character = typedDigit(character, m_session.Settings().NumeralStyle);
}

// An arrow key's move is followed at once, not only when the key comes up: a key pressed while
// it is still held down would otherwise write where the caret went, into the prompt or the
// history.
void ConsoleController::keyActed(Qt::Key key) {
    if (isNavigationKey(key)) followCaretAfterMove();
}

void ConsoleController::keyUp(const ConsoleKey& key) {
    if (isNavigationKey(key.key)) followCaretAfterMove();
    if (key == Qt::Key_Return) enterKeyUp();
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
KeyDecision ConsoleController::outsidePath() {
    m_console->setConsoleReadOnly(true);
    setSelectionStart(*m_console, textLength(*m_console->document()));
    m_caretOutsideInput = false;
    return KeyDecision::Swallow;
}

KeyDecision ConsoleController::generalPath(const ConsoleKey& key) {
    m_console->setConsoleReadOnly(false);
    const bool swallowed = swallowedInInput(key, m_console->textCursor().hasSelection());
    if (key == Qt::Key_Home) setSelectionStart(*m_console, inputStart());
    if (key.modifiers.testFlag(Qt::ControlModifier)) ctrlStep(key);
    if (key == Qt::Key_Return && !enterKeyDown()) return KeyDecision::Pass;
    if (m_enterPending || promptPending()) m_console->setConsoleReadOnly(true);
    updateStatusBar();
    return swallowed ? KeyDecision::Swallow : KeyDecision::Pass;
}

// With Ctrl held a selection collapses to its start; a symbol key inserts its symbol there,
// unless Enter is still down.
void ConsoleController::ctrlStep(const ConsoleKey& key) {
    setSelectionLength(*m_console, 0);
    const QChar symbol = ctrlSymbol(key);
    if (symbol.isNull() || promptPending()) return;
    m_console->insertSymbol(QString(symbol));
}

} // namespace calcorella
