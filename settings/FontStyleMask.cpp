// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FontStyleMask.h"

namespace calcorella {

namespace {

// Packs a font's four style flags into one integer and sets them again from it; a bold italic font
// gives 0x000F | 0x00F0 = 0x00FF.
constexpr int Bold = 0x000F;
constexpr int Italic = 0x00F0;
constexpr int Underline = 0x0F00;
constexpr int StrikeOut = 0xF000;

// Comparing with the whole nibble refuses a partly set one: 0x0007 & 0x000F is 0x0007, so not
// bold.
bool hasStyle(int mask, int style) {
    return (mask & style) == style;
}

} // namespace

int fontStyleMask(const QFont& font) {
    return (font.bold() ? Bold : 0) | (font.italic() ? Italic : 0) |
           (font.underline() ? Underline : 0) | (font.strikeOut() ? StrikeOut : 0);
}

void addFontStyles(QFont& font, int mask) {
    if (hasStyle(mask, Bold)) font.setBold(true);
    if (hasStyle(mask, Italic)) font.setItalic(true);
    if (hasStyle(mask, Underline)) font.setUnderline(true);
    if (hasStyle(mask, StrikeOut)) font.setStrikeOut(true);
}

} // namespace calcorella
