// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegistrySettingsStore.h"

namespace calcorella {

namespace {

// Marks values of the registry that this program neither reads nor rewrites.
const QString RegistryOther = QStringLiteral("registry");

} // namespace

// Copies the values in the registry's order, turning UTF-16 text into QString. A value of type
// Other passes on its name alone, under the type name RegistryOther and with empty data.
SettingsKey settingsKeyFromRegistry(const RegistryValues& values) {
    SettingsKey key;
    for (const RegistryValue& value : values) {
        const QString name = QString::fromStdU16String(value.name);
        switch (value.type) {
        case RegistryType::String:
            key.writeString(name, QString::fromStdU16String(value.text));
            break;
        case RegistryType::Integer: key.writeInteger(name, value.integer); break;
        case RegistryType::Other: key.writeOther(name, RegistryOther, {}); break;
        }
    }
    return key;
}

// The reverse of settingsKeyFromRegistry. An Other value loses its type name and data here but
// must keep its name: RegistryStore::writeKey removes stored values whose names are not in this
// list.
RegistryValues registryValuesFromSettingsKey(const SettingsKey& key) {
    RegistryValues values;
    for (const StoredValue& value : key.values()) {
        // Starts from RegistryValue's defaults, so the field that the type does not use stays
        // empty or zero.
        RegistryValue& out = values.emplace_back();
        out.name = value.name.toStdU16String();
        switch (value.type) {
        case ValueType::String:
            out.type = RegistryType::String;
            out.text = value.text.toStdU16String();
            break;
        case ValueType::Integer:
            out.type = RegistryType::Integer;
            out.integer = value.integer;
            break;
        case ValueType::Other: out.type = RegistryType::Other; break;
        }
    }
    return values;
}

} // namespace calcorella
