// SPDX-License-Identifier: GPL-3.0-or-later
// The "File" menu: clearing the console and leaving the program.

#include "console/MainUnit.h"

// Only the text goes: the engine's variables and "ans", the settings, the recall and the
// editing flags stay as they are.
void TMainForm::ClearScreen1Click() {
    writeStartLayout();
}

void TMainForm::Exit1Click() {
    close();
}
