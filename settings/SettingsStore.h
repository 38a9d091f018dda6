// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user settings store: one key, kept in one file per user under the desktop's
// configuration folder ($XDG_CONFIG_HOME, by default ~/.config). A missing or unreadable file,
// or one that is not a regular file, is a missing key. Links are followed to a regular file
// only. A write keeps the lines it cannot read and moves aside a file that is no settings at
// all; a failed write leaves the old file whole and is logged (SettingsLog.h).

#include "settings/SettingsKey.h"

#include <QString>
#include <optional>

namespace calcorella {

class SettingsStore {
public:
    // The file of the current user; the folder is looked up on every call.
    static QString defaultFilePath();

    explicit SettingsStore(QString filePath = defaultFilePath());

    const QString& filePath() const { return m_filePath; }

    // The stored key, or nothing when there is none that can be read.
    std::optional<SettingsKey> openKey() const;

    // Removes the key with all its values.
    void deleteKey() const;

    // Replaces the stored key at once; false when nothing could be written.
    bool writeKey(const SettingsKey& key) const;

private:
    QString m_filePath;
};

} // namespace calcorella
