// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal and thousands separators of the user's locale, in UTF-16: one source for the window
// and the terminal program, so both write the same lines.

#include "format/DisplaySettings.h"

namespace calcorella {

// Copies the user's numeric separators into settings: LC_NUMERIC of the environment on POSIX
// (which this call also sets for the process), the user's regional settings on Windows.
// Separators that cannot be read or converted leave '.' and no grouping.
void ApplyLocaleSeparators(DisplaySettings& settings);

} // namespace calcorella
