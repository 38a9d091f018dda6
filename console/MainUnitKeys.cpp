// SPDX-License-Identifier: GPL-3.0-or-later
// The console's key handlers: which key-downs may act where, the Ctrl symbols, the typed
// digits, and the key-ups that follow the caret.

#include "console/ConsoleLines.h"
#include "console/ConsoleSelection.h"
#include "console/KeySymbols.h"
#include "console/MainUnit.h"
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

void TMainForm::Memo1KeyDown(int& key, Qt::KeyboardModifiers shift) {
    recallStep(key);
    if (key == vk::Back) {
        backspacePath();
    } else if (isNavigationKey(key)) {
        navigationPath();
    } else if (CaretOutsideInput) {
        outsidePath(key);
    } else {
        generalPath(key, shift);
    }
}

void TMainForm::Memo1KeyPress(QChar& key) {
    key = calcorella::typedDigit(key, Settings.NumeralStyle);
}

// An arrow key's move is followed at once, not only when the key comes up: a key pressed while
// it is still held down would otherwise write where the caret went, into the prompt or the
// history.
void TMainForm::Memo1KeyActed(int key) {
    if (isNavigationKey(key)) followCaretAfterMove();
}

void TMainForm::Memo1KeyUp(int key, Qt::KeyboardModifiers) {
    if (isNavigationKey(key)) followCaretAfterMove();
    if (key == vk::Return) enterKeyUp();
    UpdateStatusBar();
}

// Whether the caret stands on the last line beyond minimumColumn, with the whole selection
// behind the prompt: a selection reaching back into the prompt or the history would let the
// next key replace them.
bool TMainForm::caretInInput(int minimumColumn) const {
    const QTextDocument& document = *Memo1->document();
    const QTextCursor cursor = Memo1->textCursor();
    const QTextBlock line = calcorella::lastLine(document);
    const int caret = cursor.selectionEnd();
    return document.findBlock(caret) == line && caret - line.position() > minimumColumn &&
           cursor.selectionStart() - line.position() >= calcorella::PromptLength;
}

void TMainForm::backspacePath() {
    Memo1->setConsoleReadOnly(!caretInInput(calcorella::PromptLength));
    updateCaretPanels();
}

void TMainForm::navigationPath() {
    followCaretAfterMove();
    updateCaretPanels();
}

void TMainForm::followCaretAfterMove() {
    const bool inside = caretInInput(calcorella::PromptLength - 1);
    CaretOutsideInput = !inside;
    Memo1->setConsoleReadOnly(!inside);
}

// The first key after the caret left the input only brings it back to the end.
void TMainForm::outsidePath(int& key) {
    Memo1->setConsoleReadOnly(true);
    calcorella::setSelectionStart(*Memo1, calcorella::textLength(*Memo1->document()));
    CaretOutsideInput = false;
    key = vk::None;
}

void TMainForm::generalPath(int& key, Qt::KeyboardModifiers shift) {
    Memo1->setConsoleReadOnly(false);
    if (key == vk::Delete && (shift & Qt::ShiftModifier) && !Memo1->textCursor().hasSelection())
        key = vk::None;
    if (key == vk::Home) {
        calcorella::setSelectionStart(*Memo1, InputStart());
        key = vk::None;
    }
    if (key == vk::Prior || key == vk::Next) key = vk::None;
    if (shift & Qt::ControlModifier) ctrlStep(key);
    if (key == vk::Return && !enterKeyDown()) return;
    if (EnterPending || promptPending()) Memo1->setConsoleReadOnly(true);
    UpdateStatusBar();
}

// With Ctrl held a selection collapses to its start; a symbol key inserts its symbol there,
// unless Enter is still down.
void TMainForm::ctrlStep(int key) {
    calcorella::setSelectionLength(*Memo1, 0);
    const QChar symbol = calcorella::ctrlSymbol(key);
    if (symbol.isNull() || promptPending()) return;
    Memo1->insertSymbol(QString(symbol));
}
