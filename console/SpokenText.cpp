// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/SpokenText.h"

#include "engine/Characters.h"

namespace calcorella {

// The parameter is a copy, so replacing every mark leaves the caller's string as it was.
QString spokenText(QString shown) {
    return shown.replace(QChar(mec::chars::ExponentE), QLatin1String(" times ten to the "));
}

} // namespace calcorella
