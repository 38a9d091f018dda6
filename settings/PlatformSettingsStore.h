// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings store of this platform: the current user's registry on Windows, a file in the
// desktop's configuration folder elsewhere. Both hand over the key as a SettingsKey.

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "settings/RegistrySettingsStore.h"
namespace calcorella {
using PlatformSettingsStore = RegistrySettingsStore;
}
#else
#include "settings/SettingsStore.h"
namespace calcorella {
using PlatformSettingsStore = SettingsStore;
}
#endif
