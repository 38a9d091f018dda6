// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's standard input, output and error as UTF-8 bytes, whatever the platform: a
// Windows console is read and written in UTF-16 and converted at this boundary.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace calcorella {

enum class StandardStream { Input, Output, Error };

bool IsTerminal(StandardStream stream);

// Waits for input and reads what is there, at most buffer.size() bytes (at least 6): 0 at the end
// of input, nullopt on a read error.
std::optional<std::size_t> ReadInput(std::span<char> buffer);

// Writes every byte; false on a write error.
bool WriteAll(StandardStream stream, std::string_view bytes);

struct StreamFailure {
    StandardStream stream;
    std::string reason; // in the system's words: "No space left on device"
};

// The first error of ReadInput or WriteAll in this run, if any.
std::optional<StreamFailure> FirstStreamFailure();

} // namespace calcorella
