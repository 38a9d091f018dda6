// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments arrive as the bytes the caller passed, UTF-8 in any sane locale.

#include "app/CliMain.h"

int main(int argc, char** argv) {
    return CliMain(argc < 1 ? std::vector<std::string>{}
                            : std::vector<std::string>(argv + 1, argv + argc));
}
