// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The expression engine: one line of text in, a list of doubles or messages on tokens out.
// Arrays are 1-based (slot 0 unused) so that indices read as the capacities state them.
// The engine never throws and never prints; all its state lives in one Engine object.

#include <array>
#include <string>
#include <string_view>

namespace mec {

inline constexpr int MaxInput = 256;  // longest text ParseExpression accepts
inline constexpr int MaxTokens = 256; // a character makes at most one token
inline constexpr int MaxVars = 256;   // user variables; slot 0 of VarValues is "ans"
inline constexpr std::u16string_view AnsName = u"ans"; // the previous answer
inline constexpr int MaxRewritten = 512;
inline constexpr int MaxPostfix = 1024;
inline constexpr int MaxResults = 128;
inline constexpr int IdenCount = 63;

// Token kind codes beyond the operator codes (the operators use their own code characters).
namespace kind {
inline constexpr char16_t Number = u'N';
inline constexpr char16_t Power = u'P'; // superscript run: exponent of a postfix power
inline constexpr char16_t Constant = u'C';
inline constexpr char16_t Function = u'f';
inline constexpr char16_t Variable = u'V';
inline constexpr char16_t Assigned = u'U'; // the variable directly before '='
inline constexpr char16_t Unknown = u'?';
inline constexpr char16_t Malformed = u'!';
inline constexpr char16_t Identifier = u'I'; // exists only between scanning and classification
inline constexpr char16_t OperatorRun = u'O';
inline constexpr char16_t BinaryMinus = u'\u2015'; // only in the rewritten list
inline constexpr char16_t PrefixBars = u'\u00A6';  // prefix "||", only in the rewritten list
} // namespace kind

// The only texts ever stored in TToken::emsg.
namespace msg {
inline constexpr std::u16string_view WrongWord = u"Wrong Word";
inline constexpr std::u16string_view WrongNumber = u"Wrong Number";
inline constexpr std::u16string_view WrongOperator = u"Wrong Operator";
inline constexpr std::u16string_view UnknownIden = u"Unknown Iden";
inline constexpr std::u16string_view OverflowIden = u"Overflow Iden";
inline constexpr std::u16string_view WrongPlace = u"Wrong Place";
inline constexpr std::u16string_view MissingOpen = u"Not Balanced, Deficiency of \"(\"";
inline constexpr std::u16string_view MissingClose = u"Not Balanced, Deficiency of \")\"";
inline constexpr std::u16string_view ParamDeficiency = u"Param Deficiency for the Function";
inline constexpr std::u16string_view TooParam = u"Too Param for the Function";
inline constexpr std::u16string_view TooParamLeft = u"Too Param on left";
inline constexpr std::u16string_view TooParamRight = u"Too Param on right";
} // namespace msg

struct TToken {
    std::u16string_view emsg; // empty, or one of the msg:: texts
    std::u16string_view text; // views the engine's working text; valid until the next parse
    char16_t name = 0;
    int data = 0;
    int para = 0;
    int link = 0;
};

struct TFIden {
    std::u16string_view name;
    int para; // exact argument count, -1 for one or more
};

extern const std::array<TFIden, IdenCount + 1> IdenTable; // 1..63

struct TNamedConstant {
    std::u16string_view name;
    double value;
};

// The named constants the tokeniser knows: "π" and the written names.
extern const std::array<TNamedConstant, 8> NamedConstants;

struct TRewriteItem {
    char16_t name = 0;
    int data = 0;
};

struct TPostfixItem {
    int code = 0;
    int data = 0;
};

class Engine;
using TFunc = double (*)(Engine&);
extern const std::array<TFunc, IdenCount + 1> FuncTable; // 1..63, in IdenTable order

double WholePart(double x);
double FractionPart(double x);
double PowerOf(double a, double b);

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete; // tokens view this object's own working text
    Engine& operator=(const Engine&) = delete;

    std::u16string ExprText;

    bool ParseExpression();
    void EvaluateExpression();

    // Stages of ParseExpression, in calling order.
    bool Tokenize();
    bool CheckSyntax();
    void RewriteTokens();
    void ConvertToPostfix();

    std::array<TToken, MaxTokens + 1> Tokens{};
    int TokenCount = 0;
    std::array<double, MaxTokens + 1> Numbers{};

    std::array<std::u16string, MaxVars + 1> VarNames{};
    int VarCount = 0;
    std::array<double, MaxVars + 1> VarValues{};

    std::array<TRewriteItem, MaxRewritten + 1> Rewritten{};
    int RewrittenCount = 0;
    std::array<TPostfixItem, MaxPostfix + 1> Postfix{};
    int PostfixCount = 0;

    std::array<double, MaxPostfix + 1> ValueStack{};
    int StackTop = 0;
    int ArgCount = 1;

    std::array<double, MaxResults + 1> Results{};
    int ResultCount = 0;

    bool SyntaxOk = true;
    bool BalanceOk = true;

private:
    // Fills m_work from ExprText and returns it; tokens view this buffer.
    std::u16string_view makeWorkText();

    std::array<char16_t, MaxInput> m_work{}; // lower-cased, normalised copy of ExprText
};

} // namespace mec
