// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console as a list of lines. A final empty line after a trailing line break is not
// counted, so the last line is the last one with text (or the only one). Every operation here
// touches only the end of the document or one block, never the whole text, so its cost does
// not grow with the history.

#include <QString>
#include <QTextBlock>

class QPlainTextEdit;
class QTextDocument;

namespace calcorella {

// The last counted line; the empty first block when the console is empty.
QTextBlock lastLine(const QTextDocument& document);

// Characters in the whole text, one per line break.
int textLength(const QTextDocument& document);

bool endsWithLineBreak(const QTextDocument& document);

// Makes line the new last line; leaves the caret at the very end and scrolls to it.
void appendLine(QPlainTextEdit& console, const QString& line);

// Puts text in place of line index's text, the caret right after it; a missing line is left
// alone, while the final empty line after a trailing line break counts as present.
void replaceLine(QPlainTextEdit& console, int index, const QString& text);

} // namespace calcorella
