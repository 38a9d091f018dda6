// SPDX-License-Identifier: GPL-3.0-or-later
// The registry store, with the cases the settings file is tested with: round trip of the eight
// values, a missing key, a wrong "Version", values of the wrong type, a failed write and a key of
// another layout. Each test has a key of its own, with a neighbour key and a value on the parent
// that must come through every test untouched.

#include "settings/RegistryStore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <windows.h>

using namespace calcorella;

namespace {

// Runs RegistryStore against the real registry of the current user. The fixture derives a parent
// key from the name of the running test, clears it, and plants a value and a neighbour key that
// TearDown checks again. PutRaw, Plant and GetRaw go to the registry directly, so a mistake that
// the store made alike in reading and writing would still show. ReadablePrefix and StartUp play
// the part of a starting program that judges the key. Text is widened unit by unit, which relies
// on the 16-bit wchar_t of Windows.
std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

// Each char becomes one unit, so this is right for ASCII only, which the value names and test
// names here are.
std::u16string Utf16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

RegistryValue String(std::string_view name, std::u16string text) {
    return {Utf16(name), RegistryType::String, std::move(text), 0};
}

RegistryValue Integer(std::string_view name, std::int32_t number) {
    return {Utf16(name), RegistryType::Integer, {}, number};
}

// The eight values in the order start-up reads them.
RegistryValues EightValues(std::int32_t numeral = 1) {
    // Two values sit at the edges: FontName holds characters outside ASCII, and FontColor is the
    // lowest 32-bit integer, whose DWORD is 0x80000000.
    return {String("Version", u"2"),
            Integer("E", 0),
            Integer("Numeral", numeral),
            Integer("Color", 0x112233),
            String("FontName", u"Courier \u06F4\u00B2"),
            Integer("FontSize", 12),
            Integer("FontColor", -2147483647 - 1),
            Integer("FontStyle", 0x00F0)};
}

// The registry promises no order when it lists values, so both sides of a comparison are sorted
// first.
RegistryValues ByName(RegistryValues values) {
    std::sort(values.begin(), values.end(),
              [](const RegistryValue& a, const RegistryValue& b) { return a.name < b.name; });
    return values;
}

// How far start-up reads: "Version" must be the string "2", then each value in order must be of
// its own type. -1 for a key of another layout.
int ReadablePrefix(const RegistryValues& values) {
    const auto find = [&values](std::u16string_view name) {
        const auto it = std::find_if(values.begin(), values.end(),
                                     [name](const RegistryValue& v) { return v.name == name; });
        // None of the eight values has the type Other, so the loop below stops at a missing value
        // just as it does at one of the wrong type.
        return it == values.end() ? RegistryType::Other : it->type;
    };
    const auto version = std::find_if(values.begin(), values.end(),
                                      [](const RegistryValue& v) { return v.name == u"Version"; });
    if (version == values.end() || version->type != RegistryType::String || version->text != u"2")
        return -1;
    const RegistryValues order = EightValues();
    int count = 0;
    // Starts after "Version", which was checked above. With Color missing, E and Numeral are
    // counted and the result is 2, whatever follows; a complete key gives 7.
    for (auto it = order.begin() + 1; it != order.end() && find(it->name) == it->type; ++it)
        ++count;
    return count;
}

// A value as the registry holds it, type and bytes. It can express contents that a RegistryValue
// cannot, such as a string with an odd number of bytes.
struct Raw {
    DWORD type;
    std::vector<BYTE> bytes;
};

Raw RawString(std::u16string_view text, bool terminated = true) {
    std::wstring wide = Wide(text);
    // A stored string normally counts its terminator in its size: "2" takes four bytes. Leaving it
    // off makes the unterminated case.
    if (terminated) wide.push_back(L'\0');
    const auto* begin = reinterpret_cast<const BYTE*>(wide.data());
    return {REG_SZ, std::vector<BYTE>(begin, begin + wide.size() * sizeof(wchar_t))};
}

Raw RawNumber(DWORD type, std::uint64_t number, std::size_t bytes) {
    // Takes the leading bytes of the number, lowest first on Windows: 0x0102 in two bytes is 02
    // 01. The count must not exceed the eight bytes of the number.
    const auto* begin = reinterpret_cast<const BYTE*>(&number);
    return {type, std::vector<BYTE>(begin, begin + bytes)};
}

// Returns void because the ASSERT macros need it. A failure ends only this helper; the calling
// test goes on.
void PutRaw(const std::u16string& path, std::u16string_view name, const Raw& raw) {
    HKEY key = nullptr;
    // Creates the key along with any missing parents, or opens the one that is there, so callers
    // need no set-up of their own.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Wide(path).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const LONG status = RegSetValueExW(key, Wide(name).c_str(), 0, raw.type, raw.bytes.data(),
                                       static_cast<DWORD>(raw.bytes.size()));
    // Closed before the status is checked, since a failing ASSERT returns at once and would leave
    // the handle open.
    RegCloseKey(key);
    ASSERT_EQ(status, ERROR_SUCCESS);
}

