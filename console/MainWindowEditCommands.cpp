// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the "Edit" menu and the popup menu, and their enabling. They act only
// where the console lets the user write: the input behind the last prompt.

#include "console/ConsoleSelection.h"
#include "console/MainWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>

// The editing commands change nothing while the console is read-only or Enter is still down.
bool MainWindow::inputWritable() const {
    const calcorella::ConsoleGate& gate = console->gate();
    return !console->isReadOnly() && gate.allows(gate.inputStart(), gate.inputStart());
}

void MainWindow::enableEditItems(const EditMenuItems& items) {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    items.Paste->setEnabled(clipboard && clipboard->hasText());
    const bool selected = console->textCursor().hasSelection();
    items.Cut->setEnabled(selected);
    items.Copy->setEnabled(selected);
    items.Delete->setEnabled(selected);
}

// A shortcut of the "Edit" menu runs its item only when the menu's enabling allows it; the key
// is taken either way.
void MainWindow::menuShortcut(QAction* item) {
    Edit1Click();
    if (item->isEnabled()) item->trigger();
}

// The undo holds only the user's edits since the program last wrote, each of which passed the
// gate, so it changes nothing but the input.
void MainWindow::Undo() {
    if (inputWritable()) console->undoLevel().undo();
}

void MainWindow::Cut() {
    if (inputWritable()) console->cutSelection();
}

void MainWindow::Copy() {
    console->copy();
}

void MainWindow::Paste() {
    if (inputWritable()) console->paste();
}

void MainWindow::Delete() {
    if (inputWritable()) console->deleteSelection();
}

// Selects the input only, never the prompt or the history.
void MainWindow::SelectAll() {
    calcorella::setSelectionStart(*console, inputStart());
    calcorella::setSelectionLength(*console, static_cast<int>(inputText.size()));
}

void MainWindow::Edit1Click() {
    enableEditItems(mainMenu.Edit1);
}

void MainWindow::contextMenuAt(const QPoint& globalPos) {
    enableEditItems(popupMenu);
    popupMenu.Menu->popup(globalPos);
}

void MainWindow::Undo2Click() {
    Undo();
}
void MainWindow::Cut2Click() {
    Cut();
}
void MainWindow::Copy2Click() {
    Copy();
}
void MainWindow::Paste2Click() {
    Paste();
}
void MainWindow::Delete2Click() {
    Delete();
}
void MainWindow::SelectAll2Click() {
    SelectAll();
}
void MainWindow::Undo1Click() {
    Undo();
}
void MainWindow::Cut1Click() {
    Cut();
}
void MainWindow::Copy1Click() {
    Copy();
}
void MainWindow::Paste1Click() {
    Paste();
}
void MainWindow::Delete1Click() {
    Delete();
}
void MainWindow::SelectAll1Click() {
    SelectAll();
}
