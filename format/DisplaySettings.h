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

// The float formats in the order of the format dialog's list, which is also the number the
// terminal's --format option takes.
enum class FloatFormatKind : std::uint8_t { General = 0, Exponent = 1, Fixed = 2, Number = 3 };

// The digit script of shown values and typed digits; the settings file stores these numbers.
enum class NumeralStyleKind : int { Latin = 0, ExtendedArabicIndic = 1, ArabicIndic = 2 };

// The sign that stands for "times ten to the power"; the settings file stores these numbers.
enum class ExpSymbolKind : int { Hash = 0, E = 1 };

struct DisplaySettings {
    FloatFormatKind FloatFormat = FloatFormatKind::General;
    int FloatPrecision = DefaultPrecision;
    int FloatDigits = DefaultDigits;
    NumeralStyleKind NumeralStyle = NumeralStyleKind::Latin;
    ExpSymbolKind ExpSymbol = ExpSymbolKind::E;
    std::u16string DecimalSeparator = u".";
    std::u16string ThousandSeparator; // empty: no grouping
};

} // namespace calcorella
