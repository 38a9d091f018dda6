// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Characters.h"
#include "engine/Classification.h"
#include "engine/Engine.h"

#include <algorithm>

namespace mec {
namespace {

// Cuts the input into tokens. The text is first copied with capitals lowered and other
// multiplication and division signs replaced, then each character is sorted into a class, and that
// class together with the current mode decides whether it extends the last token or starts a new
// one. Token texts are views into the engine's working copy, so they hold only until the next line
// overwrites it. Tokenize clears the previous parse first and hands over to the classifier only if
// no illegal character was found.
enum class CharClass {
    Blank,
    Number,
    Letter,
    Superscript,
    Pi,
    Root,
    Operator,
    Minus,
    Bar,
    Single,
    Equals,
    Semicolon,
    Other
};

// Tells which kind of run can still grow; Idle lets none continue by mode alone.
enum class Mode { Idle, Number, Superscript, Identifier, Minus, Operator, Wrong, Semicolon };

constexpr CharClass asciiClass(char16_t c) {
    if ((c >= u'0' && c <= u'9') || c == u'.' || c == chars::ExponentHash) return CharClass::Number;
    // Capitals need no case here because workChar has already lowered them.
    if ((c >= u'a' && c <= u'z') || c == u'_') return CharClass::Letter;
    switch (c) {
    case u' ': return CharClass::Blank;
    case u'*':
    case u'+':
    case u'/':
    case u'\\':
    case u'^':
    case u'~': return CharClass::Operator;
    case u'-': return CharClass::Minus;
    case u'|': return CharClass::Bar;
    case u'(':
    case u')':
    case u',': return CharClass::Single;
    case u'=': return CharClass::Equals;
    case u';': return CharClass::Semicolon;
    default: return CharClass::Other;
    }
}

constexpr auto AsciiClasses = [] {
    std::array<CharClass, 128> table{};
    for (char16_t c = 0; c < 128; ++c) table[c] = asciiClass(c);
    return table;
}();

constexpr CharClass classOf(char16_t c) {
    if (c < 128) return AsciiClasses[c];
    // The degree sign belongs to the number run, so "30°" reaches the classifier in one piece.
    if (c == chars::Degree || c == chars::ExponentE ||
        chars::isDigitFrom(chars::ArabicIndicZero, c) ||
        chars::isDigitFrom(chars::ExtendedArabicIndicZero, c))
        return CharClass::Number;
    if (chars::isSuperscript(c)) return CharClass::Superscript;
    if (c == u'\u03C0') return CharClass::Pi;
    if (c == u'\u221A') return CharClass::Root;
    return CharClass::Other;
}

// Cuts the working text into runs. Every run is a contiguous piece of the working text, so a
// token's text grows by widening its view.
class Scanner {
public:
    Scanner(Engine& engine, std::u16string_view work) : m_engine(engine), m_work(work) {}

    void run() {
        for (std::size_t i = 0; i < m_work.size(); ++i) step(i, classOf(m_work[i]));
    }

private:
    void start(char16_t kind, std::size_t at) {
        // Tokens count from 1. A character starts at most one token, so there are never more
        // tokens than characters.
        TToken& token = m_engine.Tokens[++m_engine.TokenCount];
        token.name = kind;
        token.text = m_work.substr(at, 1);
    }

    void append() {
        TToken& token = m_engine.Tokens[m_engine.TokenCount];
        // Correct only while the new character directly follows the token's text; a blank ends the
        // run by setting Idle.
        token.text = {token.text.data(), token.text.size() + 1};
    }

    void startOrAppend(bool continues, char16_t kind, std::size_t at, Mode next) {
        if (continues) {
            // The mode stays as it was. In "x2y" the digit leaves it at Identifier, so y still
            // joins the name; a minus after an exponent sign leaves it at Number, so the
            // exponent's digits still join.
            append();
        } else {
            start(kind, at);
            m_mode = next;
        }
    }

    bool follows(std::size_t i, char16_t a, char16_t b = 0) const {
        // Looks at the text and not at the mode, so a blank in between breaks the connection.
        return i > 0 && (m_work[i - 1] == a || (b != 0 && m_work[i - 1] == b));
    }

