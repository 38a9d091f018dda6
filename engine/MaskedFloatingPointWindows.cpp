// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MaskedFloatingPoint.h"

#include <float.h>

namespace mec {

// MinGW's feholdexcept and fesetenv leave the SSE traps as they find them, so the masks are
// set and restored through the runtime's control word as well.
MaskedFloatingPoint::MaskedFloatingPoint() {
    std::feholdexcept(&m_saved);
    _controlfp_s(&m_callerMasks, 0, 0);
    unsigned int ignored = 0;
    _controlfp_s(&ignored, _MCW_EM, _MCW_EM);
}

// The flags raised here are cleared first: a trap the caller enabled must not fire for them.
MaskedFloatingPoint::~MaskedFloatingPoint() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetenv(&m_saved);
    unsigned int ignored = 0;
    _controlfp_s(&ignored, m_callerMasks, _MCW_EM);
}

} // namespace mec
