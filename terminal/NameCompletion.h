// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What Tab offers: the names the engine knows at this moment.

#include "engine/Engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace calcorella {

// The function names (each with its "(", as a call needs one), the named constants, "ans" and
// the user's variables that start with prefix, in UTF-8, sorted and without repeats. Letters
// match in either case, as the engine reads names.
std::vector<std::string> CompleteName(const mec::Engine& engine, std::string_view prefix);

} // namespace calcorella
