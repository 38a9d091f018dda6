// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of calcorella-cli: display settings and colour as options, then the
// expressions of one-shot use. Arguments starting with "--" are options until a "--" of its own;
// every other argument, "-5" too, is an expression.

#include "format/DisplaySettings.h"
#include "terminal/LineStyle.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calcorella {

struct CliOptions {
    DisplaySettings settings; // the start-up settings unless an option changes them
    ColorChoice color = ColorChoice::Auto;
    bool help = false;
    bool version = false;
    std::vector<std::string> expressions; // each entered as a line, in order
};

struct CliParseResult {
    CliOptions options;
    std::string error; // empty when the command line is valid
};

// args without the program name; "--name value" and "--name=value" are both accepted.
CliParseResult ParseCliOptions(std::span<const char* const> args);

std::string_view CliUsage();

} // namespace calcorella
