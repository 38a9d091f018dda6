// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text form of a settings key where no registry exists: a header naming the key, then one
// line per value, "name=string:text" or "name=dword:0000001E" (eight hexadecimal digits).
// Blank lines and lines starting with ';' or '#' are comments. In string data a backslash
// escapes a backslash, a line feed (\n) or a carriage return (\r).

#include "settings/SettingsKey.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <optional>

namespace calcorella {

// Larger files are not settings this program wrote.
inline constexpr qsizetype MaxSettingsFileBytes = 64 * 1024;

// The key the bytes hold, or nothing when they are not a well-formed key of this path.
std::optional<SettingsKey> parseSettingsFile(QByteArrayView bytes);

QByteArray serializeSettings(const SettingsKey& key);

} // namespace calcorella
