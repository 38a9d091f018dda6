// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegistryStore.h"

#include <algorithm>
#include <cstring>
#include <windows.h>

namespace calcorella {

namespace {

// Reads, deletes and rewrites one key under the current user's root through the Win32 registry
// calls. Reading lists the values by index and decodes each into a String, an Integer or Other.
// Writing goes in a fixed order: the version value is removed, stored values that the new list
// does not name are deleted, the remaining values are set, and the version comes last. An early
// return therefore leaves the key without its version, and the key's handle is closed on every
// path by its owner's destructor.
constexpr std::u16string_view VersionName = u"Version";
// The registry's own limit for value names, so that every name fits.
constexpr DWORD MaxNameUnits = 16383;
// One code unit more than the longest string, for its terminating NUL.
constexpr DWORD MaxDataBytes = (MaxRegistryStringUnits + 1) * sizeof(wchar_t);

// Copies unit by unit, which loses nothing because wchar_t is a 16-bit UTF-16 unit on Windows; a
// surrogate pair stays two units.
std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

std::u16string Utf16(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

// TRUE asks for a comparison that ignores case, as the registry's own name lookup does: "version"
// and "Version" are one value. Lengths are passed because the views need not end in a NUL.
bool SameName(std::u16string_view a, std::u16string_view b) {
    const std::wstring wa = Wide(a);
    const std::wstring wb = Wide(b);
    return CompareStringOrdinal(wa.data(), static_cast<int>(wa.size()), wb.data(),
                                static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

// Owns one key handle and closes it when the scope ends. Copying is deleted because two owners
// would close the same handle twice.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (m_key != nullptr) RegCloseKey(m_key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    // For the API call that opens the key to fill in; a call made while a key is already held
    // would overwrite its handle and leak it.
    HKEY* out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// The stored terminating NUL is optional; a NUL inside the text makes it no string of ours.
RegistryValue Decode(std::u16string name, DWORD type, const BYTE* data, DWORD size) {
    // Starts as Other with no text, so data that fails a check below is returned that way.
    RegistryValue value{std::move(name), RegistryType::Other, {}, 0};
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number = 0;
        std::memcpy(&number, data, sizeof number);
        value.type = RegistryType::Integer;
        value.integer = static_cast<std::int32_t>(number);
    } else if (type == REG_SZ && size % sizeof(wchar_t) == 0) {
        std::wstring text(size / sizeof(wchar_t), L'\0');
        std::memcpy(text.data(), data, size);
        while (!text.empty() && text.back() == L'\0') text.pop_back();
        // The length is tested again although the buffer is bounded: 1025 units without a
        // terminating NUL fill its 2050 bytes exactly, yet are one more than the 1024 allowed.
        if (text.size() > MaxRegistryStringUnits || text.find(L'\0') != std::wstring::npos)
            return value;
        value.type = RegistryType::String;
        value.text = Utf16(text);
    }
    return value;
}

// Every value of the key, in the registry's order; limit bounds their number.
std::optional<RegistryValues> ListValues(HKEY key, std::size_t limit) {
    RegistryValues values;
    std::wstring name(MaxNameUnits + 1, L'\0');
    std::vector<BYTE> data(MaxDataBytes);
    for (DWORD index = 0;; ++index) {
        // RegEnumValueW replaces both sizes with the lengths it found, so they are set back to the
        // full capacity for each value.
        DWORD nameUnits = MaxNameUnits + 1;
        DWORD type = REG_NONE;
        DWORD size = MaxDataBytes;
        LONG status =
            RegEnumValueW(key, index, name.data(), &nameUnits, nullptr, &type, data.data(), &size);
        if (status == ERROR_MORE_DATA) {
            // Data too long for any value this program writes: the name alone, read as Other.
            nameUnits = MaxNameUnits + 1;
            status = RegEnumValueW(key, index, name.data(), &nameUnits, nullptr, nullptr, nullptr,
                                   nullptr);
            type = REG_NONE;
            size = 0;
        }
        if (status == ERROR_NO_MORE_ITEMS) return values;
        // The end of the list is tested first, so exactly limit values still succeed; with a limit
        // of 256, a 257th gives nothing instead of a shortened list.
        if (status != ERROR_SUCCESS || values.size() == limit) return std::nullopt;
        values.push_back(Decode(Utf16({name.data(), nameUnits}), type, data.data(), size));
    }
}

bool Contains(const RegistryValues& values, std::u16string_view name) {
    return std::any_of(values.begin(), values.end(),
                       [name](const RegistryValue& v) { return SameName(v.name, name); });
}

// A value that is already missing counts as removed; otherwise the first write to a new key would
// fail at its version.
bool RemoveValue(HKEY key, std::u16string_view name) {
    const LONG status = RegDeleteValueW(key, Wide(name).c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// Other values are left as the key holds them; a string this store would not read back is
// not written.
bool SetValue(HKEY key, const RegistryValue& value) {
    const std::wstring name = Wide(value.name);
    if (value.type == RegistryType::Integer) {
        const auto number = static_cast<DWORD>(value.integer);
        return RegSetValueExW(key, name.c_str(), 0, REG_DWORD,
                              reinterpret_cast<const BYTE*>(&number),
                              sizeof number) == ERROR_SUCCESS;
    }
    if (value.type != RegistryType::String) return true;
    const std::wstring text = Wide(value.text);
    if (text.size() > MaxRegistryStringUnits || text.find(L'\0') != std::wstring::npos)
        return false;
    // The stored size counts bytes and includes the terminating NUL: "Arial" takes (5 + 1) * 2 =
    // 12.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          bytes) == ERROR_SUCCESS;
}

} // namespace

RegistryStore::RegistryStore(std::u16string keyPath) : m_keyPath(std::move(keyPath)) {}

std::optional<RegistryValues> RegistryStore::openKey() const {
    // An empty path would name the root itself.
    if (m_keyPath.empty()) return std::nullopt;
    OpenKey key;
    // Opens without creating, and asks for no more than the right to query values.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Wide(m_keyPath).c_str(), 0, KEY_QUERY_VALUE, key.out()) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return ListValues(key.get(), MaxRegistryValues);
}

void RegistryStore::deleteKey() const {
    // With an empty path the tree to delete would be the root's own contents.
    if (m_keyPath.empty()) return;
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(m_keyPath).c_str());
}

bool RegistryStore::writeKey(const RegistryValues& values) const {
    if (m_keyPath.empty()) return false;
    OpenKey key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, Wide(m_keyPath).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                        key.out(), nullptr) != ERROR_SUCCESS) {
        return false;
    }
    if (!RemoveValue(key.get(), VersionName)) return false;
    // No limit here, unlike in openKey(): a key with too many values to be read can still be
    // cleaned and rewritten.
    const auto stored = ListValues(key.get(), SIZE_MAX);
    if (!stored) return false;
    // Works from the finished list, since deleting during the enumeration would shift the indices
    // of the values still to come.
    for (const RegistryValue& old : *stored) {
        if (!Contains(values, old.name) && !RemoveValue(key.get(), old.name)) return false;
    }
    const RegistryValue* version = nullptr;
    for (const RegistryValue& value : values) {
        if (SameName(value.name, VersionName)) {
            // Held back until the other values are in place; the pointer stays valid because
            // values does not change.
            version = &value;
        } else if (!SetValue(key.get(), value)) {
            return false;
        }
    }
    return version == nullptr || SetValue(key.get(), *version);
}

} // namespace calcorella
