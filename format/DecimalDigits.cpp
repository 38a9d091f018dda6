// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace calcorella {

namespace {

// Gets a double's decimal digits by printing it in scientific form and picking the text apart,
// then shortens them by decimal rounding. Both steps drop trailing zeros at the end, and zero is
// left with no digits and exponent 0.
void DropTrailingZeros(DecimalDigits& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    if (d.count == 0) d.exponent = 0;
}

// Adds one unit in the last kept place; a carry out of the first digit gives "1" one place up.
void RoundUp(DecimalDigits& d) {
    for (int i = d.count - 1; i >= 0; --i) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    // Keeping 2 digits of 0.999 turns both nines to 0 and ends as 0.1 x 10^1. With no digits kept
    // the loop is skipped, so 0.7 also becomes 1.
    d.digits[0] = '1';
    d.count = 1;
    ++d.exponent;
}

} // namespace

DecimalDigits ExpandDigits(double v) {
    DecimalDigits d;
    const double magnitude = std::fabs(v);
    if (magnitude == 0.0) return d;
    // "d.ddddddddddddddddde±x": one digit, the point, 17 digits, then the exponent.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, magnitude,
                                   std::chars_format::scientific, DecimalDigits::MaxDigits - 1)
                         .ptr;
    d.digits[0] = text[0];
    for (int i = 1; i < DecimalDigits::MaxDigits; ++i) d.digits[i] = text[i + 1];
    d.count = DecimalDigits::MaxDigits;
    const char* exponentText = text + DecimalDigits::MaxDigits + 2;
    // from_chars accepts a minus sign but not a plus.
    if (*exponentText == '+') ++exponentText;
    int scientificExponent = 0;
    std::from_chars(exponentText, end, scientificExponent);
    // The point moves before the first digit: 1.25e+01 becomes 0.125 x 10^2.
    d.exponent = scientificExponent + 1;
    DropTrailingZeros(d);
    return d;
}

DecimalDigits KeepDigits(const DecimalDigits& expanded, int keep) {
    if (keep >= expanded.count) return expanded;
    DecimalDigits d = expanded;
    // The first dropped place is then a zero ahead of d1, so nothing rounds up.
    if (keep < 0) return DecimalDigits{};
    const bool up = expanded.digits[keep] >= '5';
    d.count = keep;
    if (up) RoundUp(d);
    DropTrailingZeros(d);
    return d;
}

} // namespace calcorella
