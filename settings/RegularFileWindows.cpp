// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegularFile.h"

#include <QFile>
#include <QSaveFile>

namespace calcorella {

// Paths are UTF-16 here, as Qt's are, and a path of an ordinary folder names no FIFO or device,
// so Qt's own calls serve.

std::filesystem::path systemPath(const QString& name) {
    return std::filesystem::path(name.toStdWString());
}

QString displayName(const std::filesystem::path& path) {
    return QString::fromStdWString(path.native());
}

std::filesystem::path environmentPath(const char* name) {
    return systemPath(qEnvironmentVariable(name));
}

std::optional<QByteArray> readRegularFile(const std::filesystem::path& path, qsizetype maxBytes) {
    QFile file(displayName(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool renameWithoutReplacing(const std::filesystem::path& path,
                            const std::filesystem::path& newPath) {
    return QFile::rename(displayName(path), displayName(newPath));
}

std::optional<QString> replaceFile(const std::filesystem::path& path, QByteArrayView bytes) {
    QSaveFile out(displayName(path));
    // commit() misses a flush that stops part-way (a full device) and would put the part that
    // was written in place of the old file; without a commit the old file stays.
    if (out.open(QIODevice::WriteOnly) && out.write(bytes.data(), bytes.size()) == bytes.size() &&
        out.flush() && out.commit())
        return std::nullopt;
    return out.errorString();
}

} // namespace calcorella
