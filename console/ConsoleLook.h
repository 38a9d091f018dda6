// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's look: background colour, text colour and font.

#include <QColor>
#include <QFont>

class QPlainTextEdit;

namespace calcorella {

struct ConsoleLook {
    QColor background;
    QColor text;
    QFont font;
};

// A console font of this face and size; when the face is not installed the closest
// monospaced font takes its place, so that the console's columns stay aligned.
QFont consoleFont(const QString& face, int points);

ConsoleLook consoleLook(const QPlainTextEdit& memo);
void setConsoleBackground(QPlainTextEdit& memo, const QColor& color);
void setConsoleTextColor(QPlainTextEdit& memo, const QColor& color);
void applyConsoleLook(QPlainTextEdit& memo, const ConsoleLook& look);

} // namespace calcorella
