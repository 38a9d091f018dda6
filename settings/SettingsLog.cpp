// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLog.h"

namespace calcorella {

Q_LOGGING_CATEGORY(settingsLog, "calcorella.settings", QtInfoMsg)

} // namespace calcorella
