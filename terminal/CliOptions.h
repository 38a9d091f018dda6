// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of calcorella-cli: display settings as options, nothing else.

#include "format/DisplaySettings.h"

#include <span>
#include <string>
#include <string_view>

namespace calcorella {

struct CliOptions {
    DisplaySettings settings; // the start-up settings unless an option changes them
    bool help = false;
};

struct CliParseResult {
    CliOptions options;
    std::string error; // empty when the command line is valid
};

// args without the program name; "--name value" and "--name=value" are both accepted.
CliParseResult ParseCliOptions(std::span<const char* const> args);

std::string_view CliUsage();

} // namespace calcorella
