// SPDX-License-Identifier: GPL-3.0-or-later
// The five numeric panels of the status bar: input length, selection start column, selection
// length, caret column and caret line. Always Latin digits.

#include "console/ConsoleLines.h"
#include "console/MainWindow.h"
#include "format/Prompt.h"

#include <QLabel>
#include <QTextCursor>

namespace {

void showNumber(QLabel* panel, QStringView label, int value) {
    panel->setText(label.toString() + QString::number(value));
}

} // namespace

void MainWindow::updateStatusBar() {
    const QTextDocument& document = *console->document();
    const QTextCursor cursor = console->textCursor();
    const int start = cursor.selectionStart();
    const int lastLineLength = calcorella::lastLine(document).length() - 1;
    showNumber(panels[0], u" L: ", lastLineLength - calcorella::PromptLength);
    showNumber(panels[1], u" C: ", start - document.findBlock(start).position() - 1);
    showNumber(panels[2], u" S: ", cursor.selectionEnd() - start);
    updateCaretPanels();
}

void MainWindow::updateCaretPanels() {
    const int caret = console->textCursor().selectionEnd();
    const QTextBlock line = console->document()->findBlock(caret);
    showNumber(panels[3], u" P: ", caret - line.position() - 1);
    showNumber(panels[4], u" Ln: ", line.blockNumber());
}
