// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decimal text to double, independent of the C locale. The accepted form is
// [blanks][sign][digits][.digits][(e|E)[sign][digits]][blanks]; missing digits count as zero.

#include "engine/Engine.h"

#include <array>
#include <optional>
#include <string_view>

namespace mec {

// Fails on any other form and on values beyond the finite double range; values too small for a
// double become zero or a subnormal.
std::optional<double> DecimalToDouble(std::string_view text);

using NarrowBuffer = std::array<char, MaxInput>;

// Maps '#' to 'e', U+1D31 to 'E' and Arabic-Indic and Extended Arabic-Indic digits to ASCII digits.
// Characters without an ASCII form become '?', which no conversion accepts.
std::string_view NormalizeNumber(std::u16string_view text, NarrowBuffer& out);

// Maps superscript digits to digits, U+207B to '-' and U+0387 to '.'; others as NormalizeNumber.
std::string_view NormalizeSuperscript(std::u16string_view text, NarrowBuffer& out);

} // namespace mec
