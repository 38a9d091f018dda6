// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The platform keymap's answer to "which key is this without modifiers", which Qt keeps private.

class QKeyEvent;

namespace calcorella {

// The Qt key that the keymap puts at the event's key without modifiers (Shift+2 gives the 2 key
// whatever the layout puts on it), or 0 where the platform knows no such key.
int unmodifiedKeyOf(const QKeyEvent& event);

} // namespace calcorella
