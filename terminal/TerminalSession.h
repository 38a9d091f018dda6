// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The terminal front end without the terminal: UTF-8 bytes in, the transcript of every line out.
// Lines end at '\n'; a trailing '\r' is dropped. A line too long for the engine is recognised
// without keeping it, so its length costs nothing beyond reading it once.

#include "format/LineSession.h"
#include "format/Utf8.h"
#include "terminal/LineStyle.h"

#include <string>
#include <string_view>

namespace calcorella {

class TerminalSession {
public:
    // With prompt set, the prompt is written before every line that is read.
    TerminalSession(LineSession& lines, bool prompt, LineStyle style = {});

    // Appends the first prompt, if any.
    void Start(std::string& out);
    // Takes the next piece of input and appends the output of every line it completes.
    void Feed(std::string_view bytes, std::string& out);
    // End of input: a last line without '\n' is still entered.
    void Finish(std::string& out);

    // A line so far got an error report instead of values.
    bool ErrorReported() const { return m_errorReported; }

private:
    void EndLine(std::string& out);

    LineSession& m_lines;
    bool m_prompt;
    LineStyle m_style;
    Utf8Decoder m_decoder;
    std::u16string m_line;
    bool m_lineOpen = false; // bytes of an unfinished line have arrived
    bool m_overflow = false; // the line is too long; its remaining bytes are skipped
    bool m_errorReported = false;
};

} // namespace calcorella
