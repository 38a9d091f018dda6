// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the window's benchmarks: a console filled with a history, and its input emptied.

#include "console/ConsoleEdit.h"
#include "console/MainWindow.h"

#include <QCoreApplication>
#include <QTextCursor>

namespace windowbench {

using calcorella::MainWindow;

inline constexpr int ShortHistory = 10;
inline constexpr int LongHistory = 100'000;

// Lines of earlier exchanges above a fresh prompt, the caret behind it.
inline void fillHistory(MainWindow& form, int lines) {
    QString text;
    for (int i = 0; i < lines; ++i)
        text += i % 3 == 0 ? QStringLiteral("? %1+2\n").arg(i) : QStringLiteral("= %1\n").arg(i);
    form.console()->setPlainText(text + QStringLiteral("? "));
    form.console()->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
}

inline void clearInput(MainWindow& form) {
    QTextCursor cursor = form.console()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.setPosition(form.controller().inputStart(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    form.console()->setTextCursor(cursor);
}

} // namespace windowbench
