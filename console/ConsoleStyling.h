// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's look on its edit control: the palette's base and text colours and the font.

#include "settings/ConsoleLook.h"

class QPlainTextEdit;

namespace calcorella {

ConsoleLook consoleLook(const QPlainTextEdit& console);
void setConsoleBackground(QPlainTextEdit& console, const QColor& color);
void setConsoleTextColor(QPlainTextEdit& console, const QColor& color);
void applyConsoleLook(QPlainTextEdit& console, const ConsoleLook& look);

} // namespace calcorella
