// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How values are shown: the float format with its precision and digits, the digit script,
// the exponent sign, and the separators of the user's locale. One value, passed down.

#include <cstdint>
#include <string>

namespace calcorella {

// The number format's defaults and limits, shared by the formatter, the format dialog, the window
// and the terminal's options.
inline constexpr int DefaultPrecision = 15;
inline constexpr int DefaultDigits = 22;
inline constexpr int MaxDigits = 22;
// The formatter clamps the precision to MinPrecision..MaxPrecision significant digits.
inline constexpr int MinPrecision = 2;
inline constexpr int MaxPrecision = 16;
// The format dialog lists precisions only up to 15, the digits every double keeps exactly
// (DBL_DIG); a 16th digit may not read back as written. The terminal's option reaches
// MaxPrecision.
inline constexpr int MaxListedPrecision = 15;

enum FloatFormatKind : std::uint8_t { General = 0, Exponent = 1, Fixed = 2, Number = 3 };

struct DisplaySettings {
    std::uint8_t FloatFormat = General;
    int FloatPrecision = DefaultPrecision;
    int FloatDigits = DefaultDigits;
    int NumeralStyle = 0; // 0 Latin, 1 Extended Arabic-Indic, 2 Arabic-Indic
    int ExpSymbol = 1;    // 0 '#', 1 U+1D31
    std::u16string DecimalSeparator = u".";
    std::u16string ThousandSeparator; // empty: no grouping
};

} // namespace calcorella
