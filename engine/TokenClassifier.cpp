// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Characters.h"
#include "engine/Classification.h"
#include "engine/DecimalConversion.h"
#include "engine/Engine.h"
#include "engine/NumericConstants.h"
#include "engine/Operators.h"

#include <cmath>
#include <limits>
#include <optional>

namespace mec {

// Gives the tokenizer's raw runs their final kinds. Number and superscript runs become entries in
// the engine's Numbers, operator runs are matched by spelling, and identifiers are looked up among
// constants, functions, "ans" and variables. An unmatched name stays unknown until the next token
// is seen, since a following '=' turns it into a new variable. A fault marks its token and clears
// SyntaxOk, but the loop goes on, so one run marks the faults of the whole line.
const std::array<TNamedConstant, 8> NamedConstants{{
    {u"\u03C0", Pi},
    {u"pi", Pi},
    {u"euler", std::exp(1.0)},
    {u"golden", 1.618033988749895},
    {u"silver", 2.414213562373095},
    {u"plastic", 1.324717957244746},
    {u"minfloat", std::numeric_limits<double>::denorm_min()},
    {u"maxfloat", std::numeric_limits<double>::max()},
}};

namespace {

bool isExponentSign(char16_t c) {
    return c == chars::ExponentHash || c == chars::ExponentE;
}

std::optional<double> plainNumber(std::u16string_view text) {
    // An exponent sign in front leaves no mantissa, and one at the end leaves no exponent.
    if (text.empty() || isExponentSign(text.front()) || isExponentSign(text.back()))
        return std::nullopt;
    NarrowBuffer buffer;
    return DecimalToDouble(NormalizeNumber(text, buffer));
}

// A number run, also in the degree form "30°", which converts to radians.
std::optional<double> numberRunValue(std::u16string_view text) {
    std::optional<double> value = plainNumber(text);
    if (!value && !text.empty() && text.back() == chars::Degree) {
        // "30°" is read as 30 and becomes 30 * Pi / 180, about 0.5236. A lone degree sign leaves
        // an empty text, which plainNumber refuses.
        value = plainNumber(text.substr(0, text.size() - 1));
        if (value) value = *value * Pi / 180;
    }
    return value;
}

std::optional<double> superscriptValue(std::u16string_view text) {
    NarrowBuffer buffer;
    return DecimalToDouble(NormalizeSuperscript(text, buffer));
}

class Classifier {
public:
    explicit Classifier(Engine& engine) : m_engine(engine) {}

    bool run() {
        for (int k = 1; k <= m_engine.TokenCount; ++k) {
            classify(k);
            // Looks one token back because classify(k) may just have turned that unknown name into
            // a new variable. Testing token k itself would reject every first assignment.
            if (k > 1 && m_engine.Tokens[k - 1].name == kind::Unknown) m_engine.SyntaxOk = false;
        }
        // The last token has no successor that could still define it.
        if (m_engine.Tokens[m_engine.TokenCount].name == kind::Unknown) m_engine.SyntaxOk = false;
        return m_engine.SyntaxOk;
    }

private:
    void classify(int k) {
        TToken& token = m_engine.Tokens[k];
        switch (token.name) {
        case kind::Number: setNumber(token, numberRunValue(token.text)); break;
        case kind::Power: setNumber(token, superscriptValue(token.text)); break;
        case kind::OperatorRun: setOperator(token); break;
        case kind::Identifier: setIdentifier(token); break;
        case u'=':
            // A variable that already exists keeps its kind and index, and the syntax check
            // accepts it before '=' as well.
            if (k > 1 && m_engine.Tokens[k - 1].name == kind::Unknown)
                defineVariable(m_engine.Tokens[k - 1]);
            break;
        default: break;
        }
    }

    void fail(TToken& token, char16_t name, std::u16string_view message) {
        token.name = name;
        token.emsg = message;
        m_engine.SyntaxOk = false;
    }

    void addNumber(TToken& token, double value) {
        // Slot 0 stays unused. Named constants take a slot for each use, just like typed numbers.
        m_engine.Numbers[++m_numbers] = value;
        token.data = m_numbers;
    }

    void setNumber(TToken& token, std::optional<double> value) {
        if (value)
            addNumber(token, *value);
        else
            fail(token, kind::Malformed, msg::WrongNumber);
    }

    void setOperator(TToken& token) {
        // The whole run has to match one spelling; it is never split into shorter operators.
        for (const OperatorSpelling& op : OperatorSpellings) {
            if (op.text == token.text) {
                token.name = op.kind;
                return;
            }
        }
        fail(token, kind::Malformed, msg::WrongOperator);
    }

    void setIdentifier(TToken& token) {
        // The order of the lookups sets precedence. A constant or function name never becomes
        // unknown, so it cannot be defined as a variable. Exact comparison is enough because the
        // working text is already in lower case.
        for (const TNamedConstant& constant : NamedConstants) {
            if (constant.name == token.text) {
                token.name = kind::Constant;
                addNumber(token, constant.value);
                return;
            }
        }
        for (int i = 1; i <= IdenCount; ++i) {
            if (IdenTable[i].name == token.text) return setReference(token, kind::Function, i);
        }
        // Index 0 is reserved for "ans"; user variables start at 1.
        if (token.text == AnsName) return setReference(token, kind::Variable, 0);
        for (int i = 1; i <= m_engine.VarCount; ++i) {
            if (m_engine.VarNames[i] == token.text) return setReference(token, kind::Variable, i);
        }
        token.name = kind::Unknown;
        // Provisional: defineVariable clears this message when '=' follows.
        token.emsg = msg::UnknownIden;
    }

    static void setReference(TToken& token, char16_t name, int index) {
        token.name = name;
        token.data = index;
    }

    // The unknown identifier directly before '=' becomes a new variable; the registration stays
    // even when the rest of the line fails.
    void defineVariable(TToken& token) {
        if (m_engine.VarCount >= MaxVars) {
            token.emsg = msg::OverflowIden;
            m_engine.SyntaxOk = false;
            return;
        }
        // Registered at once, so in "x=2;x+1" the second x is already found as a variable.
        m_engine.VarNames[++m_engine.VarCount] = token.text;
        token.name = kind::Assigned;
        token.data = m_engine.VarCount;
        token.emsg = {};
    }

    Engine& m_engine;
    // Starts at 0 for each line, so numbers of the line before are overwritten.
    int m_numbers = 0;
};

} // namespace

bool ClassifyTokens(Engine& engine) {
    return Classifier(engine).run();
}

} // namespace mec
