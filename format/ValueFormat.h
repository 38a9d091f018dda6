// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Values to text in two stages: the float formatter writes a double in one of the four float
// formats, then ValueToDisplay puts in the infinity signs, the exponent sign and the digit script.

#include "format/DisplaySettings.h"

#include <string>
#include <string_view>

namespace calcorella {

inline constexpr int MaxFixedDecimals = 16;

// format is a FloatFormatKind (anything else is "General"); precision is clamped to
// MinPrecision..MaxPrecision. Of the settings only DecimalSeparator and ThousandSeparator are read.
std::u16string FormatFloat(double v, int format, int precision, int digits,
                           const DisplaySettings& separators);

// expSymbol 1 writes 'E' as U+1D31, anything else as '#'; numeralStyle 1 gives Extended
// Arabic-Indic digits, 2 Arabic-Indic digits, anything else leaves them Latin.
std::u16string ValueToDisplay(std::u16string_view s, int expSymbol, int numeralStyle);

// The text the console shows for v with these settings.
std::u16string DisplayValue(double v, const DisplaySettings& settings);

} // namespace calcorella
