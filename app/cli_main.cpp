// SPDX-License-Identifier: GPL-3.0-or-later
// calcorella-cli: the calculator on standard input and output.

#include "engine/MEC.h"
#include "format/LocaleSeparators.h"
#include "terminal/CliOptions.h"
#include "terminal/TerminalIo.h"
#include "terminal/TerminalSession.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string_view>
#include <unistd.h>

int main(int argc, char** argv) {
    using namespace calcorella;
    const std::size_t argCount = argc > 0 ? static_cast<std::size_t>(argc - 1) : 0;
    const CliParseResult parsed = ParseCliOptions(std::span<const char* const>(argv + 1, argCount));
    const std::string_view usage = CliUsage();
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "calcorella-cli: %s\n", parsed.error.c_str());
        std::fwrite(usage.data(), 1, usage.size(), stderr);
        return 2;
    }
    if (parsed.options.help) {
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return 0;
    }
    DisplaySettings settings = parsed.options.settings;
    ApplyLocaleSeparators(settings);
    const auto engine = std::make_unique<mec::Engine>();
    TerminalSession session(*engine, settings, isatty(STDIN_FILENO) == 1);
    return RunTerminalSession(session, STDIN_FILENO, STDOUT_FILENO) ? 0 : 1;
}
