// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/TerminalSession.h"

#include "format/Prompt.h"

namespace calcorella {

namespace {

// Enough to tell a line of MaxInputLength characters plus '\r' from a longer one.
constexpr std::size_t KeptUnits = MaxInputLength + 2;

} // namespace

TerminalSession::TerminalSession(LineSession& lines, bool prompt, LineStyle style)
    : m_lines(lines), m_prompt(prompt), m_style(style) {
    // Feed lets a line pass KeptUnits for a moment before cutting it back, hence the spare room.
    m_line.reserve(KeptUnits + 2);
}

void TerminalSession::Start(std::string& out) {
    if (m_prompt) AppendUtf8(out, Prompt);
}

void TerminalSession::Feed(std::string_view bytes, std::string& out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // The rest of a line that is too long is skipped undecoded. The '\n' that ends it may come
        // in a later call, and is then handled below like any other.
        if (m_overflow) {
            i = bytes.find('\n', i);
            if (i == std::string_view::npos) return;
        }
        const auto byte = static_cast<unsigned char>(bytes[i++]);
        m_lineOpen = true;
        if (byte == '\n') {
            EndLine(out);
            continue;
        }
        m_decoder.Decode(byte, m_line);
        if (m_line.size() > KeptUnits) {
            // The kept part is still longer than MaxInputLength, so the cut line cannot pass for
            // one that fits.
            m_line.resize(KeptUnits);
            // The bytes that would complete a half-read character are about to be skipped.
            m_decoder.Reset();
            m_overflow = true;
        }
    }
}

void TerminalSession::Finish(std::string& out) {
    // Input that ends in '\n' has no open line here, so no extra empty line is entered.
    if (m_lineOpen) EndLine(out);
    // Leaves the shell's prompt on a line of its own after the last prompt.
    if (m_prompt) out += '\n';
}

void TerminalSession::EndLine(std::string& out) {
    m_decoder.Finish(m_line);
    // A cut line does not end at its real end, so a '\r' there is not part of a line break.
    if (!m_overflow && !m_line.empty() && m_line.back() == u'\r') m_line.pop_back();
    const LineResult result = m_lines.Enter(m_line);
    using Kind = LineResult::Kind;
    if (result.kind == Kind::Errors || result.kind == Kind::TooLong) m_errorReported = true;
    for (const std::u16string& line : result.lines) AppendLine(out, line, m_style);
    if (m_prompt) AppendUtf8(out, Prompt);
    m_line.clear();
    m_lineOpen = false;
    m_overflow = false;
}

} // namespace calcorella
