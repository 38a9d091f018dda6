// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatingPointTraps.h"

#include <cfenv>
#include <float.h>

namespace mec::test {

namespace {

// The control word's mask bit of each exception: set means masked, no trap.
struct MaskBit {
    int exception;
    unsigned int mask;
};
constexpr MaskBit MaskBits[] = {{FE_INVALID, _EM_INVALID},
                                {FE_DIVBYZERO, _EM_ZERODIVIDE},
                                {FE_OVERFLOW, _EM_OVERFLOW},
                                {FE_UNDERFLOW, _EM_UNDERFLOW},
                                {FE_INEXACT, _EM_INEXACT}};

unsigned int ControlWord() {
    unsigned int word = 0;
    _controlfp_s(&word, 0, 0);
    return word;
}

} // namespace

void EnableTraps(int exceptions) {
    unsigned int word = ControlWord();
    for (const MaskBit& bit : MaskBits) {
        if (exceptions & bit.exception) word &= ~bit.mask;
    }
    // A flag already raised would trap at the next operation.
    _clearfp();
    unsigned int ignored = 0;
    _controlfp_s(&ignored, word, _MCW_EM);
}

int EnabledTraps() {
    const unsigned int word = ControlWord();
    int exceptions = 0;
    for (const MaskBit& bit : MaskBits) {
        if ((word & bit.mask) == 0) exceptions |= bit.exception;
    }
    return exceptions;
}

void DisableAllTraps() {
    unsigned int ignored = 0;
    _controlfp_s(&ignored, _MCW_EM, _MCW_EM);
}

} // namespace mec::test
