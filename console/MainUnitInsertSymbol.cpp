// SPDX-License-Identifier: GPL-3.0-or-later
// The "Insert" items of both menus: each puts its symbol before the selection.

#include "console/ConsoleSelection.h"
#include "console/MainUnit.h"
#include "engine/Characters.h"

namespace chars = mec::chars;

// Nothing happens while the console is read-only or Enter is still down. The insertion is the
// program's own writing: it cannot be undone and leaves nothing to undo.
void TMainForm::InsertSymbol(const QString& symbol) {
    if (!inputWritable()) return;
    calcorella::setSelectionLength(*Memo1, 0);
    Memo1->insertSymbol(symbol);
}

void TMainForm::Degree1Click() {
    InsertSymbol(QChar(chars::Degree));
}
void TMainForm::N12Click() {
    InsertSymbol(QChar(chars::Degree));
}
void TMainForm::Base10Exponent1Click() {
    InsertSymbol(QChar(chars::ExponentE));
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
    InsertSymbol(QChar(chars::SuperscriptDigits[2]));
}
void TMainForm::N14Click() {
    InsertSymbol(QChar(chars::SuperscriptDigits[3]));
}
void TMainForm::N15Click() {
    InsertSymbol(QString(QChar(chars::SuperscriptMinus)) + QChar(chars::SuperscriptDigits[1]));
}
