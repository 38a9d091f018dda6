// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the console's own line editing and F7 recall; lines are read as they come.

#include "terminal/Interactive.h"
#include "terminal/TerminalIo.h"

namespace calcorella {

bool RunInteractive(mec::Engine& engine, const DisplaySettings& settings, const LineStyle& style) {
    TerminalSession session(engine, settings, true, style);
    return RunTerminalSession(session);
}

} // namespace calcorella
