// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Masks every floating-point exception for the lifetime of the object and restores the caller's
// environment afterwards. x86-64 computes doubles in SSE registers, which have no x87-style
// precision control, so there is no precision setting to change.

#include <cfenv>

namespace mec {

class MaskedFloatingPoint {
public:
    MaskedFloatingPoint();
    ~MaskedFloatingPoint();
    MaskedFloatingPoint(const MaskedFloatingPoint&) = delete;
    MaskedFloatingPoint& operator=(const MaskedFloatingPoint&) = delete;

private:
    std::fenv_t m_saved;
#ifdef _WIN32
    unsigned int m_callerMasks = 0; // MinGW's fenv_t does not keep the SSE traps
#endif
};

} // namespace mec
