// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/VisibleControls.h"

namespace calcorella {

namespace {

// Rewrites a line one UTF-16 unit at a time: IsControlToShow decides which units need a visible
// form, and ShowControls picks that form by range and copies the others unchanged.
constexpr char16_t ControlPictures = u'\u2400';
constexpr char16_t DeletePicture = u'\u2421';

bool IsBidiControl(char16_t c) {
    return (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
}

void AppendCodePoint(std::u16string& out, char16_t c) {
    constexpr std::u16string_view Hex = u"0123456789ABCDEF";
    out += u"<U+";
    // Takes four bits at a time from the top, so U+202E gives 2, 0, 2, E.
    for (int shift = 12; shift >= 0; shift -= 4) out += Hex[(c >> shift) & 0xF];
    out += u'>';
}

} // namespace

bool IsControlToShow(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || IsBidiControl(c);
}

std::u16string ShowControls(std::u16string_view line) {
    std::u16string out;
    out.reserve(line.size());
    for (const char16_t c : line) {
        if (!IsControlToShow(c)) {
            out += c;
        } else if (c < 0x20) {
            out += static_cast<char16_t>(ControlPictures + c);
        } else if (c == 0x7F) {
            out += DeletePicture;
        } else {
            // Only C1 and the bidirectional controls get this far.
            AppendCodePoint(out, c);
        }
    }
    return out;
}

} // namespace calcorella
