// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/Utf8.h"
#include "terminal/ProgramArguments.h"

#include <string_view>
#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>

namespace calcorella {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Without memory for the split command line, the narrow arguments are better than none.
    if (wide == nullptr)
        return argc < 1 ? std::vector<std::string>{}
                        : std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view argument = wide[i];
        arguments.push_back(Utf16ToUtf8(std::u16string(argument.begin(), argument.end())));
    }
    LocalFree(wide);
    return arguments;
}

} // namespace calcorella
