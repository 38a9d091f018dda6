// SPDX-License-Identifier: GPL-3.0-or-later
// main would get the arguments in the ANSI code page, which loses most characters beyond ASCII
// (2⁴ would read 24); wmain gets them in UTF-16, split by the runtime's usual rules. Splitting
// the command line through shell32 instead would load the window system's libraries into a
// console program.

#include "app/CliMain.h"
#include "format/Utf8.h"

#include <string_view>

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument = argv[i];
        arguments.push_back(
            calcorella::Utf16ToUtf8(std::u16string(argument.begin(), argument.end())));
    }
    return CliMain(arguments);
}