    void step(std::size_t i, CharClass cls) {
        switch (cls) {
        case CharClass::Blank: m_mode = Mode::Idle; break;
        case CharClass::Number:
            // Digits continue a name but letters do not continue a number: "x2" is one token, "2x"
            // is two.
            startOrAppend(m_mode == Mode::Number || m_mode == Mode::Identifier, kind::Number, i,
                          Mode::Number);
            break;
        case CharClass::Letter:
            startOrAppend(m_mode == Mode::Identifier, kind::Identifier, i, Mode::Identifier);
            break;
        case CharClass::Superscript:
            startOrAppend(m_mode == Mode::Superscript, kind::Power, i, Mode::Superscript);
            break;
        // Stands alone, so two pi signs in a row give two identifiers.
        case CharClass::Pi: startAlone(kind::Identifier, i); break;
        case CharClass::Root: startAlone(kind::OperatorRun, i); break;
        case CharClass::Operator:
            startOrAppend(m_mode == Mode::Operator || m_mode == Mode::Minus, kind::OperatorRun, i,
                          Mode::Operator);
            break;
        // After another operator a minus starts its own run: "2*-3" gives "*" and "-" separately,
        // while "--" is a single run.
        case CharClass::Minus:
            // A minus right after an exponent sign belongs to the number.
            startOrAppend(m_mode == Mode::Minus ||
                              follows(i, chars::ExponentHash, chars::ExponentE),
                          kind::OperatorRun, i, Mode::Minus);
            break;
        case CharClass::Bar:
            // Only a bar directly before it extends the run, so "||" is one token but "*|" is two.
            startOrAppend(follows(i, u'|'), kind::OperatorRun, i, Mode::Operator);
            break;
        // The character itself serves as the token's kind.
        case CharClass::Single: startAlone(m_work[i], i); break;
        case CharClass::Equals: startAlone(u'=', i); break;
        case CharClass::Semicolon:
            // ";;" gives one token, but "; ;" gives two, because the blank resets the mode.
            if (m_mode != Mode::Semicolon) start(u';', i);
            m_mode = Mode::Semicolon;
            break;
        case CharClass::Other:
            // Neighbouring illegal characters share one token and one message.
            if (m_mode != Mode::Wrong) {
                start(kind::Malformed, i);
                m_engine.Tokens[m_engine.TokenCount].emsg = msg::WrongWord;
                m_engine.SyntaxOk = false;
                m_mode = Mode::Wrong;
            } else {
                append();
            }
            break;
        }
    }

    void startAlone(char16_t kind, std::size_t at) {
        start(kind, at);
        m_mode = Mode::Idle;
    }

    Engine& m_engine;
    std::u16string_view m_work;
    Mode m_mode = Mode::Idle;
};

void clearPreviousParse(Engine& engine) {
    // Only the slots in use are wiped. Variables are not touched, so they last from line to line.
    const int tokens = std::clamp(engine.TokenCount, 0, MaxTokens);
    std::fill_n(engine.Tokens.begin() + 1, tokens, TToken{});
    engine.TokenCount = 0;
    const int rewritten = std::clamp(engine.RewrittenCount, 0, MaxRewritten);
    std::fill_n(engine.Rewritten.begin() + 1, rewritten, TRewriteItem{});
    engine.RewrittenCount = 0;
    engine.SyntaxOk = true;
    engine.BalanceOk = true;
}

// Replaces one character by one, so the working text keeps the input's length and positions.
constexpr char16_t workChar(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
    if (c == u'\u00D7' || c == u'\u00B7') return u'*';
    if (c == u'\u00F7') return u'/';
    return c;
}

} // namespace

std::u16string_view Engine::makeWorkText() {
    // Writes without a bounds check, so the length test in Tokenize has to come first.
    std::transform(ExprText.begin(), ExprText.end(), m_work.begin(), workChar);
    return {m_work.data(), ExprText.size()};
}

bool Engine::Tokenize() {
    clearPreviousParse(*this);
    // Returns with SyntaxOk still true and no tokens, so the flag alone does not reveal this
    // failure.
    if (ExprText.empty() || ExprText.size() > MaxInput) return false;
    Scanner(*this, makeWorkText()).run();
    // Happens when the input is nothing but blanks.
    if (TokenCount == 0) {
        SyntaxOk = false;
        return false;
    }
    if (!SyntaxOk) return false;
    return ClassifyTokens(*this);
}

} // namespace mec