std::optional<Raw> GetRaw(const std::u16string& path, std::u16string_view name) {
    // The buffer also sets the limit: a value of more than 4096 bytes makes the call fail and
    // reads as nothing.
    Raw raw{REG_NONE, std::vector<BYTE>(4096)};
    auto size = static_cast<DWORD>(raw.bytes.size());
    // The flags accept any type and leave expandable strings as stored. The size goes in as the
    // capacity and comes back as the length of the data, to which the buffer is then cut.
    if (RegGetValueW(HKEY_CURRENT_USER, Wide(path).c_str(), Wide(name).c_str(),
                     RRF_RT_ANY | RRF_NOEXPAND, &raw.type, raw.bytes.data(),
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    raw.bytes.resize(size);
    return raw;
}

bool KeyExists(const std::u16string& path) {
    HKEY key = nullptr;
    // Any failure to open counts as a missing key, not only the error for one that does not exist.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Wide(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Output of a command line, run by the system's command interpreter.
std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = _popen(command.c_str(), "r");
    // If the command cannot be started the output stays empty, and the caller's comparison fails.
    if (pipe == nullptr) return out;
    char buffer[512];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    _pclose(pipe);
    return out;
}

class RegistryStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Parameterized tests have slashes in their names:
        // Cases/OtherVersion.IsDeletedAndReplacedWhole/One becomes
        // Cases_OtherVersion.IsDeletedAndReplacedWhole_One.
        std::replace(name.begin(), name.end(), '/', '_');
        m_parent = u"Software\\Quorvanthesoft\\Test-" + Utf16(name);
        m_path = m_parent + u"\\Calcorella";
        // Removes what an interrupted run may have left. Usually there is nothing to delete, so
        // the status is ignored.
        RegDeleteTreeW(HKEY_CURRENT_USER, Wide(m_parent).c_str());
        PutRaw(m_parent, u"Beside", RawString(u"parent"));
        // The neighbour's name begins with the full name of the tested key, so code that matched
        // by prefix would touch it and be caught.
        PutRaw(m_parent + u"\\Calcorella2", u"Version", RawString(u"2"));
    }

    // Nothing outside the key was read into it, written or deleted.
    void TearDown() override {
        const auto beside = GetRaw(m_parent, u"Beside");
        // If this fails, the function returns before the final delete, and the next run's SetUp
        // clears the key.
        ASSERT_TRUE(beside.has_value());
        EXPECT_EQ(beside->bytes, RawString(u"parent").bytes);
        const auto neighbour = GetRaw(m_parent + u"\\Calcorella2", u"Version");
        ASSERT_TRUE(neighbour.has_value());
        EXPECT_EQ(neighbour->bytes, RawString(u"2").bytes);
        RegDeleteTreeW(HKEY_CURRENT_USER, Wide(m_parent).c_str());
    }

    // Makes a new store for each call, so what a test reads back must have come from the registry
    // and not from an object's memory.
    RegistryStore store() const { return RegistryStore(m_path); }

    // Writes values through the registry functions themselves, not through the store.
    void Plant(const RegistryValues& values) {
        // Adds values or overwrites those of the same name, and leaves others in place. Whatever
        // is not a string is written as a DWORD.
        for (const RegistryValue& v : values) {
            PutRaw(m_path, v.name,
                   v.type == RegistryType::String
                       ? RawString(v.text)
                       : RawNumber(REG_DWORD, static_cast<DWORD>(v.integer), 4));
        }
    }

    // Start-up: a key of another layout is deleted, a key of this one read as far as it goes.
    int StartUp() const {
        const auto key = store().openKey();
        // Kept apart from -1, which stands for a key of another layout, and from the counts 0 to
        // 7.
        if (!key) return -2;
        const int prefix = ReadablePrefix(*key);
        if (prefix < 0) store().deleteKey();
        return prefix;
    }

    std::u16string m_parent;
    std::u16string m_path;
};

