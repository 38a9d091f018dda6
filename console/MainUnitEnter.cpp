// SPDX-License-Identifier: GPL-3.0-or-later
// Enter and the recall of the previous input: the line goes to the engine on the key-down, the
// next prompt is written on the key-up.

#include "console/ConsoleLines.h"
#include "console/MainUnit.h"
#include "console/VirtualKeys.h"
#include "format/LineTranscript.h"
#include "format/Prompt.h"

#include <string_view>

namespace vk = calcorella::vk;

// Only the text ends with a line break, and only until the key-up writes the prompt there.
bool TMainForm::promptPending() const {
    return calcorella::endsWithLineBreak(*Memo1->document());
}

// While Enter is still down, the last line is the separator line: the recall would replace it.
void TMainForm::recallStep(int key) {
    if (RecallArmed && !promptPending() && (key == vk::Right || key == vk::Down)) {
        Memo1->undoLevel().programWrite([this] {
            const int last = calcorella::lastLine(*Memo1->document()).blockNumber();
            calcorella::replaceLine(*Memo1, last,
                                    QStringView(calcorella::Prompt).toString() + LastInput);
        });
    }
    RecallArmed = false;
}

// Appends the answer below the input; false when the key-down ends here (an empty or too long
// input), true when the evaluation is complete.
bool TMainForm::enterKeyDown() {
    EnterPending = true;
    LastInput = InputText;
    RecallArmed = true;
    const QString input = InputText;
    const std::u16string_view text(QStringView(input).utf16(), input.size());
    const std::vector<std::u16string> lines = calcorella::LineTranscript(m_engine, text, Settings);
    Memo1->undoLevel().programWrite([this, &lines] {
        for (const std::u16string& line : lines)
            calcorella::appendLine(*Memo1, QString::fromStdU16String(line));
    });
    if (input.isEmpty() || text.size() > calcorella::MaxInputLength) return false;
    EnterPending = false;
    return true;
}

void TMainForm::enterKeyUp() {
    const QTextDocument& document = *Memo1->document();
    if (calcorella::endsWithLineBreak(document)) {
        Memo1->undoLevel().programWrite([this, &document] {
            calcorella::replaceLine(*Memo1, document.blockCount() - 1,
                                    QStringView(calcorella::Prompt).toString());
        });
    }
    EnterPending = false;
}
