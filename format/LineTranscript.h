// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the console appends below the prompt line when one input is entered: the value lines or
// the error report, then the separator line.

#include "engine/Engine.h"
#include "format/DisplaySettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace calcorella {

// Longest input handed to the engine; a longer one gets TooLongMessage instead.
inline constexpr std::size_t MaxInputLength = 255;

inline constexpr std::u16string_view TooLongMessage =
    u"! The expression is too long. It can not be longer than 255 characters !";
inline constexpr std::u16string_view SeparatorLine = u" ";

// Nothing for an empty input; otherwise the lines in order, the separator line last.
// The engine keeps its variables and "ans" from call to call.
std::vector<std::u16string> LineTranscript(mec::Engine& engine, std::u16string_view input,
                                           const DisplaySettings& settings);

} // namespace calcorella
