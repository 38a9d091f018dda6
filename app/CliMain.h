// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// calcorella-cli after its platform's entry point has turned the arguments after the program's
// name into UTF-8.

#include <string>
#include <vector>

int CliMain(const std::vector<std::string>& arguments);
