// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredSettings.h"

#include "settings/ColorRef.h"
#include "settings/FontStyleMask.h"
#include "settings/PlatformSettingsStore.h"

namespace calcorella {

namespace {

// Carries the display choices between StoredSettings and the values of a settings key. Loading
// opens the store, checks the version and only then copies values out; saving starts from the key
// already stored, if its version fits, and overwrites the values known here. Both directions share
// these names, so changing one loses what was stored under the old name.
const QString Version = QStringLiteral("Version");
const QString E = QStringLiteral("E");
const QString Numeral = QStringLiteral("Numeral");
const QString Color = QStringLiteral("Color");
const QString FontName = QStringLiteral("FontName");
const QString FontSize = QStringLiteral("FontSize");
const QString FontColor = QStringLiteral("FontColor");
const QString FontStyle = QStringLiteral("FontStyle");
const QString CurrentVersion = QStringLiteral("2");

// Sizes the font dialog offers at most; a larger one would only exhaust memory for glyphs.
constexpr int MaxFontPoints = 1638;

// A face name of nothing keeps the current face; a size out of range keeps the current size.
void applyFace(QFont& font, const QString& face) {
    if (!face.isEmpty()) font.setFamily(face);
}

void applySize(QFont& font, int points) {
    if (points > 0 && points <= MaxFontPoints) font.setPointSize(points);
}

} // namespace

bool isCurrentVersion(const SettingsKey& key) {
    // An empty optional never equals a string, so a missing or mistyped version gives false
    // without a check of its own.
    return key.readString(Version) == CurrentVersion;
}

// Each value is tested before it is applied, so settings must already hold usable defaults:
// whatever is not reached keeps them.
void readStoredValues(const SettingsKey& key, StoredSettings& settings) {
    ConsoleLook& look = settings.look;
    const auto e = key.readInteger(E);
    if (!e) return;
    settings.ExpSymbol = static_cast<ExpSymbolKind>(*e);
    const auto numeral = key.readInteger(Numeral);
    if (!numeral) return;
    settings.NumeralStyle = static_cast<NumeralStyleKind>(*numeral);
    const auto color = key.readInteger(Color);
    if (!color) return;
    look.background = colorFromRef(*color);
    const auto face = key.readString(FontName);
    if (!face) return;
    applyFace(look.font, *face);
    const auto size = key.readInteger(FontSize);
    if (!size) return;
    // A size out of range does not end the reading: with 0 the font keeps its size and the text
    // colour is still read. A size stored as a string has already returned above, with the new
    // face applied.
    applySize(look.font, *size);
    const auto fontColor = key.readInteger(FontColor);
    if (!fontColor) return;
    look.text = colorFromRef(*fontColor);
    const auto style = key.readInteger(FontStyle);
    if (!style) return;
    addFontStyles(look.font, *style);
}

void writeStoredValues(SettingsKey& key, const StoredSettings& settings) {
    const ConsoleLook& look = settings.look;
    key.writeString(Version, CurrentVersion);
    key.writeInteger(E, static_cast<int>(settings.ExpSymbol));
    key.writeInteger(Numeral, static_cast<int>(settings.NumeralStyle));
    key.writeInteger(Color, colorToRef(look.background));
    key.writeString(FontName, look.font.family());
    // Qt gives -1 here for a font sized in pixels; applySize ignores that on the next load.
    key.writeInteger(FontSize, look.font.pointSize());
    key.writeInteger(FontColor, colorToRef(look.text));
    key.writeInteger(FontStyle, fontStyleMask(look.font));
}

void loadStoredSettings(StoredSettings& settings) {
    const PlatformSettingsStore store;
    const std::optional<SettingsKey> key = store.openKey();
    if (!key) return;
    if (!isCurrentVersion(*key)) {
        store.deleteKey();
        return;
    }
    readStoredValues(*key, settings);
}

void saveStoredSettings(const StoredSettings& settings) {
    const PlatformSettingsStore store;
    std::optional<SettingsKey> stored = store.openKey();
    if (stored && !isCurrentVersion(*stored)) stored.reset();
    // The key was opened again just now, so values added to it since start-up are carried over as
    // well.
    SettingsKey key = stored.value_or(SettingsKey());
    writeStoredValues(key, settings);
    store.writeKey(key);
}

} // namespace calcorella
