// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/HelpFile.h"

#include <QCoreApplication>
#include <system_error>

namespace calcorella {

std::filesystem::path executableFolder() {
    // Linux names the running executable here byte for byte; Qt decodes the name as UTF-8 and
    // finds no folder at all when it is not.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return executable.parent_path();
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

std::optional<std::filesystem::path> findHelpFile(const QString& fileName) {
    const std::filesystem::path folder = executableFolder();
    const std::filesystem::path name(fileName.toStdU16String());
    for (const std::filesystem::path& candidate :
         {folder / name, folder / CALCORELLA_DATA_FROM_BIN / name}) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        const std::filesystem::path resolved = std::filesystem::canonical(candidate, error);
        return error ? candidate : resolved;
    }
    return std::nullopt;
}

} // namespace calcorella
