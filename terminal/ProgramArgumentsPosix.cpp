// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/ProgramArguments.h"

namespace calcorella {

// Copies the arguments after the program name; argc below 1 gives an empty list.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
    if (argc < 1) return {};
    return {argv + 1, argv + argc};
}

} // namespace calcorella