TEST_F(RegistryStoreTest, AllEightValuesRoundTrip) {
    ASSERT_TRUE(store().writeKey(EightValues()));
    const auto read = store().openKey();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(ByName(*read), ByName(EightValues()));
    EXPECT_EQ(ReadablePrefix(*read), 7);
    const auto version = GetRaw(m_path, u"Version");
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(GetRaw(m_path, u"FontSize")->type, static_cast<DWORD>(REG_DWORD));
}

// A rewrite keeps the values this program does not know, and those of another type as found.
TEST_F(RegistryStoreTest, RewriteKeepsUnknownValues) {
    Plant(EightValues());
    PutRaw(m_path, u"Window", RawNumber(REG_BINARY, 0x0102, 2));
    PutRaw(m_path, u"Note", RawString(u"kept"));
    // Dereferenced without a check because the key was planted just above; likewise the search for
    // Numeral cannot miss.
    RegistryValues key = *store().openKey();
    std::find_if(key.begin(), key.end(), [](const RegistryValue& v) {
        return v.name == u"Numeral";
    })->integer = 2;
    ASSERT_TRUE(store().writeKey(key));
    EXPECT_EQ(ByName(*store().openKey()), ByName(key));
    // A RegistryValue has no field for binary data, so the list handed to writeKey cannot carry
    // these bytes. They survive only if the store leaves the value in place, and the raw read
    // shows that it does.
    EXPECT_EQ(GetRaw(m_path, u"Window")->bytes, RawNumber(REG_BINARY, 0x0102, 2).bytes);
    EXPECT_EQ(StartUp(), 7);
}

TEST_F(RegistryStoreTest, MissingKeyIsNoKey) {
    EXPECT_FALSE(store().openKey().has_value());
    // Deleting an absent key must pass quietly, and neither this nor the attempts to open it may
    // create the key.
    store().deleteKey();
    EXPECT_EQ(StartUp(), -2);
    EXPECT_FALSE(KeyExists(m_path));
}

TEST_F(RegistryStoreTest, EmptyPathNamesNoKey) {
    // For the registry functions an empty subkey can mean the root key itself, here all settings
    // of the current user. The store therefore has to refuse the path in each operation, and the
    // parent key must still be there afterwards.
    const RegistryStore root(u"");
    EXPECT_FALSE(root.openKey().has_value());
    EXPECT_FALSE(root.writeKey(EightValues()));
    root.deleteKey();
    EXPECT_TRUE(KeyExists(m_parent));
}

TEST_F(RegistryStoreTest, DeleteTakesSubkeysAndLeavesTheParent) {
    Plant(EightValues());
    // RegDeleteKeyW refuses a key that has subkeys, so this one makes the test fail unless the
    // whole tree is removed.
    PutRaw(m_path + u"\\Inner", u"X", RawString(u"y"));
    store().deleteKey();
    EXPECT_FALSE(KeyExists(m_path));
    EXPECT_TRUE(KeyExists(m_parent));
}

TEST_F(RegistryStoreTest, TooManyValuesAreNoKeyAndAreReplacedAtClose) {
    Plant(EightValues());
    // Together with the eight planted values this puts the count eight above MaxRegistryValues.
    for (std::size_t i = 0; i < MaxRegistryValues; ++i)
        PutRaw(m_path, Utf16("Extra" + std::to_string(i)), RawNumber(REG_DWORD, i, 4));
    EXPECT_FALSE(store().openKey().has_value());
    // A key that cannot be read is not merged with: the extra values must be gone afterwards, not
    // kept as unknown ones.
    ASSERT_TRUE(store().writeKey(EightValues()));
    EXPECT_EQ(ByName(*store().openKey()), ByName(EightValues()));
}

struct VersionCase {
    const char* name;
    std::optional<Raw> version; // nothing: no "Version" value
};

class OtherVersion : public RegistryStoreTest, public ::testing::WithParamInterface<VersionCase> {};

