// SPDX-License-Identifier: GPL-3.0-or-later
// The "Insert" items of both menus: each puts its symbol before the selection.

#include "console/ConsoleSelection.h"
#include "console/MainWindow.h"
#include "engine/Characters.h"

namespace chars = mec::chars;

// Nothing happens while the console is read-only or Enter is still down. The insertion is the
// program's own writing: it cannot be undone and leaves nothing to undo.
void MainWindow::insertSymbol(const QString& symbol) {
    if (!inputWritable()) return;
    calcorella::setSelectionLength(*console, 0);
    console->insertSymbol(symbol);
}

void MainWindow::Degree1Click() {
    insertSymbol(QChar(chars::Degree));
}
void MainWindow::N12Click() {
    insertSymbol(QChar(chars::Degree));
}
void MainWindow::Base10Exponent1Click() {
    insertSymbol(QChar(chars::ExponentE));
}
void MainWindow::Pi1Click() {
    insertSymbol(QStringLiteral("\u03C0"));
}
void MainWindow::N11Click() {
    insertSymbol(QStringLiteral("\u03C0"));
}
void MainWindow::SqrRoot1Click() {
    insertSymbol(QStringLiteral("\u221A"));
}
void MainWindow::N10Click() {
    insertSymbol(QStringLiteral("\u221A"));
}
void MainWindow::N13Click() {
    insertSymbol(QChar(chars::SuperscriptDigits[2]));
}
void MainWindow::N14Click() {
    insertSymbol(QChar(chars::SuperscriptDigits[3]));
}
void MainWindow::N15Click() {
    insertSymbol(QString(QChar(chars::SuperscriptMinus)) + QChar(chars::SuperscriptDigits[1]));
}
