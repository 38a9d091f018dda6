// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' move loop ends by itself when it finds the button up: there is nothing to call off.
#include "dialogs/SystemMove.h"

namespace calcorella {

void cancelSystemMove(QWindow&) {}

} // namespace calcorella
