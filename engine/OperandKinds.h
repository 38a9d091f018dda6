// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Token kinds that end an operand, as the syntax check and the postfix writer both need them.

#include "engine/Engine.h"

namespace mec {

constexpr bool isOperandEndWithoutPower(char16_t k) {
    return k == u')' || k == kind::Constant || k == kind::Number || k == kind::Variable;
}

// A superscript power ends an operand too: "2²" is a whole operand.
constexpr bool isOperandEnd(char16_t k) {
    return isOperandEndWithoutPower(k) || k == kind::Power;
}

} // namespace mec
