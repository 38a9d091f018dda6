// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers and automation tools get of the window's own widgets: the console's, the
// status panels' and the About box's accessible interfaces, and the console's hold on its text
// events during Enter. The program entry installs them before its first window, and so does the
// window tests' support: the first interface made for a widget is the one kept, so a widget made
// before would keep Qt's default one.

namespace calcorella {

// A second call changes nothing.
void installAccessibility();

} // namespace calcorella
