// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatingPointTraps.h"

#include <fenv.h>

namespace mec::test {

// Passes FE_ flags straight to glibc's trap functions; enabling adds to the traps already on,
// disabling clears them all.
void EnableTraps(int exceptions) {
    feenableexcept(exceptions);
}

int EnabledTraps() {
    return fegetexcept();
}

void DisableAllTraps() {
    fedisableexcept(FE_ALL_EXCEPT);
}

} // namespace mec::test
