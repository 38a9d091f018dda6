// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary UTF-16 text (lone surrogates included) through the engine. One engine serves every
// input, so variables pile up past the table's capacity as a long session would.

#include "engine/Engine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool isBlankOrEmpty(const std::u16string& text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' '; });
}

bool someTokenHasMessage(const mec::Engine& engine) {
    for (int i = 1; i <= engine.TokenCount; ++i)
        if (!engine.Tokens[i].emsg.empty()) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static mec::Engine engine;
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));

    engine.ExprText = text;
    if (engine.ParseExpression()) {
        engine.EvaluateExpression();
        if (engine.ResultCount < 1 || engine.ResultCount > mec::MaxResults) std::abort();
    } else if (text.size() <= mec::MaxInput && !isBlankOrEmpty(text) &&
               !someTokenHasMessage(engine)) {
        std::abort();
    }
    return 0;
}
