// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How values are shown: the float format with its precision and digits, the digit script,
// the exponent sign, and the separators of the user's locale. One value, passed down.

#include <cstdint>
#include <string>

namespace calcorella {

enum FloatFormatKind : std::uint8_t { General = 0, Exponent = 1, Fixed = 2, Number = 3 };

struct DisplaySettings {
    std::uint8_t FloatFormat = General;
    int FloatPrecision = 15;
    int FloatDigits = 22;
    int NumeralStyle = 0; // 0 Latin, 1 Extended Arabic-Indic, 2 Arabic-Indic
    int ExpSymbol = 1;    // 0 '#', 1 U+1D31
    std::u16string DecimalSeparator = u".";
    std::u16string ThousandSeparator; // empty: no grouping
};

} // namespace calcorella
