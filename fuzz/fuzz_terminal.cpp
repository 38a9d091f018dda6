// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes, invalid UTF-8 and very long lines included, through the terminal session,
// delivered in pieces whose sizes the input itself chooses.

#include "terminal/TerminalSession.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Every piece of output is a whole line, and the output is well-formed UTF-8.
void checkOutput(const std::string& out) {
    if (!out.empty() && out.back() != '\n') std::abort();
    const std::u16string decoded = calcorella::Utf8ToUtf16(out);
    if (calcorella::Utf16ToUtf8(decoded) != out) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    calcorella::LineSession lines;
    calcorella::TerminalSession session(lines, false);
    std::string out;
    session.Start(out);
    for (std::size_t at = 0; at < input.size(); at += piece)
        session.Feed(input.substr(at, std::min(piece, input.size() - at)), out);
    session.Finish(out);
    checkOutput(out);
    return 0;
}
