// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's arguments after its name, as UTF-8 whatever the platform. Windows hands main its
// command line converted to the ANSI code page, which loses or replaces most characters beyond
// ASCII; the Windows file reads the UTF-16 command line instead.

#include <string>
#include <vector>

namespace calcorella {

std::vector<std::string> ProgramArguments(int argc, char** argv);

} // namespace calcorella
