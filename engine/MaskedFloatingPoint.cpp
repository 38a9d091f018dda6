// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MaskedFloatingPoint.h"

namespace mec {

// feholdexcept saves the environment, clears the status flags and selects non-stop mode; fesetenv
// restores the saved state.
MaskedFloatingPoint::MaskedFloatingPoint() {
    std::feholdexcept(&m_saved);
}

MaskedFloatingPoint::~MaskedFloatingPoint() {
    std::fesetenv(&m_saved);
}

} // namespace mec
