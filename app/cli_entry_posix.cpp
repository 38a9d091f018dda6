// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments are the bytes the caller passed: UTF-8 under a UTF-8 locale.

#include "app/CliMain.h"

int main(int argc, char** argv) {
    return CliMain(argc < 1 ? std::vector<std::string>{}
                            : std::vector<std::string>(argv + 1, argv + argc));
}
