// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the path, byte for byte, at which Help ▸ Syntax finds the help page named by the one
// argument, when run from wherever the test copied this program; exits 1 when it finds none.

#include "console/HelpFile.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) return 2;
    const auto file = calcorella::findHelpFile(QString::fromLocal8Bit(argv[1]));
    if (!file) return 1;
    std::cout << file->string();
    return 0;
}
