// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The classification step of Tokenize: turns the scanned runs into their final token kinds.

namespace mec {

class Engine;

// Classifies Tokens[1..TokenCount] and returns SyntaxOk.
bool ClassifyTokens(Engine& engine);

} // namespace mec
