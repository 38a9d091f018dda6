// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The digits of a double's magnitude as the float formatter sees them: at most 18 significant
// decimal digits, then cut to the digits a format keeps.

#include <array>

namespace calcorella {

// |v| = 0.d1 d2 ... dn x 10^exponent with d1 != 0; no digits and exponent 0 for zero.
// Trailing zeros are never stored.
struct DecimalDigits {
    static constexpr int MaxDigits = 18;
    std::array<char, MaxDigits> digits{};
    int count = 0;
    int exponent = 0;

    char At(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
};

// The magnitude of a finite v rounded to nearest at 18 significant digits.
DecimalDigits ExpandDigits(double v);

// Keeps the first `keep` digits, rounding up when the first dropped digit is 5 or more.
// keep <= 0 counts digits before d1; nothing may remain, which gives zero.
DecimalDigits KeepDigits(const DecimalDigits& expanded, int keep);

} // namespace calcorella
