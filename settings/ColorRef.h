// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours as the settings store keeps them: 0x00BBGGRR, red in the low byte. The high byte is
// not a colour and is ignored.

#include <QColor>

namespace calcorella {

inline QColor colorFromRef(qint32 ref) {
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

inline qint32 colorToRef(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace calcorella
