// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text the console hands a screen reader to say, as against what it shows: the exponent mark,
// which speech engines know no name for and spell out as a code point, becomes words.

#include <QString>

namespace calcorella {

QString spokenText(QString shown);

} // namespace calcorella
