// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/NameCompletion.h"

#include "format/Utf8.h"

#include <algorithm>

namespace calcorella {

namespace {

// Each candidate name passes through Offer, which converts it to UTF-8 and tests it against the
// prefix before adding any suffix; CompleteName then sorts what was kept and removes repeats.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Engine names are lower case already; only the typed prefix needs folding.
bool StartsWith(std::string_view name, std::string_view prefix) {
    // Needed before std::equal, which reads prefix.size() characters of name without checking
    // where it ends.
    if (name.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), name.begin(),
                      [](char p, char n) { return AsciiLower(p) == n; });
}

void Offer(std::vector<std::string>& out, std::u16string_view name, std::string_view suffix,
           std::string_view prefix) {
    std::string text = Utf16ToUtf8(name);
    if (StartsWith(text, prefix)) out.push_back(text.append(suffix));
}

} // namespace

std::vector<std::string> CompleteName(const mec::Engine& engine, std::string_view prefix) {
    std::vector<std::string> names;
    // This table and VarNames below are both read from index 1, with the count itself as the last
    // index.
    for (int i = 1; i <= mec::IdenCount; ++i) Offer(names, mec::IdenTable[i].name, "(", prefix);
    for (const mec::TNamedConstant& constant : mec::NamedConstants)
        Offer(names, constant.name, "", prefix);
    Offer(names, mec::AnsName, "", prefix);
    for (int i = 1; i <= engine.VarCount; ++i) Offer(names, engine.VarNames[i], "", prefix);
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring repeats, so the sort must come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace calcorella
