// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings store on Windows: the key in the current user's registry, handed over as the
// same SettingsKey the file store gives. A value the registry store reads as Other stays Other,
// so reading it fails as a value of another type does, and a rewrite leaves it as it is.

#include "settings/RegistryStore.h"
#include "settings/SettingsKey.h"

#include <optional>

namespace calcorella {

SettingsKey settingsKeyFromRegistry(const RegistryValues& values);
RegistryValues registryValuesFromSettingsKey(const SettingsKey& key);

class RegistrySettingsStore {
public:
    std::optional<SettingsKey> openKey() const {
        const std::optional<RegistryValues> values = m_store.openKey();
        if (!values) return std::nullopt;
        return settingsKeyFromRegistry(*values);
    }

    void deleteKey() const { m_store.deleteKey(); }

    bool writeKey(const SettingsKey& key) const {
        return m_store.writeKey(registryValuesFromSettingsKey(key));
    }

private:
    RegistryStore m_store;
};

} // namespace calcorella
