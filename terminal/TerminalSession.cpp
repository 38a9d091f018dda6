// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/TerminalSession.h"

#include "format/LineTranscript.h"

namespace calcorella {

namespace {

// Enough to tell a line of MaxInputLength characters plus '\r' from a longer one.
constexpr std::size_t KeptUnits = MaxInputLength + 2;

} // namespace

TerminalSession::TerminalSession(mec::Engine& engine, const DisplaySettings& settings, bool prompt,
                                 LineStyle style)
    : m_engine(engine), m_settings(settings), m_prompt(prompt), m_style(style) {
    m_line.reserve(KeptUnits + 2);
}

void TerminalSession::Start(std::string& out) {
    if (m_prompt) out += Prompt;
}

void TerminalSession::Feed(std::string_view bytes, std::string& out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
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
            m_line.resize(KeptUnits);
            m_decoder.Reset();
            m_overflow = true;
        }
    }
}

void TerminalSession::Finish(std::string& out) {
    if (m_lineOpen) EndLine(out);
    // Leaves the shell's prompt on a line of its own after the last "? ".
    if (m_prompt) out += '\n';
}

void TerminalSession::EndLine(std::string& out) {
    m_decoder.Finish(m_line);
    if (!m_overflow && !m_line.empty() && m_line.back() == u'\r') m_line.pop_back();
    const std::vector<std::u16string> lines = LineTranscript(m_engine, m_line, m_settings);
    // The error report and the length message both start with "! ".
    if (!lines.empty() && lines.front().starts_with(u"! ")) m_errorReported = true;
    for (const std::u16string& line : lines) AppendLine(out, line, m_style);
    if (m_prompt) out += Prompt;
    m_line.clear();
    m_lineOpen = false;
    m_overflow = false;
}

} // namespace calcorella
