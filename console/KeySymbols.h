// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the console's keys type beyond the layout's own characters: the symbols of the Ctrl
// combinations, and digits in the chosen numeral style.

#include "console/ConsoleKey.h"
#include "format/DisplaySettings.h"

#include <QChar>

namespace calcorella {

// The symbol Ctrl plus this key inserts, or a null QChar for a key without one.
QChar ctrlSymbol(const ConsoleKey& key);

// A typed Latin digit in the digit script of numeralStyle; any other character, or a style
// without a name, is returned unchanged.
QChar typedDigit(QChar typed, NumeralStyleKind numeralStyle);

} // namespace calcorella
