// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's frame on its screen: as large as asked where that fits the screen's available area,
// shrunk to fit where it does not, and moved inside it.

#include <QRect>

namespace calcorella {

QRect fitFrame(const QRect& frame, const QRect& available);

} // namespace calcorella
