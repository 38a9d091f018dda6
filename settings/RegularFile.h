// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file operations of the settings store that the platform must do itself, on the system's
// own form of a path: on POSIX its bytes, which need not be UTF-8 and which a QString would
// not keep.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <filesystem>
#include <optional>

namespace calcorella {

// A file name as Qt gives it, in the system's form.
std::filesystem::path systemPath(const QString& name);

// A path for messages; bytes that are not UTF-8 show as U+FFFD.
QString displayName(const std::filesystem::path& path);

// The value of an environment variable that names a folder, as it is; empty when unset.
std::filesystem::path environmentPath(const char* name);

// At most maxBytes of the file at path, following links. Nothing when it cannot be opened or
// read, or is not a regular file: a FIFO or a device is never opened in a way that could wait.
std::optional<QByteArray> readRegularFile(const std::filesystem::path& path, qsizetype maxBytes);

// Gives the file a new name in the same folder; false, and nothing changed, when newPath is
// taken by anything at all, a link to nothing included.
bool renameWithoutReplacing(const std::filesystem::path& path,
                            const std::filesystem::path& newPath);

// Replaces the file at once with the bytes: a new file beside it, renamed over it, with the old
// file's mode. Nothing, or why it failed; the old file is then as it was.
std::optional<QString> replaceFile(const std::filesystem::path& path, QByteArrayView bytes);

} // namespace calcorella
