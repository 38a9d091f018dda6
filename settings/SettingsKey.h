// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One key of the settings store with its named values, each a string or a 32-bit integer, kept
// with its type so that reading a value as the other type fails. Value names compare without
// regard to case, as the registry's do.

#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <vector>

namespace calcorella {

enum class ValueType { String, Integer, Other };

struct StoredValue {
    QString name;
    ValueType type = ValueType::String;
    QString typeName; // as written in the file; only Other keeps anything else than the default
    QString text;     // String and Other
    qint32 integer = 0;
};

class SettingsKey {
public:
    // Nothing when the value is missing or not a string.
    std::optional<QString> readString(QStringView name) const;
    // Nothing when the value is missing or not an integer.
    std::optional<qint32> readInteger(QStringView name) const;

    void writeString(const QString& name, const QString& value);
    void writeInteger(const QString& name, qint32 value);
    // Keeps a value of a type this program does not write, as it was found.
    void writeOther(const QString& name, const QString& typeName, const QString& data);

    const std::vector<StoredValue>& values() const { return m_values; }
    // Nothing (null) when the value is missing.
    const StoredValue* find(QStringView name) const;

private:
    std::ptrdiff_t indexOf(QStringView name) const; // -1 when missing
    StoredValue& slot(const QString& name);

    std::vector<StoredValue> m_values; // in the order first written
};

} // namespace calcorella
