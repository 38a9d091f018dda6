// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"
#include "engine/OperandKinds.h"
#include "engine/Operators.h"

namespace mec {
namespace {

// Checks that a classified token row forms valid statements, writing a message into each faulty
// token's emsg and clearing SyntaxOk or BalanceOk on the engine. Placement and bracket balance are
// both checked whatever the other finds, so one run can report both. Argument counts and item
// groups are checked only after both succeed, because they read the item counts and links that
// bracket pairing stores in the tokens. Tokens are numbered from 1.
constexpr char16_t Blank = u' '; // stands for the missing token before the first one

constexpr bool isExpressionEnd(char16_t k) {
    return isOperandEnd(k) || k == u';';
}

// '-' is a prefix kind in the table and "||" is told apart by mayFollow, so neither reaches this.
constexpr bool isBinaryOperator(char16_t k) {
    // Priority 0 means the table has no operator of this kind.
    const OperatorInfo op = OperatorOf(k);
    return op.priority != 0 && !op.prefix;
}
static_assert(isBinaryOperator(u'Q') && isBinaryOperator(u'E') && !isBinaryOperator(u'-') &&
              !isBinaryOperator(u'(') && !isBinaryOperator(kind::Number));

// Whether a token of kind k may follow one of kind prev; '=' has its own rule.
constexpr bool mayFollow(char16_t k, char16_t prev) {
    switch (k) {
    case kind::Number:
    case kind::Constant:
    case kind::Variable:
    case u'-':
    case u'\\':
    case kind::Function:
    // Two operands may stand side by side, so "2 pi" passes. After a function name only '(' is
    // accepted from this group, and after a new variable none of them.
    case u'~': return prev != kind::Function && prev != kind::Assigned;
    case u'(': return prev != kind::Assigned;
    case kind::Power: return isOperandEndWithoutPower(prev);
    case u')':
    case u',':
    case u';': return isOperandEnd(prev);
    // A new variable can only open a statement.
    case kind::Assigned: return prev == Blank || prev == u';';
    default: return isBinaryOperator(k) && isOperandEnd(prev);
    }
}

class SyntaxChecker {
public:
    explicit SyntaxChecker(Engine& engine) : m_engine(engine), m_tokens(engine.Tokens) {}

    bool run() {
        checkPlacement();
        checkBalance();
        // The item counts and links are complete only when every bracket has found its partner.
        if (!m_engine.SyntaxOk || !m_engine.BalanceOk) return false;
        checkArgumentCounts();
        checkMultiItemGroups();
        return m_engine.SyntaxOk;
    }

private:
    // The first token gets Blank, so slot 0 is never consulted for a neighbour.
    char16_t previousKind(int k) const { return k > 1 ? m_tokens[k - 1].name : Blank; }

    void wrongPlace(int k) {
        m_tokens[k].emsg = msg::WrongPlace;
        m_engine.SyntaxOk = false;
    }

    void checkPlacement() {
        int lastSemicolon = 0;
        for (int k = 1; k <= m_engine.TokenCount; ++k) {
            const char16_t name = m_tokens[k].name;
            const char16_t prev = previousKind(k);
            bool ok;
            if (name == u'=') {
                // The target must be the first token of its statement and '=' the second. In
                // "x=5;y=6" the second '=' is token 6 and the semicolon token 4, so 6 - 4 = 2
                // passes; in "2x=5" it is 3 - 0 = 3 and fails.
                ok = (prev == kind::Assigned || prev == kind::Variable) && k - lastSemicolon <= 2;
            } else {
                ok = mayFollow(name, prev);
            }
            if (name == u';') lastSemicolon = k;
            if (!ok) wrongPlace(k);
        }
        // Needs at least one token; Tokenize reports failure when there is none.
        const int last = m_engine.TokenCount;
        if (!isExpressionEnd(m_tokens[last].name)) wrongPlace(last);
    }

    void unbalanced(int k, std::u16string_view message) {
        // Replaces a placement message already on this token, as the balance check runs second.
        m_tokens[k].emsg = message;
        m_engine.BalanceOk = false;
    }

    // Pairs the brackets and counts the items of each pair.
    void checkBalance() {
        struct Open {
            int position;
            int items;
        };
        // One slot per token is enough, since each '(' is itself a token.
        std::array<Open, MaxTokens> open; // only slots below depth are read
        int depth = 0;
        // Also runs at each ';', so a bracket cannot pair with one in a later statement.
        const auto closeAll = [&] {
            while (depth > 0) unbalanced(open[--depth].position, msg::MissingClose);
        };
        for (int k = 1; k <= m_engine.TokenCount; ++k) {
            switch (m_tokens[k].name) {
            // Items start at 1 and each comma adds one, so "(a,b,c)" ends with 3.
            case u'(': open[depth++] = {k, 1}; break;
            case u')':
                if (depth == 0) {
                    unbalanced(k, msg::MissingOpen);
                } else {
                    pair(open[--depth], k);
                }
                break;
            case u',':
                if (depth == 0) {
                    m_tokens[k].emsg = msg::WrongPlace;
                    m_engine.BalanceOk = false;
                } else {
                    // Only the innermost open bracket counts the comma: in "(1,(2,3))" both pairs
                    // end with 2 items.
                    ++open[depth - 1].items;
                }
                break;
            case u';': closeAll(); break;
            default: break;
            }
        }
        closeAll();
    }

    // A template because Open is local to checkBalance and cannot be named here.
    template <class Open> void pair(const Open& opening, int closing) {
        TToken& left = m_tokens[opening.position];
        TToken& right = m_tokens[closing];
        left.data = left.para = right.data = right.para = opening.items;
        left.link = closing;
        right.link = opening.position;
    }

    void checkArgumentCounts() {
        for (int k = 2; k <= m_engine.TokenCount; ++k) {
            TToken& bracket = m_tokens[k];
            if (bracket.name != u'(' || m_tokens[k - 1].name != kind::Function) continue;
            // For a function token, data is its index in IdenTable; a para of -1 there accepts any
            // number of arguments.
            const int para = IdenTable[m_tokens[k - 1].data].para;
            if (para != -1 && bracket.data < para) setError(k, msg::ParamDeficiency);
            if (para != -1 && bracket.data > para) setError(k, msg::TooParam);
            // A call counts as one item to whatever follows it, so "f(1,2)+3" is not taken for a
            // group of two. The bracket's data keeps the real argument count.
            bracket.para = 1;
            m_tokens[bracket.link].para = 1;
        }
    }

    void setError(int k, std::u16string_view message) {
        m_tokens[k].emsg = message;
        m_engine.SyntaxOk = false;
    }

    // Outside function calls a group of several items may only follow '=' and end its statement.
    void checkMultiItemGroups() {
        for (int k = 1; k <= m_engine.TokenCount; ++k) {
            const TToken& token = m_tokens[k];
            const char16_t prev = previousKind(k);
            if (token.name == u'(' && prev != u'=' && prev != kind::Function && token.data > 1)
                setError(k, msg::TooParamLeft);
            if (token.name != u'(' && token.name != u'=' && token.name != kind::Assigned &&
                prev == u')' && m_tokens[k - 1].para > 1)
                setError(k - 1, msg::TooParamRight);
        }
    }

    Engine& m_engine;
    // Refers to the engine's own array, so messages, counts and links stay there after the checker
    // is gone.
    std::array<TToken, MaxTokens + 1>& m_tokens;
};

} // namespace

// The flags are only cleared here, never set, so a failure left by an earlier stage also makes
// this return false.
bool Engine::CheckSyntax() {
    return SyntaxChecker(*this).run();
}

} // namespace mec
