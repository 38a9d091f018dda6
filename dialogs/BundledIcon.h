// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace calcorella {

// An icon compiled into the program: :/icons/NAME.svg where the build draws SVG, otherwise the
// PNGs :/icons/NAME/SIZE.png, of which Qt picks the size nearest to the one drawn.
QIcon bundledIcon(const QString& name);

} // namespace calcorella
