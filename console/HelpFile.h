// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where Help ▸ Syntax finds the help page: beside the executable first, as in the build tree or a
// copy run from its own folder, then in the installed data folder, reached from the executable's
// folder so that an installation moved elsewhere still finds it.

#include <QString>
#include <filesystem>
#include <optional>

namespace calcorella {

// The running executable's folder as the file system names it: on POSIX its bytes, so a folder
// name that is not UTF-8 survives.
std::filesystem::path executableFolder();

// The help page's path, or nothing when it is in neither place.
std::optional<std::filesystem::path> findHelpFile(const QString& fileName);

} // namespace calcorella
