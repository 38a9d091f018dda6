// SPDX-License-Identifier: GPL-3.0-or-later
// The "File" menu: clearing the console and leaving the program.

#include "console/MainWindow.h"

// Only the text goes: the engine's variables and "ans", the settings, the recall and the
// editing flags stay as they are.
void MainWindow::ClearScreen1Click() {
    writeStartLayout();
}

void MainWindow::Exit1Click() {
    close();
}
