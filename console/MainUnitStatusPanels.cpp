// SPDX-License-Identifier: GPL-3.0-or-later
// The five numeric panels of the status bar: input length, selection start column, selection
// length, caret column and caret line. Always Latin digits.

#include "console/ConsoleLines.h"
#include "console/MainUnit.h"
#include "format/Prompt.h"

#include <QLabel>
#include <QTextCursor>

namespace {

void showNumber(QLabel* panel, QStringView label, int value) {
    panel->setText(label.toString() + QString::number(value));
}

} // namespace

void TMainForm::UpdateStatusBar() {
    const QTextDocument& document = *Memo1->document();
    const QTextCursor cursor = Memo1->textCursor();
    const int start = cursor.selectionStart();
    const int lastLineLength = calcorella::lastLine(document).length() - 1;
    showNumber(Panels[0], u" L: ", lastLineLength - calcorella::PromptLength);
    showNumber(Panels[1], u" C: ", start - document.findBlock(start).position() - 1);
    showNumber(Panels[2], u" S: ", cursor.selectionEnd() - start);
    updateCaretPanels();
}

void TMainForm::updateCaretPanels() {
    const int caret = Memo1->textCursor().selectionEnd();
    const QTextBlock line = Memo1->document()->findBlock(caret);
    showNumber(Panels[3], u" P: ", caret - line.position() - 1);
    showNumber(Panels[4], u" Ln: ", line.blockNumber());
}
