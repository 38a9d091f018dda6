// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/LineSession.h"

#include "format/ValueFormat.h"

#include <array>
#include <charconv>

namespace calcorella {

namespace {

// Runs console lines through one lasting engine and turns each outcome into lines of text. Enter
// stops empty and overlong input before the engine sees it, then parses, and evaluates only when
// parsing succeeds. The answer is either the engine's results or a report built from the messages
// left in its tokens. Because the engine outlives the call, variables set by one line are there
// for the next.
constexpr std::u16string_view ValuePrefix = u"= ";
constexpr std::u16string_view ErrorHeading = u"! Syntax is wrong, because of ...";
constexpr std::u16string_view ErrorPrefix = u"! ";
constexpr char16_t FaultMark = u'\u2198';
constexpr std::u16string_view FaultPrefix = u"\u2192 ";

void AppendValues(std::vector<std::u16string>& lines, const mec::Engine& engine,
                  const DisplaySettings& settings) {
    // Results count from 1, as tokens do.
    for (int i = 1; i <= engine.ResultCount; ++i) {
        std::u16string line(ValuePrefix);
        line += DisplayValue(engine.Results[i], settings);
        lines.push_back(std::move(line));
    }
}

// The whole line again, each faulty token marked.
std::u16string MarkedTokens(const mec::Engine& engine) {
    std::u16string line(ErrorPrefix);
    for (int i = 1; i <= engine.TokenCount; ++i) {
        const mec::TToken& token = engine.Tokens[i];
        if (!token.emsg.empty()) line += FaultMark;
        // Token texts carry no blanks between them and come from the lowered working text, so "2 $
        // 3" is shown as "2↘$3" after the prefix.
        line += token.text;
    }
    return line;
}

// A misplaced token is named with the token before it, when there is one.
std::u16string FaultLine(const mec::Engine& engine, int i) {
    const mec::TToken& token = engine.Tokens[i];
    std::u16string line(FaultPrefix);
    // Compares the message's text. The first token has no neighbour, so it gets the plain form
    // even when misplaced.
    const bool neighbourForm = token.emsg == mec::msg::WrongPlace && i >= 2;
    if (neighbourForm) {
        line += engine.Tokens[i - 1].text;
        line += u' ';
    }
    line += token.text;
    line += u" : ";
    line += token.emsg;
    if (neighbourForm) {
        line += u" of ";
        line += token.text;
    }
    return line;
}

void AppendErrorReport(std::vector<std::u16string>& lines, const mec::Engine& engine) {
    lines.emplace_back(ErrorHeading);
    lines.push_back(MarkedTokens(engine));
    for (int i = 1; i <= engine.TokenCount; ++i) {
        // A line with several faults gets one explanation for each, in token order.
        if (!engine.Tokens[i].emsg.empty()) lines.push_back(FaultLine(engine, i));
    }
}

} // namespace

std::u16string TooLongMessage() {
    // The number is taken from MaxInputLength, so the message follows the limit if it changes.
    std::array<char, 24> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), MaxInputLength).ptr;
    std::u16string message(u"! The expression is too long. It can not be longer than ");
    // Widens each char to char16_t, which is exact for decimal digits.
    message.append(digits.data(), end);
    message += u" characters !";
    return message;
}

// Settings are copied, so later changes through Settings() affect this session alone.
LineSession::LineSession(const DisplaySettings& settings)
    : m_engine(std::make_unique<mec::Engine>()), m_settings(settings) {}

LineResult LineSession::Enter(std::u16string_view input) {
    LineResult result;
    if (input.empty()) return result;
    // Counts UTF-16 units, so a character outside the basic plane counts twice.
    if (input.size() > MaxInputLength) {
        result.kind = LineResult::Kind::TooLong;
        result.lines.push_back(TooLongMessage());
    } else {
        m_engine->ExprText.assign(input);
        if (m_engine->ParseExpression()) {
            m_engine->EvaluateExpression();
            result.kind = LineResult::Kind::Values;
            AppendValues(result.lines, *m_engine, m_settings);
        } else {
            result.kind = LineResult::Kind::Errors;
            // Reads the tokens of the parse that just failed, so it must run before the engine
            // gets another line.
            AppendErrorReport(result.lines, *m_engine);
        }
    }
    // Closes the too-long message as well as values and errors; only empty input returns earlier
    // without it.
    result.lines.emplace_back(SeparatorLine);
    return result;
}

} // namespace calcorella
