// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/LineStyle.h"

#include "format/Utf8.h"
#include "terminal/VisibleControls.h"

namespace calcorella {

namespace {

// Turns UTF-16 lines into UTF-8 output, wrapping error lines in colour codes when the chosen style
// permits it.
constexpr std::string_view ErrorColour = "\x1B[1;31m";
constexpr std::string_view PlainColour = "\x1B[0m";

// The error report's heading and echo lines start with "! ", its message lines with "→ ".
bool IsErrorLine(std::u16string_view line) {
    return line.starts_with(u"! ") || line.starts_with(u"\u2192 ");
}

} // namespace

LineStyle ChooseLineStyle(bool outputIsTerminal, ColorChoice color, const char* noColorVariable) {
    // The default style has both flags off, so a pipe or file gets no escape sequences added here.
    if (!outputIsTerminal) return {};
    // An empty NO_COLOR counts as unset: with Auto, "" leaves colour on and "1" turns it off.
    const bool noColor = noColorVariable != nullptr && *noColorVariable != '\0';
    return {.visibleControls = true, .colour = color == ColorChoice::Auto && !noColor};
}

void AppendLine(std::string& out, std::u16string_view line, const LineStyle& style) {
    const bool coloured = style.colour && IsErrorLine(line);
    if (coloured) out += ErrorColour;
    if (style.visibleControls) {
        AppendUtf8(out, ShowControls(line));
    } else {
        AppendUtf8(out, line);
    }
    // The reset comes before the newline, so the colour cannot run into the next line.
    if (coloured) out += PlainColour;
    out += '\n';
}

} // namespace calcorella
