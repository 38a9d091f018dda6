// SPDX-License-Identifier: GPL-3.0-or-later
// Qt has no public key mapper: Qt 6.4 answers through the platform integration with combined
// ints, Qt 6.7 and later through QPlatformKeyMapper with key combinations. QKeyMapper fronts both.
#include "console/KeymapQtPrivate.h"

#include <QKeyCombination>
#include <QKeyEvent>
#include <private/qkeymapper_p.h>
#include <type_traits>

namespace calcorella {

namespace {

template <typename Possible> int keyOf(Possible possible) {
    if constexpr (std::is_same_v<Possible, int>) {
        return QKeyCombination::fromCombined(possible).key();
    } else {
        return possible.key();
    }
}

} // namespace

int unmodifiedKeyOf(const QKeyEvent& event) {
    // Qt 6.4 takes the event as non-const; neither version changes it.
    const auto keys = QKeyMapper::possibleKeys(const_cast<QKeyEvent*>(&event));
    return keys.isEmpty() ? 0 : keyOf(keys.first());
}

} // namespace calcorella
