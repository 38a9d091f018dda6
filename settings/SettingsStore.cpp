// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "identity/Identity.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace calcorella {

QString SettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/%1/%2.conf")
               .arg(QLatin1String(identity::Organization),
                    QLatin1String(identity::ApplicationName));
}

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

std::optional<SettingsKey> SettingsStore::openKey() const {
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte more than allowed, so that an oversized file is seen as such.
    return parseSettingsFile(file.read(MaxSettingsFileBytes + 1));
}

void SettingsStore::deleteKey() const {
    QFile::remove(m_filePath);
}

bool SettingsStore::writeKey(const SettingsKey& key) const {
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) return false;
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // commit() misses a flush that stops part-way (a full device) and would put the part that
    // was written in place of the old file; without a commit the old file stays.
    const QByteArray bytes = serializeSettings(key);
    if (file.write(bytes) != bytes.size() || !file.flush()) return false;
    return file.commit();
}

} // namespace calcorella
