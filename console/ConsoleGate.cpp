// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleGate.h"

#include "console/ConsoleLines.h"
#include "format/Prompt.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace calcorella {

// The input is what follows the prompt on the last line; while the text ends with a line break,
// Enter has not yet written the next prompt and there is no input.
int ConsoleGate::inputStart() const {
    const QTextDocument& document = *m_console.document();
    if (endsWithLineBreak(document)) return -1;
    const QTextBlock last = document.lastBlock();
    if (!last.text().startsWith(QStringView(Prompt))) return -1;
    return last.position() + PromptLength;
}

bool ConsoleGate::allows(int from, int to) const {
    const int start = inputStart();
    return start >= 0 && from >= start && from <= to && to <= textLength(*m_console.document());
}

bool ConsoleGate::opensLine() const {
    const QTextCursor cursor = m_console.textCursor();
    return !cursor.hasSelection() && cursor.position() == textLength(*m_console.document()) &&
           !endsWithLineBreak(*m_console.document());
}

} // namespace calcorella
