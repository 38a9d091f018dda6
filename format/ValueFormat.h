// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Values to text in two stages: the float formatter writes a double in one of the four float
// formats, then ValueToDisplay puts in the infinity signs, the exponent sign and the digit script.

#include "format/DisplaySettings.h"

#include <string>
#include <string_view>

namespace calcorella {

inline constexpr int MaxFixedDecimals = 16;

// A format value without a name is "General"; precision is clamped to
// MinPrecision..MaxPrecision. Of the settings only DecimalSeparator and ThousandSeparator are read.
std::u16string FormatFloat(double v, FloatFormatKind format, int precision, int digits,
                           const DisplaySettings& separators);

// ExpSymbolKind::E writes 'E' as U+1D31, any other value as '#'; a numeral style without a
// name leaves the digits Latin.
std::u16string ValueToDisplay(std::u16string_view s, ExpSymbolKind expSymbol,
                              NumeralStyleKind numeralStyle);

// The text the console shows for v with these settings.
std::u16string DisplayValue(double v, const DisplaySettings& settings);

} // namespace calcorella
