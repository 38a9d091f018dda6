// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The terminal program when a person types at a terminal (standard input and output both).
// Where GNU readline is there: line editing, recall of earlier lines (kept between runs), Tab
// completion of names, Ctrl+C clearing the line. Elsewhere the lines are read as they come.

#include "format/LineSession.h"
#include "terminal/LineStyle.h"

namespace calcorella {

// Runs until Ctrl+D on an empty line or the end of input. Returns false when reading or writing
// failed, or the session's lines could not be added to the history file (said on standard error).
bool RunInteractive(LineSession& lines, const LineStyle& style);

} // namespace calcorella
