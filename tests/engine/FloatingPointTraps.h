// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns floating-point exceptions into traps, as a caller of the engine might. The arguments and
// results are <cfenv>'s FE_ flags.

namespace mec::test {

void EnableTraps(int exceptions);
int EnabledTraps();
void DisableAllTraps();

} // namespace mec::test
