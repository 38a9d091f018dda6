// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user settings store: one key, kept in one file per user under the desktop's
// configuration folder ($XDG_CONFIG_HOME, by default ~/.config). A missing, empty or unreadable
// file, or one that is not a regular file, is a missing key. Links are followed to a regular
// file only. A write keeps the lines it cannot read and moves aside a file that is no settings
// at all; a failed write leaves the old file whole and is logged (SettingsLog.h).

#include "settings/SettingsKey.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace calcorella {

class SettingsStore {
public:
    // The file of the current user; the folder is looked up on every call.
    static std::filesystem::path defaultPath();
    // The same as Qt names files, for messages and tests.
    static QString defaultFilePath();

    explicit SettingsStore(std::filesystem::path path = defaultPath());
    explicit SettingsStore(const QString& filePath);

    QString filePath() const;

    // The stored key, or nothing when there is none that can be read.
    std::optional<SettingsKey> openKey() const;

    // Removes the key with all its values.
    void deleteKey() const;

    // Replaces the stored key at once; false when nothing could be written.
    bool writeKey(const SettingsKey& key) const;

private:
    std::filesystem::path m_path;
};

} // namespace calcorella
