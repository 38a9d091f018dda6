// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsKey.h"

#include <algorithm>

namespace calcorella {

// Holds the values of one key in a vector and finds them by a linear scan that ignores case. Reads
// go through find and then check the type; writes go through slot, which hands back the existing
// entry or appends one, and overwrite what they get. As nothing else adds entries, no two names
// differ only in case.
std::ptrdiff_t SettingsKey::indexOf(QStringView name) const {
    const auto it = std::find_if(m_values.begin(), m_values.end(), [name](const StoredValue& v) {
        return QStringView(v.name).compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == m_values.end() ? -1 : it - m_values.begin();
}

const StoredValue* SettingsKey::find(QStringView name) const {
    const std::ptrdiff_t index = indexOf(name);
    return index < 0 ? nullptr : &m_values[static_cast<std::size_t>(index)];
}

// The reference holds only until the next append, which may move the vector's elements.
StoredValue& SettingsKey::slot(const QString& name) {
    const std::ptrdiff_t index = indexOf(name);
    if (index >= 0) return m_values[static_cast<std::size_t>(index)];
    m_values.push_back(StoredValue{name, ValueType::String, {}, {}, 0});
    return m_values.back();
}

std::optional<QString> SettingsKey::readString(QStringView name) const {
    const StoredValue* value = find(name);
    if (!value || value->type != ValueType::String) return std::nullopt;
    return value->text;
}

std::optional<qint32> SettingsKey::readInteger(QStringView name) const {
    const StoredValue* value = find(name);
    if (!value || value->type != ValueType::Integer) return std::nullopt;
    return value->integer;
}

void SettingsKey::writeString(const QString& name, const QString& value) {
    // The whole entry is replaced, name included: writing "color" over "Color" leaves one entry in
    // its old place, now spelled "color".
    slot(name) = StoredValue{name, ValueType::String, {}, value};
}

void SettingsKey::writeInteger(const QString& name, qint32 value) {
    slot(name) = StoredValue{name, ValueType::Integer, {}, {}, value};
}

void SettingsKey::writeOther(const QString& name, const QString& typeName, const QString& data) {
    slot(name) = StoredValue{name, ValueType::Other, typeName, data};
}

} // namespace calcorella
