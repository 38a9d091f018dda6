// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a terminal session over file descriptors.

#include "terminal/TerminalSession.h"

namespace calcorella {

// Reads `input` to its end and writes the session's output to `output`. Output is written once
// per read, so a terminal sees every answer at once and a pipe gets few large writes.
// Returns false when reading or writing failed.
bool RunTerminalSession(TerminalSession& session, int input, int output);

} // namespace calcorella
