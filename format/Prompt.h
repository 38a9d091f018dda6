// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The prompt that opens every input line, in the window and in the terminal.

#include <string_view>

namespace calcorella {

inline constexpr std::u16string_view Prompt = u"? ";
inline constexpr int PromptLength = static_cast<int>(Prompt.size());

} // namespace calcorella
