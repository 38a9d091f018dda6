// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the menus. They act only where the console lets the user write: the
// input behind the last prompt.

#include "console/ConsoleController.h"
#include "console/ConsoleEdit.h"
#include "console/ConsoleSelection.h"

#include <QTextCursor>

namespace calcorella {

bool ConsoleController::inputWritable() const {
    const ConsoleGate& gate = m_console->gate();
    return !m_console->isReadOnly() && gate.allows(gate.inputStart(), gate.inputStart());
}

// The undo holds only the user's edits since the program last wrote, each of which passed the
// gate, so it changes nothing but the input.
void ConsoleController::undo() {
    if (inputWritable()) m_console->undoLevel().undo();
}

void ConsoleController::cut() {
    if (inputWritable()) m_console->cutSelection();
}

void ConsoleController::copy() {
    m_console->copy();
}

void ConsoleController::paste() {
    if (inputWritable()) m_console->paste();
}

void ConsoleController::deleteSelection() {
    if (inputWritable()) m_console->deleteSelection();
}

// Selects the input only, never the prompt or the history.
void ConsoleController::selectAll() {
    setSelectionStart(*m_console, inputStart());
    setSelectionLength(*m_console, static_cast<int>(m_inputText.size()));
}

// The symbol goes before the selection. The insertion is the program's own writing: it cannot be
// undone and leaves nothing to undo.
void ConsoleController::insertSymbol(const QString& symbol) {
    if (!inputWritable()) return;
    setSelectionLength(*m_console, 0);
    m_console->insertSymbol(symbol);
}

} // namespace calcorella
