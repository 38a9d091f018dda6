// SPDX-License-Identifier: GPL-3.0-or-later
// The console's mouse handlers: a click before the input makes the console read-only, a click
// in it editable again; the status bar follows a selection being dragged.

#include "console/MainWindow.h"

#include <QTextCursor>

void MainWindow::mouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton) mouseSelecting = true;
    updateStatusBar();
    followClick();
}

// A drag is followed as it goes, not only when the button comes up: a key pressed meanwhile
// would otherwise replace a selection reaching back into the history.
void MainWindow::mouseMove() {
    if (!mouseSelecting) return;
    updateStatusBar();
    followClick();
}

void MainWindow::mouseUp() {
    mouseSelecting = false;
    followClick();
}

void MainWindow::followClick() {
    if (console->textCursor().selectionStart() < inputStart()) {
        console->setConsoleReadOnly(true);
        caretOutsideInput = true;
    } else {
        console->setConsoleReadOnly(false);
    }
}
