// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Characters.h"
#include "format/ValueFormat.h"

namespace calcorella {

namespace {

// Turns the float formatter's plain text into what the user sees. DisplayValue formats the number
// with the settings and hands the text to ValueToDisplay, which swaps the exponent sign and the
// digits for the chosen symbols.
constexpr char16_t ExpSignFor(ExpSymbolKind expSymbol) {
    return expSymbol == ExpSymbolKind::E ? mec::chars::ExponentE : mec::chars::ExponentHash;
}

constexpr char16_t ZeroFor(NumeralStyleKind numeralStyle) {
    switch (numeralStyle) {
    case NumeralStyleKind::ExtendedArabicIndic: return mec::chars::ExtendedArabicIndicZero;
    case NumeralStyleKind::ArabicIndic: return mec::chars::ArabicIndicZero;
    default: return u'0';
    }
}

} // namespace

std::u16string ValueToDisplay(std::u16string_view s, ExpSymbolKind expSymbol,
                              NumeralStyleKind numeralStyle) {
    // Infinities are matched as whole strings and returned at once, so the exponent and numeral
    // choices don't affect them.
    if (s == u"INF") return u"+\u221E";
    if (s == u"-INF") return u"-\u221E";
    const char16_t expSign = ExpSignFor(expSymbol);
    const char16_t zero = ZeroFor(numeralStyle);
    std::u16string shown(s);
    // Characters are replaced one for one, so the length stays the same; signs, separators and
    // "NAN" pass through unchanged.
    for (char16_t& c : shown) {
        if (c == u'E')
            c = expSign;
        else if (c >= u'0' && c <= u'9')
            c = static_cast<char16_t>(zero + (c - u'0'));
    }
    return shown;
}

std::u16string DisplayValue(double v, const DisplaySettings& settings) {
    return ValueToDisplay(FormatFloat(v, settings.FloatFormat, settings.FloatPrecision,
                                      settings.FloatDigits, settings),
                          settings.ExpSymbol, settings.NumeralStyle);
}

} // namespace calcorella
