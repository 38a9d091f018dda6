// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"

namespace mec {

// Variables and "ans" start at 0; FuncTable is constant data in IdenTable order.
Engine::Engine() = default;

bool Engine::ParseExpression() {
    if (!Tokenize()) return false;
    if (!CheckSyntax()) return false;
    RewriteTokens();
    ConvertToPostfix();
    return true;
}

} // namespace mec
