// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Characters.h"
#include "format/ValueFormat.h"

namespace calcorella {

namespace {

constexpr char16_t ExpSignFor(int expSymbol) {
    return expSymbol == 1 ? mec::chars::ExponentE : mec::chars::ExponentHash;
}

constexpr char16_t ZeroFor(int numeralStyle) {
    switch (numeralStyle) {
    case 1: return mec::chars::ExtendedArabicIndicZero;
    case 2: return mec::chars::ArabicIndicZero;
    default: return u'0';
    }
}

} // namespace

std::u16string ValueToDisplay(std::u16string_view s, int expSymbol, int numeralStyle) {
    if (s == u"INF") return u"+\u221E";
    if (s == u"-INF") return u"-\u221E";
    const char16_t expSign = ExpSignFor(expSymbol);
    const char16_t zero = ZeroFor(numeralStyle);
    std::u16string shown(s);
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
