// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers see of the About box: a dialog, read out with its texts when it opens,
// and its maker's link as a link that can be pressed.

namespace calcorella {

// Makes the About boxes' and their links' accessible interfaces, from the first box on.
struct AboutBoxAccessibleFactory {
    AboutBoxAccessibleFactory();
};

} // namespace calcorella
