// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary doubles (raw bit patterns) through the float formatter and ValueToDisplay, with every
// format, precision and digits value in range and a few outside it.

#include "format/ValueFormat.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using calcorella::DisplaySettings;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// ValueToDisplay may change digits and 'E' and nothing else.
void checkDisplayKeepsText(const std::u16string& text) {
    if (text == u"INF" || text == u"-INF") return;
    for (int exp = 0; exp <= 1; ++exp) {
        for (int numerals = 0; numerals <= 2; ++numerals) {
            const std::u16string shown =
                calcorella::ValueToDisplay(text, static_cast<calcorella::ExpSymbolKind>(exp),
                                           static_cast<calcorella::NumeralStyleKind>(numerals));
            if (shown.size() != text.size()) std::abort();
            for (std::size_t i = 0; i < text.size(); ++i)
                if (!isDigit(text[i]) && text[i] != u'E' && shown[i] != text[i]) std::abort();
        }
    }
}

// The precision stops at 16 digits, so a read-back is within half a unit of the 16th digit
// (plus the 18-digit expansion's rounding), not always the same double.
void checkGeneralReadsBack(double v) {
    if (!std::isfinite(v)) return;
    const std::u16string text =
        calcorella::FormatFloat(v, calcorella::FloatFormatKind::General, 17, 22, {});
    std::string ascii;
    for (char16_t c : text) {
        if (c > 0x7F) std::abort();
        ascii += static_cast<char>(c);
    }
    double back = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), back);
    if (end != ascii.data() + ascii.size()) std::abort();
    if (ec == std::errc::result_out_of_range && std::fabs(v) > 1.797693134862e308) return;
    if (ec != std::errc()) std::abort();
    const double bound = 7e-16 * std::fabs(v) + std::numeric_limits<double>::denorm_min();
    if (std::fabs(back - v) > bound) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 11) return 0;
    double v;
    std::memcpy(&v, data, sizeof v);
    const int format = data[8] % 6;                           // 4 and 5 are out of range
    const int precision = static_cast<int>(data[9] % 22) - 2; // -2..19
    const int digits = static_cast<int>(data[10] % 30) - 3;   // -3..26

    DisplaySettings separators;
    if (size > 11 && (data[11] & 1)) {
        separators.DecimalSeparator = u",";
        separators.ThousandSeparator = u"\u00A0";
    }
    const std::u16string text = calcorella::FormatFloat(
        v, static_cast<calcorella::FloatFormatKind>(format), precision, digits, separators);
    if (text.empty()) std::abort();
    checkDisplayKeepsText(text);
    checkGeneralReadsBack(v);
    return 0;
}
