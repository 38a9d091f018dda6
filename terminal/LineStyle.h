// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the terminal program writes the window's lines. A pipe or a file gets them exactly as the
// window shows them; a terminal gets the input's control characters made visible and, unless
// the user declines colour, the error report in bold red.

#include <string>
#include <string_view>

namespace calcorella {

enum class ColorChoice { Auto, Never };

struct LineStyle {
    bool visibleControls = false;
    bool colour = false;
};

// noColorVariable is the value of NO_COLOR, or null when it is not set.
LineStyle ChooseLineStyle(bool outputIsTerminal, ColorChoice color, const char* noColorVariable);

// Appends line in UTF-8 and its '\n'.
void AppendLine(std::string& out, std::u16string_view line, const LineStyle& style);

} // namespace calcorella