// A key of another layout is deleted at start-up, however valid its other values; the next
// close writes a fresh key of exactly the eight values.
TEST_P(OtherVersion, IsDeletedAndReplacedWhole) {
    RegistryValues old = EightValues();
    // Drops "Version", the first of the eight, so that each case alone decides what stands there.
    old.erase(old.begin());
    Plant(old);
    PutRaw(m_path, u"OldWindow", RawNumber(REG_DWORD, 5, 4));
    PutRaw(m_path, u"Color", RawNumber(REG_BINARY, 0x0201, 2));
    if (GetParam().version) PutRaw(m_path, u"Version", *GetParam().version);
    EXPECT_EQ(StartUp(), -1);
    EXPECT_FALSE(KeyExists(m_path));
    // StartUp has just deleted the key, so the wrong version is planted again. This time writeKey
    // meets the other layout by itself and must drop OldWindow, not keep it as an unknown value.
    if (GetParam().version) PutRaw(m_path, u"Version", *GetParam().version);
    PutRaw(m_path, u"OldWindow", RawNumber(REG_DWORD, 5, 4));
    ASSERT_TRUE(store().writeKey(EightValues(0)));
    EXPECT_EQ(ByName(*store().openKey()), ByName(EightValues(0)));
}

// Expandable holds the right bytes under the wrong type. TwoAndMore is the three units 2, NUL and
// x, which would pass for "2" if the text were cut at its first NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, OtherVersion,
    ::testing::Values(VersionCase{"One", RawString(u"1")}, VersionCase{"Three", RawString(u"3")},
                      VersionCase{"Missing", std::nullopt},
                      VersionCase{"Integer", RawNumber(REG_DWORD, 2, 4)},
                      VersionCase{"Expandable", Raw{REG_EXPAND_SZ, RawString(u"2").bytes}},
                      VersionCase{"TwoAndMore", RawString(std::u16string(u"2\0x", 3))}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypeCase {
    const char* name;
    const char16_t* value;
    std::optional<Raw> raw; // nothing: the value is missing
    int readable;           // values start-up reads after "Version"
};

class WrongType : public RegistryStoreTest, public ::testing::WithParamInterface<TypeCase> {};

// The first value that is missing or not of its own type ends the reading.
TEST_P(WrongType, EndsTheReadingThere) {
    Plant(EightValues());
    const std::u16string name = GetParam().value;
    if (GetParam().raw) {
        // Replaces the planted value only, so the other seven stay valid and the count can stop
        // nowhere else.
        PutRaw(m_path, name, *GetParam().raw);
    } else {
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Wide(m_path).c_str(), 0, KEY_SET_VALUE, &key),
                  ERROR_SUCCESS);
        RegDeleteValueW(key, Wide(name).c_str());
        RegCloseKey(key);
    }
    EXPECT_EQ(StartUp(), GetParam().readable);
    // The version is right, so a bad value ends the reading but does not cost the user the key.
    EXPECT_TRUE(KeyExists(m_path));
}

// The last number is how many values come between "Version" and the bad one: FontSize follows E,
// Numeral, Color and FontName, which gives 4. A string may have MaxRegistryStringUnits units but
// not one more, and may lack its terminator, but not half a unit. An integer must be a REG_DWORD
// of exactly four bytes; big-endian, 64-bit and binary values do not count, whatever number they
// hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongType,
    ::testing::Values(
        TypeCase{"AllValid", u"E", RawNumber(REG_DWORD, 0, 4), 7},
        TypeCase{"EMissing", u"E", std::nullopt, 0},
        TypeCase{"NumeralAsString", u"Numeral", RawString(u"1"), 1},
        TypeCase{"ColorMissing", u"Color", std::nullopt, 2},
        TypeCase{"ColorBigEndian", u"Color", RawNumber(REG_DWORD_BIG_ENDIAN, 1, 4), 2},
        TypeCase{"FontNameAsInteger", u"FontName", RawNumber(REG_DWORD, 1, 4), 3},
        TypeCase{"FontNameExpandable", u"FontName", Raw{REG_EXPAND_SZ, RawString(u"C").bytes}, 3},
        TypeCase{"FontNameTooLong", u"FontName",
                 RawString(std::u16string(MaxRegistryStringUnits + 1, u'x')), 3},
        TypeCase{"FontNameOddBytes", u"FontName", Raw{REG_SZ, {'C', 0, 'o'}}, 3},
        TypeCase{"FontNameLongest", u"FontName",
                 RawString(std::u16string(MaxRegistryStringUnits, u'x')), 7},
        TypeCase{"FontNameUnterminated", u"FontName", RawString(u"Courier", false), 7},
        TypeCase{"FontSizeAsString", u"FontSize", RawString(u"12"), 4},
        TypeCase{"FontSizeTwoBytes", u"FontSize", RawNumber(REG_DWORD, 12, 2), 4},
        TypeCase{"FontColorAsQword", u"FontColor", RawNumber(REG_QWORD, 1, 8), 5},
        TypeCase{"FontStyleBinary", u"FontStyle", RawNumber(REG_BINARY, 0xF0, 4), 6}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    RegistryValue bad; // written after "FontName", and refused
};

