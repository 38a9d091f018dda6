// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/ValueFormat.h"

#include "format/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace calcorella {

namespace {

// Far beyond any double's decimal places; keeps the arithmetic on digit counts in range.
constexpr int MaxDecimals = 1000;

void AppendDigits(std::u16string& out, const DecimalDigits& d, int from, int to) {
    for (int i = from; i < to; ++i) out += static_cast<char16_t>(d.At(i));
}

// The integer digits, "0" when there are none; grouped by threes when a separator is given.
void AppendIntegerPart(std::u16string& out, const DecimalDigits& d, std::u16string_view group) {
    if (d.exponent <= 0) {
        out += u'0';
        return;
    }
    for (int i = 0; i < d.exponent; ++i) {
        if (i > 0 && (d.exponent - i) % 3 == 0) out += group;
        out += static_cast<char16_t>(d.At(i));
    }
}

// "E", the sign, and the exponent's digits, zero-padded to `width` when width is at most 4.
void AppendExponent(std::u16string& out, int exponent, bool plusSign, int width) {
    out += u'E';
    if (exponent < 0)
        out += u'-';
    else if (plusSign)
        out += u'+';
    char text[8];
    const auto end = std::to_chars(text, text + sizeof text, std::abs(exponent)).ptr;
    const int length = static_cast<int>(end - text);
    if (width <= 4) out.append(static_cast<std::size_t>(std::max(width - length, 0)), u'0');
    out.append(text, end);
}

std::u16string WriteGeneral(const DecimalDigits& expanded, bool negative, int precision, int digits,
                            const DisplaySettings& separators) {
    const DecimalDigits d = KeepDigits(expanded, precision);
    std::u16string out;
    if (negative) out += u'-';
    if (d.exponent >= -3 && d.exponent <= precision) {
        AppendIntegerPart(out, d, {});
        const int integerDigits = std::max(d.exponent, 0);
        if (d.count > integerDigits) {
            out += separators.DecimalSeparator;
            out.append(static_cast<std::size_t>(integerDigits - d.exponent), u'0');
            AppendDigits(out, d, integerDigits, d.count);
        }
        return out;
    }
    out += static_cast<char16_t>(d.At(0));
    if (d.count > 1) {
        out += separators.DecimalSeparator;
        AppendDigits(out, d, 1, d.count);
    }
    AppendExponent(out, d.exponent - 1, false, digits);
    return out;
}

std::u16string WriteExponent(const DecimalDigits& expanded, bool negative, int precision,
                             int digits, const DisplaySettings& separators) {
    const DecimalDigits d = KeepDigits(expanded, precision);
    std::u16string out;
    if (negative) out += u'-';
    out += static_cast<char16_t>(d.At(0));
    out += separators.DecimalSeparator;
    AppendDigits(out, d, 1, precision);
    // Zero has no first digit to place; its exponent is written as 0.
    AppendExponent(out, d.count > 0 ? d.exponent - 1 : 0, true, digits);
    return out;
}

// "Fixed" and, with grouping, "Number"; too large a value falls back to "General".
std::u16string WriteFixed(double v, const DecimalDigits& expanded, int precision, int digits,
                          const DisplaySettings& separators, bool grouped) {
    const int decimals = std::clamp(digits, 0, MaxDecimals);
    const DecimalDigits d = KeepDigits(expanded, std::min(precision, expanded.exponent + decimals));
    const bool negative = std::signbit(v);
    if (d.exponent > precision)
        return WriteGeneral(expanded, negative, precision, digits, separators);
    std::u16string out;
    // A value rounded away to nothing loses its sign; -0.0 itself keeps it.
    if (negative && (d.count > 0 || v == 0.0)) out += u'-';
    AppendIntegerPart(out, d, grouped ? separators.ThousandSeparator : std::u16string_view{});
    const int shown = std::min(decimals, MaxFixedDecimals);
    if (shown > 0) {
        out += separators.DecimalSeparator;
        AppendDigits(out, d, d.exponent, d.exponent + shown);
    }
    return out;
}

} // namespace

std::u16string FormatFloat(double v, FloatFormatKind format, int precision, int digits,
                           const DisplaySettings& separators) {
    if (std::isnan(v)) return u"NAN";
    if (std::isinf(v)) return v > 0 ? u"INF" : u"-INF";
    const int p = std::clamp(precision, MinPrecision, MaxPrecision);
    const DecimalDigits expanded = ExpandDigits(v);
    const bool negative = std::signbit(v);
    switch (format) {
    case FloatFormatKind::Exponent: return WriteExponent(expanded, negative, p, digits, separators);
    case FloatFormatKind::Fixed: return WriteFixed(v, expanded, p, digits, separators, false);
    case FloatFormatKind::Number: return WriteFixed(v, expanded, p, digits, separators, true);
    default: return WriteGeneral(expanded, negative, p, digits, separators);
    }
}

} // namespace calcorella
