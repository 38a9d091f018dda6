// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens web addresses and local files with the desktop's default handler, never through a shell
// command line. The opener is replaceable so that tests can see what would be opened. What the
// desktop could not open, or what was refused, is logged under "calcorella.desktop".

#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>

namespace calcorella {

using UrlOpener = std::function<void(const QUrl&)>;

// Installs the opener; an empty one restores QDesktopServices::openUrl.
void setUrlOpener(UrlOpener opener);

// Opens an http or https address; anything else is refused and yields false.
bool openWebAddress(const QString& address);

// Opens a local file with its default application.
void openLocalFile(const std::filesystem::path& file);

} // namespace calcorella