class FailedWrite : public RegistryStoreTest, public ::testing::WithParamInterface<FailureCase> {};

// A write that stops part-way reports it and leaves a key without "Version": never one that
// reads back as valid while mixing old values and new, and start-up deletes it.
TEST_P(FailedWrite, LeavesNoValidKey) {
    // The old key has Numeral 1 and the new values have 2, so a key left half written would mix
    // the two.
    Plant(EightValues(1));
    RegistryValues values = EightValues(2);
    // Position 5 comes right after Version, E, Numeral, Color and FontName, so good values stand
    // on both sides of the refused one.
    values.insert(values.begin() + 5, GetParam().bad);
    EXPECT_FALSE(store().writeKey(values));
    const auto read = store().openKey();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(ReadablePrefix(*read), -1);
    EXPECT_FALSE(GetRaw(m_path, u"Version").has_value());
    EXPECT_EQ(StartUp(), -1);
    EXPECT_FALSE(KeyExists(m_path));
}

// A name of 20000 characters is beyond the registry's own limit of 16383. The other two are
// strings the store has to refuse: one unit too long, or with a NUL inside, where a reader could
// take the text to end.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrite,
    ::testing::Values(FailureCase{"NameTooLong", Integer(std::string(20000, 'N'), 1)},
                      FailureCase{"StringTooLong",
                                  String("Long", std::u16string(MaxRegistryStringUnits + 1, u'x'))},
                      FailureCase{"StringWithNul", String("Nul", std::u16string(u"a\0b", 3))}),
    [](const auto& info) { return std::string(info.param.name); });

// The reg tool reads what the store wrote, and the store reads what the reg tool wrote.
TEST_F(RegistryStoreTest, RegToolSeesTheSameValues) {
    ASSERT_TRUE(store().writeKey({String("Version", u"2"), Integer("E", 1), Integer("Numeral", 0),
                                  Integer("Color", 0x305040), String("FontName", u"Consolas"),
                                  Integer("FontSize", 20), Integer("FontColor", 0xF0F0F0),
                                  Integer("FontStyle", 0xF00F)}));
    // Narrowing unit by unit is enough because the path is ASCII.
    const std::string keyName = "HKCU\\" + std::string(m_path.begin(), m_path.end());
    std::istringstream words(RunCommand("reg query \"" + keyName + "\""));
    std::map<std::string, std::pair<std::string, std::string>> seen;
    // The tool prints a line with the key, then name, type and data for each value. Splitting at
    // white space works only while no name or text contains a space, which is why FontName is a
    // single word here.
    for (std::string name, type, data; words >> name;) {
        // Skips the key's own line, and leaves out an entry that breaks off before its type and
        // data.
        if (name.rfind("HKEY_", 0) == 0 || !(words >> type >> data)) continue;
        seen[name] = {type, data};
    }
    const std::map<std::string, std::pair<std::string, std::string>> expected{
        {"Version", {"REG_SZ", "2"}},
        {"E", {"REG_DWORD", "0x1"}},
        {"Numeral", {"REG_DWORD", "0x0"}},
        {"Color", {"REG_DWORD", "0x305040"}},
        {"FontName", {"REG_SZ", "Consolas"}},
        {"FontSize", {"REG_DWORD", "0x14"}},
        {"FontColor", {"REG_DWORD", "0xf0f0f0"}},
        {"FontStyle", {"REG_DWORD", "0xf00f"}}};
    // Hexadecimal digits come in either case.
    for (auto& [name, value] : seen) {
        if (value.first != "REG_DWORD") continue;
        for (char& c : value.second) c = static_cast<char>(std::tolower(c));
    }
    EXPECT_EQ(seen, expected);

    // The /f switch overwrites without asking; otherwise the tool would wait for an answer.
    RunCommand("reg add \"" + keyName + "\" /v FontSize /t REG_DWORD /d 9 /f");
    RunCommand("reg add \"" + keyName + "\" /v FontName /t REG_SZ /d Lucida /f");
    const auto read = store().openKey();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(ReadablePrefix(*read), 7);
    const RegistryValues changed = ByName(*read);
    // The search compares whole values, so name, type and content must all match.
    EXPECT_NE(std::find(changed.begin(), changed.end(), Integer("FontSize", 9)), changed.end());
    EXPECT_NE(std::find(changed.begin(), changed.end(), String("FontName", u"Lucida")),
              changed.end());
}

} // namespace
