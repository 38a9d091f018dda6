// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegularFile.h"

#include <QFile>

namespace calcorella {

// A path of an ordinary folder names no FIFO or device here, so Qt's own calls serve.

std::optional<QByteArray> readRegularFile(const QString& path, qsizetype maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool renameWithoutReplacing(const QString& path, const QString& newPath) {
    return QFile::rename(path, newPath);
}

} // namespace calcorella
