// SPDX-License-Identifier: GPL-3.0-or-later
// The "Insert" items of both menus: each puts its symbol before the selection.

#include "console/ConsoleSelection.h"
#include "console/MainUnit.h"

// Nothing happens while the console is read-only or Enter is still down. The insertion is the
// program's own writing: it cannot be undone and leaves nothing to undo.
void TMainForm::InsertSymbol(const QString& symbol) {
    if (!inputWritable()) return;
    calcorella::setSelectionLength(*Memo1, 0);
    Memo1->insertSymbol(symbol);
}

void TMainForm::Degree1Click() {
    InsertSymbol(QStringLiteral("\u00B0"));
}
void TMainForm::N12Click() {
    InsertSymbol(QStringLiteral("\u00B0"));
}
void TMainForm::Base10Exponent1Click() {
    InsertSymbol(QStringLiteral("\u1D31"));
}
void TMainForm::Pi1Click() {
    InsertSymbol(QStringLiteral("\u03C0"));
}
void TMainForm::N11Click() {
    InsertSymbol(QStringLiteral("\u03C0"));
}
void TMainForm::SqrRoot1Click() {
    InsertSymbol(QStringLiteral("\u221A"));
}
void TMainForm::N10Click() {
    InsertSymbol(QStringLiteral("\u221A"));
}
void TMainForm::N13Click() {
    InsertSymbol(QStringLiteral("\u00B2"));
}
void TMainForm::N14Click() {
    InsertSymbol(QStringLiteral("\u00B3"));
}
void TMainForm::N15Click() {
    InsertSymbol(QStringLiteral("\u207B\u00B9"));
}
