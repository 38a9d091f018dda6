// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The choices kept between runs, as the eight values of the settings key: "Version", the two
// display styles and the console's look.

#include "format/DisplaySettings.h"
#include "settings/ConsoleLook.h"
#include "settings/SettingsKey.h"

namespace calcorella {

struct StoredSettings {
    ExpSymbolKind ExpSymbol = ExpSymbolKind::E;
    NumeralStyleKind NumeralStyle = NumeralStyleKind::Latin;
    ConsoleLook look;
};

// A key of another version ("Version" missing, not a string, or not "2") is not read.
bool isCurrentVersion(const SettingsKey& key);

// Reads the values in their fixed order into settings; the first missing or mistyped value
// ends the reading, and what was read before it stays.
void readStoredValues(const SettingsKey& key, StoredSettings& settings);

// Writes all eight values, "Version" first.
void writeStoredValues(SettingsKey& key, const StoredSettings& settings);

// Read once, at start-up, from this platform's store over the values given: the key of the
// current version is read as far as its values can be; a key of another version is deleted.
void loadStoredSettings(StoredSettings& settings);

// Written once, at close; values of the key that this program does not know stay as they are.
// A key of another version (one that appeared while the program ran) is replaced whole, never
// merged into.
void saveStoredSettings(const StoredSettings& settings);

} // namespace calcorella
