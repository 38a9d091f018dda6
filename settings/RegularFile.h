// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two file operations of the settings store that the platform must do itself.

#include <QByteArray>
#include <QString>
#include <optional>

namespace calcorella {

// At most maxBytes of the file at path, following links. Nothing when it cannot be opened or
// read, or is not a regular file: a FIFO or a device is never opened in a way that could wait.
std::optional<QByteArray> readRegularFile(const QString& path, qsizetype maxBytes);

// Gives the file a new name in the same folder; false, and nothing changed, when newPath is
// taken by anything at all, a link to nothing included.
bool renameWithoutReplacing(const QString& path, const QString& newPath);

} // namespace calcorella
