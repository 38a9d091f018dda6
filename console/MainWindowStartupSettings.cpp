// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleLook.h"
#include "console/MainWindow.h"
#include "console/StoredSettings.h"
#include "settings/PlatformSettingsStore.h"

using calcorella::PlatformSettingsStore;
using calcorella::SettingsKey;
using calcorella::StoredSettings;

// Read once, while the window is created: the key of the current layout is read as far as its
// values can be; a key of another layout is deleted.
void MainWindow::readStoredSettings() {
    const PlatformSettingsStore store;
    const std::optional<SettingsKey> key = store.openKey();
    if (!key) return;
    if (!calcorella::isCurrentVersion(*key)) {
        store.deleteKey();
        return;
    }
    StoredSettings stored{display.ExpSymbol, display.NumeralStyle,
                          calcorella::consoleLook(*console)};
    calcorella::readStoredValues(*key, stored);
    display.ExpSymbol = stored.ExpSymbol;
    display.NumeralStyle = stored.NumeralStyle;
    calcorella::applyConsoleLook(*console, stored.look);
}

// Written once, when the window closes; values of the key that this program does not know
// stay as they are. A key of another layout (one that appeared while the program ran) is
// replaced whole, never merged into.
void MainWindow::writeStoredSettings() const {
    const PlatformSettingsStore store;
    std::optional<SettingsKey> stored = store.openKey();
    if (stored && !calcorella::isCurrentVersion(*stored)) stored.reset();
    SettingsKey key = stored.value_or(SettingsKey());
    calcorella::writeStoredValues(
        key, {display.ExpSymbol, display.NumeralStyle, calcorella::consoleLook(*console)});
    store.writeKey(key);
}
