// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ScreenFit.h"

#include <algorithm>

namespace calcorella {

// Shrinks the size before placing the corner, so neither clamp range can be inverted: 900 wide at
// x 1500 on columns 0 to 1919 moves to 1020.
QRect fitFrame(const QRect& frame, const QRect& available) {
    const QSize size = frame.size().boundedTo(available.size());
    const QPoint last(available.right() + 1 - size.width(), available.bottom() + 1 - size.height());
    const QPoint corner(std::clamp(frame.x(), available.left(), last.x()),
                        std::clamp(frame.y(), available.top(), last.y()));
    return {corner, size};
}

} // namespace calcorella
