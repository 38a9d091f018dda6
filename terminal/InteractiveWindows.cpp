// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the console's own line editing and F7 recall; lines are read as they come.

#include "terminal/Interactive.h"
#include "terminal/TerminalIo.h"

namespace calcorella {

bool RunInteractive(LineSession& lines, const LineStyle& style) {
    TerminalSession session(lines, true, style);
    return RunTerminalSession(session);
}

} // namespace calcorella
