// SPDX-License-Identifier: GPL-3.0-or-later
// The console's mouse handlers: a click before the input makes the console read-only, a click
// in it editable again; the status bar follows a selection being dragged.

#include "console/MainUnit.h"

#include <QTextCursor>

void TMainForm::Memo1MouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton) MouseSelecting = true;
    UpdateStatusBar();
    followClick();
}

// A drag is followed as it goes, not only when the button comes up: a key pressed meanwhile
// would otherwise replace a selection reaching back into the history.
void TMainForm::Memo1MouseMove() {
    if (!MouseSelecting) return;
    UpdateStatusBar();
    followClick();
}

void TMainForm::Memo1MouseUp() {
    MouseSelecting = false;
    followClick();
}

void TMainForm::followClick() {
    if (Memo1->textCursor().selectionStart() < InputStart()) {
        Memo1->setConsoleReadOnly(true);
        CaretOutsideInput = true;
    } else {
        Memo1->setConsoleReadOnly(false);
    }
}
