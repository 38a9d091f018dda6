// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"
#include "engine/MaskedFloatingPoint.h"
#include "engine/NumericConstants.h"
#include "engine/Operators.h"

#include <cmath>

namespace mec {
namespace {

// Evaluates the postfix list on a stack of doubles. The walk pushes operands, lets one-operand
// codes replace the top value and folds the top two values for binary codes; functions go through
// FuncTable and adjust the stack themselves. Each finished statement is appended to Results and
// stored in VarValues[0], where later statements read it as "ans". A NaN on top of the stack ends
// the walk, and the whole run happens with floating-point traps masked, so divisions by zero yield
// infinities or NaN.
double binary(int code, double a, double b) {
    switch (code) {
    case code::Add: return a + b;
    case code::Subtract: return a - b;
    case code::Multiply: return a * b;
    case code::Divide: return a / b;
    case code::Quotient: return WholePart(a / b);
    // The sign follows a: -7 and 3 give a quotient of -2, so the result is -7 + 6 = -1.
    case code::Remainder: return a - WholePart(a / b) * b;
    case code::Power: return PowerOf(a, b);
    // b is the degree. 1 / b is rarely whole, so a negative a usually gives NaN, even for the cube
    // root of -8.
    case code::Root: return PowerOf(a, 1 / b);
    case code::LogBase: return std::log(a) / std::log(b);
    case code::ScaleBinaryUp: return a * PowerOf(2, b);
    case code::ScaleBinaryDown: return a / PowerOf(2, b);
    case code::ScaleDecimal: return a * PowerOf(10, b);
    case code::Minimum: return b > a ? a : b;
    case code::Maximum: return a > b ? a : b;
    case code::Distance: return std::fabs(a - b);
    case code::ArithmeticMean: return (a + b) / 2;
    case code::GeometricMean: return std::sqrt(a * b);
    case code::HarmonicMean: return ((a * 2) * b) / (a + b);
    case code::QuadraticMean: return std::sqrt((a * a + b * b) / 2);
    default: return NaN;
    }
}

class StackMachine {
public:
    explicit StackMachine(Engine& engine) : e(engine) {}

    void run() {
        // The NaN test below reads slot 0 while the stack is empty, so it must hold an ordinary
        // number.
        e.ValueStack[0] = 0.0;
        e.StackTop = 0;
        e.ArgCount = 1;
        e.ResultCount = 0;
        for (int i = 1; i <= e.PostfixCount; ++i) {
            // Tested before every item, EndStatement included: "1; 0/0; 2" records 1 and NaN, and
            // the 2 is never evaluated.
            if (std::isnan(e.ValueStack[e.StackTop])) break;
            execute(e.Postfix[i]);
        }
        // Records the last statement when no ';' closed it, or the NaN that stopped the loop.
        if (e.StackTop >= 1) recordResult();
    }

private:
    double& top() { return e.ValueStack[e.StackTop]; }

    void push(double value) { e.ValueStack[++e.StackTop] = value; }

    // The value of a statement: a result, and the new "ans". Values below it are dropped.
    void recordResult() {
        e.Results[++e.ResultCount] = top();
        e.VarValues[0] = top();
        --e.StackTop;
    }

    void execute(const TPostfixItem& item) {
        switch (item.code) {
        case code::PushNumber: push(e.Numbers[item.data]); return;
        case code::SetArgCount: e.ArgCount = item.data; return;
        // The value stays on the stack, so an assignment is also a result.
        case code::Assign: e.VarValues[item.data] = top(); return;
        case code::PushVariable: push(e.VarValues[item.data]); return;
        case code::EndStatement: recordResult(); return;
        case code::CallFunction: {
            // The call may lower StackTop to its first argument; top() must be taken afterwards to
            // name that slot.
            const double value = FuncTable[item.data](e);
            top() = value;
            return;
        }
        // Subtracting from 0 turns 0 into +0, where a plain sign change would give -0.
        case code::Negate: top() = 0 - top(); return;
        case code::SquareRoot: top() = std::sqrt(top()); return;
        case code::Absolute: top() = std::fabs(top()); return;
        default: {
            if (!isBinaryCode(item.code)) {
                top() = NaN; // no parse emits another code
                return;
            }
            // The right operand was pushed last, so it comes off first; the result then overwrites
            // the left one.
            const double b = top();
            --e.StackTop;
            top() = binary(item.code, top(), b);
            return;
        }
        }
    }

    Engine& e;
};

} // namespace

void Engine::EvaluateExpression() {
    MaskedFloatingPoint masked;
    StackMachine(*this).run();
}

} // namespace mec
