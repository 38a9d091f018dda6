// SPDX-License-Identifier: GPL-3.0-or-later
// Enter and the recall of the previous input: the line goes to the session on the key-down, the
// next prompt is written on the key-up.

#include "console/ConsoleController.h"
#include "console/ConsoleEdit.h"
#include "console/ConsoleLines.h"
#include "console/ConsoleSelection.h"
#include "console/SpokenText.h"
#include "dialogs/Announcement.h"
#include "format/LineSession.h"
#include "format/Prompt.h"

#include <QAccessible>
#include <QStringList>
#include <string_view>

namespace calcorella {

namespace {

// The answer or the error report as a screen reader says it: without the separator line.
QString spokenLines(const LineResult& result) {
    QStringList lines;
    for (std::size_t i = 0; i + 1 < result.lines.size(); ++i)
        lines.append(QString::fromStdU16String(result.lines[i]));
    return spokenText(lines.join(u'\n'));
}

} // namespace

// Only the text ends with a line break, and only until the key-up writes the prompt there.
bool ConsoleController::promptPending() const {
    return endsWithLineBreak(*m_console->document());
}

// While Enter is still down, the last line is the separator line: the recall would replace it.
void ConsoleController::recallStep(Qt::Key key) {
    if (m_recallArmed && !promptPending() && (key == Qt::Key_Right || key == Qt::Key_Down)) {
        m_console->undoLevel().programWrite([this] {
            const int last = lastLine(*m_console->document()).blockNumber();
            replaceLine(*m_console, last, QStringView(Prompt).toString() + m_lastInput);
        });
    }
    m_recallArmed = false;
}

// Appends the answer below the input; false when the key-down ends here (an empty or too long
// input), true when the line was evaluated.
bool ConsoleController::enterKeyDown() {
    m_enterPending = true;
    m_lastInput = m_inputText;
    m_recallArmed = true;
    const QString input = m_inputText;
    const LineResult result =
        m_session.Enter(std::u16string_view(QStringView(input).utf16(), input.size()));
    m_console->undoLevel().programWrite([this, &result] {
        for (const std::u16string& line : result.lines)
            appendLine(*m_console, QString::fromStdU16String(line));
    });
    // Without a Qt that announces or a screen reader to hear it, the lines are not gathered.
    if (canAnnounce() && QAccessible::isActive())
        m_console->announceAfterEnter(spokenLines(result));
    if (result.kind == LineResult::Kind::Empty || result.kind == LineResult::Kind::TooLong)
        return false;
    m_enterPending = false;
    return true;
}

void ConsoleController::enterKeyUp() {
    const QTextDocument& document = *m_console->document();
    if (endsWithLineBreak(document)) {
        m_console->undoLevel().programWrite([this, &document] {
            replaceLine(*m_console, document.blockCount() - 1, QStringView(Prompt).toString());
        });
        // A key that went down while Enter was held (a fast typist's next key) may have moved
        // the caret or closed the console: the new prompt takes the caret, ready for input.
        setSelectionStart(*m_console, textLength(document));
        followCaretAfterMove();
    }
    m_enterPending = false;
}

} // namespace calcorella
