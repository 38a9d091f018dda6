// SPDX-License-Identifier: GPL-3.0-or-later
// The console's key handlers: which key-downs may act where, the Ctrl symbols, the typed
// digits, and the key-ups that follow the caret.

#include "console/ConsoleLines.h"
#include "console/ConsoleSelection.h"
#include "console/KeySymbols.h"
#include "console/MainWindow.h"
#include "console/VirtualKeys.h"
#include "format/Prompt.h"

#include <QTextCursor>

namespace vk = calcorella::vk;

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

void MainWindow::keyDown(int& key, Qt::KeyboardModifiers shift) {
    recallStep(key);
    if (key == vk::Back) {
        backspacePath();
    } else if (isNavigationKey(key)) {
        navigationPath();
    } else if (caretOutsideInput) {
        outsidePath(key);
    } else {
        generalPath(key, shift);
    }
}

void MainWindow::typedCharacter(QChar& key) {
    key = calcorella::typedDigit(key, display.NumeralStyle);
}

// An arrow key's move is followed at once, not only when the key comes up: a key pressed while
// it is still held down would otherwise write where the caret went, into the prompt or the
// history.
void MainWindow::keyActed(int key) {
    if (isNavigationKey(key)) followCaretAfterMove();
}

void MainWindow::keyUp(int key, Qt::KeyboardModifiers) {
    if (isNavigationKey(key)) followCaretAfterMove();
    if (key == vk::Return) enterKeyUp();
    updateStatusBar();
}

// Whether the caret stands on the last line beyond minimumColumn, with the whole selection
// behind the prompt: a selection reaching back into the prompt or the history would let the
// next key replace them.
bool MainWindow::caretInInput(int minimumColumn) const {
    const QTextDocument& document = *console->document();
    const QTextCursor cursor = console->textCursor();
    const QTextBlock line = calcorella::lastLine(document);
    const int caret = cursor.selectionEnd();
    return document.findBlock(caret) == line && caret - line.position() > minimumColumn &&
           cursor.selectionStart() - line.position() >= calcorella::PromptLength;
}

void MainWindow::backspacePath() {
    console->setConsoleReadOnly(!caretInInput(calcorella::PromptLength));
    updateCaretPanels();
}

void MainWindow::navigationPath() {
    followCaretAfterMove();
    updateCaretPanels();
}

void MainWindow::followCaretAfterMove() {
    const bool inside = caretInInput(calcorella::PromptLength - 1);
    caretOutsideInput = !inside;
    console->setConsoleReadOnly(!inside);
}

// The first key after the caret left the input only brings it back to the end.
void MainWindow::outsidePath(int& key) {
    console->setConsoleReadOnly(true);
    calcorella::setSelectionStart(*console, calcorella::textLength(*console->document()));
    caretOutsideInput = false;
    key = vk::None;
}

void MainWindow::generalPath(int& key, Qt::KeyboardModifiers shift) {
    console->setConsoleReadOnly(false);
    if (key == vk::Delete && (shift & Qt::ShiftModifier) && !console->textCursor().hasSelection())
        key = vk::None;
    if (key == vk::Home) {
        calcorella::setSelectionStart(*console, inputStart());
        key = vk::None;
    }
    if (key == vk::Prior || key == vk::Next) key = vk::None;
    if (shift & Qt::ControlModifier) ctrlStep(key);
    if (key == vk::Return && !enterKeyDown()) return;
    if (enterPending || promptPending()) console->setConsoleReadOnly(true);
    updateStatusBar();
}

// With Ctrl held a selection collapses to its start; a symbol key inserts its symbol there,
// unless Enter is still down.
void MainWindow::ctrlStep(int key) {
    calcorella::setSelectionLength(*console, 0);
    const QChar symbol = calcorella::ctrlSymbol(key);
    if (symbol.isNull() || promptPending()) return;
    console->insertSymbol(QString(symbol));
}
