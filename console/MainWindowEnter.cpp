// SPDX-License-Identifier: GPL-3.0-or-later
// Enter and the recall of the previous input: the line goes to the engine on the key-down, the
// next prompt is written on the key-up.

#include "console/ConsoleLines.h"
#include "console/MainWindow.h"
#include "console/VirtualKeys.h"
#include "format/LineTranscript.h"
#include "format/Prompt.h"

#include <string_view>

namespace vk = calcorella::vk;

// Only the text ends with a line break, and only until the key-up writes the prompt there.
bool MainWindow::promptPending() const {
    return calcorella::endsWithLineBreak(*console->document());
}

// While Enter is still down, the last line is the separator line: the recall would replace it.
void MainWindow::recallStep(int key) {
    if (recallArmed && !promptPending() && (key == vk::Right || key == vk::Down)) {
        console->undoLevel().programWrite([this] {
            const int last = calcorella::lastLine(*console->document()).blockNumber();
            calcorella::replaceLine(*console, last,
                                    QStringView(calcorella::Prompt).toString() + lastInput);
        });
    }
    recallArmed = false;
}

// Appends the answer below the input; false when the key-down ends here (an empty or too long
// input), true when the evaluation is complete.
bool MainWindow::enterKeyDown() {
    enterPending = true;
    lastInput = inputText;
    recallArmed = true;
    const QString input = inputText;
    const std::u16string_view text(QStringView(input).utf16(), input.size());
    const std::vector<std::u16string> lines = calcorella::LineTranscript(m_engine, text, display);
    console->undoLevel().programWrite([this, &lines] {
        for (const std::u16string& line : lines)
            calcorella::appendLine(*console, QString::fromStdU16String(line));
    });
    if (input.isEmpty() || text.size() > calcorella::MaxInputLength) return false;
    enterPending = false;
    return true;
}

void MainWindow::enterKeyUp() {
    const QTextDocument& document = *console->document();
    if (calcorella::endsWithLineBreak(document)) {
        console->undoLevel().programWrite([this, &document] {
            calcorella::replaceLine(*console, document.blockCount() - 1,
                                    QStringView(calcorella::Prompt).toString());
        });
    }
    enterPending = false;
}
