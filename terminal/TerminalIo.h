// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a terminal session over the standard streams.

#include "terminal/TerminalSession.h"

#include <span>
#include <string>

namespace calcorella {

// Reads standard input to its end and writes the session's output to standard output. Output is
// written once per read, so a terminal sees every answer at once and a pipe gets few large
// writes. Returns false when reading or writing failed.
bool RunTerminalSession(TerminalSession& session);

// Enters each expression as a line, as if piped in, and writes the output to standard output.
// An expression holding line breaks counts as that many lines. Returns false when writing failed.
bool RunExpressions(TerminalSession& session, std::span<const std::string> expressions);

// The line that comes with exit status 3, on standard error: which stream failed and why.
// Nothing when standard error is the one that failed.
void ReportStreamFailure();

} // namespace calcorella
