// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the "Edit" menu and the popup menu, and their enabling. They act only
// where the console lets the user write: the input behind the last prompt.

#include "console/ConsoleSelection.h"
#include "console/MainUnit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>

// The editing commands change nothing while the console is read-only or Enter is still down.
bool TMainForm::inputWritable() const {
    const calcorella::ConsoleGate& gate = Memo1->gate();
    return !Memo1->isReadOnly() && gate.allows(gate.inputStart(), gate.inputStart());
}

void TMainForm::EditEnabling(const TEditMenuItems& items) {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    items.Paste->setEnabled(clipboard && clipboard->hasText());
    const bool selected = Memo1->textCursor().hasSelection();
    items.Cut->setEnabled(selected);
    items.Copy->setEnabled(selected);
    items.Delete->setEnabled(selected);
}

// A shortcut of the "Edit" menu runs its item only when the menu's enabling allows it; the key
// is taken either way.
void TMainForm::menuShortcut(QAction* item) {
    Edit1Click();
    if (item->isEnabled()) item->trigger();
}

// The undo holds only the user's edits since the program last wrote, each of which passed the
// gate, so it changes nothing but the input.
void TMainForm::Undo() {
    if (inputWritable()) Memo1->undoLevel().undo();
}

void TMainForm::Cut() {
    if (inputWritable()) Memo1->cutSelection();
}

void TMainForm::Copy() {
    Memo1->copy();
}

void TMainForm::Paste() {
    if (inputWritable()) Memo1->paste();
}

void TMainForm::Delete() {
    if (inputWritable()) Memo1->deleteSelection();
}

// Selects the input only, never the prompt or the history.
void TMainForm::SelectAll() {
    calcorella::setSelectionStart(*Memo1, InputStart());
    calcorella::setSelectionLength(*Memo1, static_cast<int>(InputText.size()));
}

void TMainForm::Edit1Click() {
    EditEnabling(MainMenu1.Edit1);
}

void TMainForm::PopupMenu1Popup(const QPoint& globalPos) {
    EditEnabling(PopupMenu1);
    PopupMenu1.Menu->popup(globalPos);
}

void TMainForm::Undo2Click() {
    Undo();
}
void TMainForm::Cut2Click() {
    Cut();
}
void TMainForm::Copy2Click() {
    Copy();
}
void TMainForm::Paste2Click() {
    Paste();
}
void TMainForm::Delete2Click() {
    Delete();
}
void TMainForm::SelectAll2Click() {
    SelectAll();
}
void TMainForm::Undo1Click() {
    Undo();
}
void TMainForm::Cut1Click() {
    Cut();
}
void TMainForm::Copy1Click() {
    Copy();
}
void TMainForm::Paste1Click() {
    Paste();
}
void TMainForm::Delete1Click() {
    Delete();
}
void TMainForm::SelectAll1Click() {
    SelectAll();
}
