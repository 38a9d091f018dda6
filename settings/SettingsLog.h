// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Messages of the settings store, category "calcorella.settings": a warning for each write it
// refuses or that fails and for each file it moves aside; what a read found only as debug
// output, since the window reads twice per run and the write that follows warns once.

#include <QLoggingCategory>

namespace calcorella {

Q_DECLARE_LOGGING_CATEGORY(settingsLog)

} // namespace calcorella
