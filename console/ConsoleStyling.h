// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's look on its edit control: the palette's base and text colours and the font.

#include "settings/ConsoleLook.h"

class QPlainTextEdit;

namespace calcorella {

ConsoleLook consoleLook(const QPlainTextEdit& memo);
void setConsoleBackground(QPlainTextEdit& memo, const QColor& color);
void setConsoleTextColor(QPlainTextEdit& memo, const QColor& color);
void applyConsoleLook(QPlainTextEdit& memo, const ConsoleLook& look);

} // namespace calcorella
