// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers hear of the status bar's panels: what each number is, then the number
// (" L: 3" is read "Input length: 3"). The name follows the panel's text, so that a new number
// raises one event, the text's own.

namespace calcorella {

// Makes the status panels' accessible interfaces.
void installStatusPanelAccessibleFactory();

} // namespace calcorella
