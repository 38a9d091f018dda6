// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings key in the Windows registry, under the current user's root. Qt-free, so that the
// cross build tests it under Wine. Only the one key is read or written: its values, and when it
// is deleted, whatever it holds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calcorella {

enum class RegistryType { String, Integer, Other };

// One value as this program sees it: REG_SZ is a String, a REG_DWORD of four bytes an
// Integer; anything else (another type, a malformed or oversized value) is Other, which no read
// accepts and no write changes.
struct RegistryValue {
    std::u16string name;
    RegistryType type = RegistryType::String;
    std::u16string text;
    std::int32_t integer = 0;

    bool operator==(const RegistryValue&) const = default;
};

using RegistryValues = std::vector<RegistryValue>;

inline constexpr std::u16string_view RegistryKeyPath = u"Software\\Quorvanthesoft\\Calcorella";

// Strings longer than this, in UTF-16 code units, are not settings this program wrote.
inline constexpr std::size_t MaxRegistryStringUnits = 1024;
// A key with more values than this is not one this program wrote; it reads as no key.
inline constexpr std::size_t MaxRegistryValues = 256;

class RegistryStore {
public:
    // keyPath is relative to the current user's root.
    explicit RegistryStore(std::u16string keyPath = std::u16string(RegistryKeyPath));

    const std::u16string& keyPath() const { return m_keyPath; }

    // The key's values in the registry's order, or nothing when the key is missing, cannot be
    // opened or cannot be listed.
    std::optional<RegistryValues> openKey() const;

    // Removes the key with its values and subkeys; its parent stays.
    void deleteKey() const;

    // Makes the key hold exactly these values; Other values keep what the key holds. "Version"
    // is removed first and written last, so a write that stops part-way leaves a key without
    // it, which start-up deletes. False when anything failed.
    bool writeKey(const RegistryValues& values) const;

private:
    std::u16string m_keyPath;
};

} // namespace calcorella
