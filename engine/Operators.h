// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operator tables: how each spelling is written, and which postfix code and priority each
// operator kind gets. Priorities run from 1 (loosest) to 9; 0 marks an opening bracket.

#include <array>
#include <string_view>

namespace mec {

struct OperatorSpelling {
    std::u16string_view text;
    char16_t kind;
};

inline constexpr std::array<OperatorSpelling, 20> OperatorSpellings{{
    {u"-", u'-'},  {u"+", u'+'},       {u"*", u'*'},  {u"/", u'/'},   {u"*/", u'D'},
    {u"~/", u'M'}, {u"\u221A", u'\\'}, {u"^", u'^'},  {u"^/", u'r'},  {u"/^", u'l'},
    {u"//", u'b'}, {u"\\\\", u'd'},    {u"*^", u'E'}, {u"/\\", u'&'}, {u"\\/", u'|'},
    {u"||", u'~'}, {u"--", u'H'},      {u"++", u'A'}, {u"**", u'G'},  {u"^^", u'Q'},
}};

namespace code {
inline constexpr int PushNumber = 1;
inline constexpr int SetArgCount = 2;
inline constexpr int Assign = 3;
inline constexpr int PushVariable = 4;
inline constexpr int EndStatement = 5;
inline constexpr int CallFunction = 9;
inline constexpr int Negate = 10;
inline constexpr int Add = 11;
inline constexpr int Subtract = 12;
inline constexpr int Multiply = 13;
inline constexpr int Divide = 14;
inline constexpr int Quotient = 15;
inline constexpr int Remainder = 16;
inline constexpr int Power = 17;
inline constexpr int Root = 18;
inline constexpr int LogBase = 19;
inline constexpr int SquareRoot = 20;
inline constexpr int ScaleBinaryUp = 21;
inline constexpr int ScaleBinaryDown = 22;
inline constexpr int ScaleDecimal = 23;
inline constexpr int Minimum = 41;
inline constexpr int Maximum = 42;
inline constexpr int Distance = 43;
inline constexpr int Absolute = 44;
inline constexpr int ArithmeticMean = 51;
inline constexpr int GeometricMean = 52;
inline constexpr int HarmonicMean = 53;
inline constexpr int QuadraticMean = 54;
} // namespace code

inline constexpr int PrefixPriority = 9;
inline constexpr int PowerPriority = 5;
inline constexpr int AssignPriority = 1;

struct OperatorInfo {
    char16_t kind = 0;
    int code = 0;
    int priority = 0; // 0: not an operator kind
    bool prefix = false;
};

// Rewritten kinds that are operators; '=' and the superscript power are handled on their own.
inline constexpr std::array<OperatorInfo, 23> Operators{{
    {u'\u2015', code::Subtract, 3, false},
    {u'+', code::Add, 3, false},
    {u'*', code::Multiply, 4, false},
    {u'/', code::Divide, 4, false},
    {u'D', code::Quotient, 4, false},
    {u'M', code::Remainder, 4, false},
    {u'^', code::Power, 5, false},
    {u'r', code::Root, 5, false},
    {u'l', code::LogBase, 5, false},
    {u'&', code::Minimum, 6, false},
    {u'|', code::Maximum, 6, false},
    {u'~', code::Distance, 6, false},
    {u'A', code::ArithmeticMean, 6, false},
    {u'G', code::GeometricMean, 6, false},
    {u'H', code::HarmonicMean, 6, false},
    {u'Q', code::QuadraticMean, 6, false},
    {u'd', code::ScaleBinaryUp, 7, false},
    {u'b', code::ScaleBinaryDown, 7, false},
    {u'E', code::ScaleDecimal, 7, false},
    {u'-', code::Negate, PrefixPriority, true},
    {u'\\', code::SquareRoot, PrefixPriority, true},
    {u'\u00A6', code::Absolute, PrefixPriority, true},
    {u'f', code::CallFunction, PrefixPriority, true},
}};

// Indexed by the low byte of the kind; the two non-ASCII kinds do not collide with ASCII ones.
inline constexpr auto OperatorByLowByte = [] {
    std::array<OperatorInfo, 256> table{};
    for (const OperatorInfo& op : Operators) table[op.kind & 0xFF] = op;
    return table;
}();

constexpr OperatorInfo OperatorOf(char16_t kind) {
    const OperatorInfo& op = OperatorByLowByte[kind & 0xFF];
    return op.kind == kind ? op : OperatorInfo{};
}

// Whether a postfix code takes two operands, as the operator table says.
inline constexpr auto BinaryCodes = [] {
    std::array<bool, 64> table{};
    for (const OperatorInfo& op : Operators)
        if (!op.prefix) table[static_cast<std::size_t>(op.code)] = true;
    return table;
}();

constexpr bool isBinaryCode(int code) {
    return code >= 0 && code < static_cast<int>(BinaryCodes.size()) &&
           BinaryCodes[static_cast<std::size_t>(code)];
}

static_assert(OperatorOf(u'\u2015').code == code::Subtract && OperatorOf(u'\u00A6').prefix);
static_assert(OperatorOf(u'N').priority == 0 && OperatorOf(u'\u014E').priority == 0);
static_assert(isBinaryCode(code::QuadraticMean) && !isBinaryCode(code::Negate) &&
              !isBinaryCode(code::PushNumber));

} // namespace mec
