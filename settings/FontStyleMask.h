// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A font's style as the settings store keeps it: four nibbles, 0x000F bold, 0x00F0 italic,
// 0x0F00 underline, 0xF000 strike-out. A style counts only when its whole nibble is set.

#include <QFont>

namespace calcorella {

int fontStyleMask(const QFont& font);

// Adds every style whose nibble is 0xF; the font's other styles stay as they are.
void addFontStyles(QFont& font, int mask);

} // namespace calcorella
