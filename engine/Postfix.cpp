// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"
#include "engine/OperandKinds.h"
#include "engine/Operators.h"

namespace mec {
namespace {

// Kinds before which an operand end implies a multiplication: '2x', '2(3)', 'x²3', '2√4'.
constexpr bool startsImplicitFactor(char16_t k) {
    return k == u'(' || k == kind::Constant || k == kind::Number || k == kind::Variable ||
           k == u'\\' || k == kind::Function;
}

// An operator waiting for its right operand. Priority 0 marks an open bracket or the stack bottom.
struct StackEntry {
    int code;
    int data;
    int priority;
};

// Emits operands at once and holds operators back until one of equal or lower priority, a
// separator or a closing bracket arrives: "1+2*3" becomes 1 2 3 * +.
class PostfixWriter {
public:
    explicit PostfixWriter(Engine& engine) : m_engine(engine) {
        m_engine.PostfixCount = 0;
        m_stack[0] = {0, 0, 0};
    }

    void run() {
        for (int i = 1; i <= m_engine.RewrittenCount; ++i) take(i);
        emitWhile(1);
    }

private:
    void emit(int code, int data) { m_engine.Postfix[++m_engine.PostfixCount] = {code, data}; }

    void push(int code, int data, int priority) { m_stack[++m_top] = {code, data, priority}; }

    // minPriority must be at least 1. The zero priority of brackets and of slot 0 is what stops
    // the loop, as there is no separate check for an empty stack.
    void emitWhile(int minPriority) {
        while (m_stack[m_top].priority >= minPriority) {
            emit(m_stack[m_top].code, m_stack[m_top].data);
            --m_top;
        }
    }

    void take(int i) {
        const TRewriteItem& item = m_engine.Rewritten[i];
        switch (item.name) {
        case kind::Number:
        case kind::Constant: emit(code::PushNumber, item.data); return;
        case kind::Variable: emit(code::PushVariable, item.data); return;
        case kind::Assigned: return; // the '=' after it carries the variable
        case u'(': push(0, 0, 0); return;
        case u')':
            // Emits what is pending inside the bracket, then drops the bracket itself. A function
            // before it stays on the stack, so SetArgCount precedes CallFunction and the count is
            // ready when the call runs.
            emitWhile(1);
            --m_top;
            emit(code::SetArgCount, item.data);
            return;
        case u',': emitWhile(1); return;
        case u';':
            // Brackets still open are dropped without emitting anything.
            for (; m_top > 0; --m_top)
                if (m_stack[m_top].priority != 0) emit(m_stack[m_top].code, m_stack[m_top].data);
            emit(code::EndStatement, 0);
            return;
        // Nothing is popped, and the loosest priority keeps Assign behind the whole right side.
        // The item before '=' must be the variable.
        case u'=': push(code::Assign, m_engine.Rewritten[i - 1].data, AssignPriority); return;
        case kind::Power:
            // Prefix operators bind tighter and leave first, so "-2²" is (-2)², which is 4.
            emitWhile(PowerPriority);
            push(code::Power, 0, PowerPriority);
            emit(code::PushNumber, item.data);
            return;
        default: takeOperator(item); return;
        }
    }

    void takeOperator(const TRewriteItem& item) {
        const OperatorInfo op = OperatorOf(item.name);
        if (op.prefix) {
            // A prefix operator completes no operand to its left, so nothing is emitted yet:
            // "2*-3" becomes 2 3 Negate Multiply.
            push(op.code, item.name == kind::Function ? item.data : 0, op.priority);
        } else {
            // Equal priorities leave too, which groups from the left: "2^3^2" is (2^3)^2, so 64.
            emitWhile(op.priority);
            push(op.code, 0, op.priority);
        }
    }

    Engine& m_engine;
    // Slot 0 is the bottom, never emitted; only slots up to m_top are ever read.
    std::array<StackEntry, MaxRewritten + 1> m_stack;
    int m_top = 0;
};

} // namespace

void Engine::RewriteTokens() {
    // Implicit multiplication.
    RewrittenCount = 0;
    char16_t prev = u' ';
    for (int k = 1; k <= TokenCount; ++k) {
        const TToken& token = Tokens[k];
        // "2x(3)" becomes "2*x*(3)". A function name is no operand end, so its bracket gets no
        // '*'.
        if (startsImplicitFactor(token.name) && isOperandEnd(prev))
            Rewritten[++RewrittenCount] = {u'*', 0};
        Rewritten[++RewrittenCount] = {token.name, token.data};
        prev = token.name;
    }
    // Unary and binary forms of '-' and '||'.
    prev = u' ';
    for (int i = 1; i <= RewrittenCount; ++i) {
        TRewriteItem& item = Rewritten[i];
        // prev holds the name already rewritten; a binary minus is no operand end, so a separate
        // '-' after it stays a negation.
        if (item.name == u'-' && isOperandEnd(prev)) item.name = kind::BinaryMinus;
        if (item.name == u'~' && !isOperandEnd(prev)) item.name = kind::PrefixBars;
        prev = item.name;
    }
    // An existing variable or "ans" before '=' is assigned like a new one.
    for (int i = 2; i <= RewrittenCount; ++i)
        if (Rewritten[i].name == u'=' && Rewritten[i - 1].name == kind::Variable)
            Rewritten[i - 1].name = kind::Assigned;
}

void Engine::ConvertToPostfix() {
    PostfixWriter(*this).run();
}

} // namespace mec
