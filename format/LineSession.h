// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One calculator session without a screen: the engine, which keeps its variables and "ans" from
// line to line, and the display settings. Entering a line gives what the console appends below
// it, and what kind of answer that is.

#include "engine/Engine.h"
#include "format/DisplaySettings.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calcorella {

// Longest input handed to the engine; a longer one gets TooLongMessage() instead.
inline constexpr std::size_t MaxInputLength = 255;
static_assert(MaxInputLength <= std::size_t{mec::MaxInput});

std::u16string TooLongMessage();
inline constexpr std::u16string_view SeparatorLine = u" ";

struct LineResult {
    enum class Kind {
        Empty,   // nothing entered: no lines
        TooLong, // the length message: the engine did not see the line
        Values,  // one "= " line per value
        Errors,  // the error report
    };
    Kind kind = Kind::Empty;
    // In order, the separator line last; none for an empty input.
    std::vector<std::u16string> lines;
};

class LineSession {
public:
    explicit LineSession(const DisplaySettings& settings = {});

    LineResult Enter(std::u16string_view input);

    DisplaySettings& Settings() { return m_settings; }
    const DisplaySettings& Settings() const { return m_settings; }
    const mec::Engine& Engine() const { return *m_engine; }

private:
    std::unique_ptr<mec::Engine> m_engine; // its tables are too large for a thread's stack
    DisplaySettings m_settings;
};

} // namespace calcorella
