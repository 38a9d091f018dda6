// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"
#include "engine/FunctionLibrary.h"

namespace mec {
namespace {

// A one-argument function reads the top of the stack and leaves the stack as it is.
template <double (*F)(double)> double unary(Engine& e) {
    // The argument's slot is also the result's slot, so StackTop needs no change. ArgCount is
    // neither read nor reset here.
    return F(e.ValueStack[e.StackTop]);
}

// Any other function consumes ArgCount values; the evaluator writes the result over the first.
template <double (*F)(fn::Args)> double list(Engine& e) {
    // With StackTop 6 and ArgCount 3 the arguments sit in slots 4 to 6, and first is 4.
    const int first = e.StackTop - e.ArgCount + 1;
    // The span views ValueStack directly, so nothing is copied; args[0] is the leftmost argument.
    const double result =
        F(fn::Args(e.ValueStack.data() + first, static_cast<std::size_t>(e.ArgCount)));
    // This slot still holds the first argument until the evaluator stores the returned value in
    // it.
    e.StackTop = first;
    // The count belongs to one call; going back to 1 keeps it from leaking into a later one.
    e.ArgCount = 1;
    return result;
}

} // namespace

// A function is known by its index, so a new name needs the same position here and in
// Implementations, and a larger IdenCount. The extern declaration in Engine.h gives this constexpr
// array external linkage; without it the array would be private to this translation unit.
constexpr std::array<TFIden, IdenCount + 1> IdenTable{{
    {u"", 0},         {u"sign", 1},     {u"int", 1},      {u"frac", 1},   {u"rnd", 1},
    {u"round", 1},    {u"floor", 1},    {u"ceil", 1},     {u"abs", 1},    {u"sqrt", 1},
    {u"exp", 1},      {u"ln", 1},       {u"log", 1},      {u"log2", 1},   {u"logb", 2},
    {u"sin", 1},      {u"cos", 1},      {u"tan", 1},      {u"cot", 1},    {u"csc", 1},
    {u"sec", 1},      {u"asin", 1},     {u"acos", 1},     {u"atan", 1},   {u"acot", 1},
    {u"acsc", 1},     {u"asec", 1},     {u"sinh", 1},     {u"cosh", 1},   {u"tanh", 1},
    {u"coth", 1},     {u"csch", 1},     {u"sech", 1},     {u"asinh", 1},  {u"acosh", 1},
    {u"atanh", 1},    {u"acoth", 1},    {u"acsch", 1},    {u"asech", 1},  {u"dms", 3},
    {u"deg", 1},      {u"rpm", 1},      {u"grad", 1},     {u"todeg", 1},  {u"torpm", 1},
    {u"tograd", 1},   {u"slope", 2},    {u"triangle", 3}, {u"pol", -1},   {u"sum", -1},
    {u"mean", -1},    {u"qmean", -1},   {u"hmean", -1},   {u"gmean", -1}, {u"max", -1},
    {u"min", -1},     {u"abdev", -1},   {u"sqdev", -1},   {u"varp", -1},  {u"vars", -1},
    {u"stddevp", -1}, {u"stddevs", -1}, {u"ssum", -1},    {u"smean", -1},
}};

namespace {

// Names with a para of 1 use unary and the rest use list, which relies on ArgCount. The length is
// deduced, so a forgotten entry fails the size check below instead of becoming a silent null
// pointer. Two swapped entries would still compile, so compare positions by hand: index 14 is logb
// in both tables.
constexpr auto Implementations = std::to_array<TFunc>({
    nullptr,           unary<fn::Sign>,   unary<fn::Int>,     unary<fn::Frac>,  unary<fn::Rnd>,
    unary<fn::Round>,  unary<fn::Floor>,  unary<fn::Ceil>,    unary<fn::Abs>,   unary<fn::Sqrt>,
    unary<fn::Exp>,    unary<fn::Ln>,     unary<fn::Log>,     unary<fn::Log2>,  list<fn::Logb>,
    unary<fn::Sin>,    unary<fn::Cos>,    unary<fn::Tan>,     unary<fn::Cot>,   unary<fn::Csc>,
    unary<fn::Sec>,    unary<fn::Asin>,   unary<fn::Acos>,    unary<fn::Atan>,  unary<fn::Acot>,
    unary<fn::Acsc>,   unary<fn::Asec>,   unary<fn::Sinh>,    unary<fn::Cosh>,  unary<fn::Tanh>,
    unary<fn::Coth>,   unary<fn::Csch>,   unary<fn::Sech>,    unary<fn::Asinh>, unary<fn::Acosh>,
    unary<fn::Atanh>,  unary<fn::Acoth>,  unary<fn::Acsch>,   unary<fn::Asech>, list<fn::Dms>,
    unary<fn::Deg>,    unary<fn::Rpm>,    unary<fn::Grad>,    unary<fn::ToDeg>, unary<fn::ToRpm>,
    unary<fn::ToGrad>, list<fn::Slope>,   list<fn::Triangle>, list<fn::Pol>,    list<fn::Sum>,
    list<fn::Mean>,    list<fn::QMean>,   list<fn::HMean>,    list<fn::GMean>,  list<fn::Max>,
    list<fn::Min>,     list<fn::AbDev>,   list<fn::SqDev>,    list<fn::VarP>,   list<fn::VarS>,
    list<fn::StdDevP>, list<fn::StdDevS>, list<fn::SSum>,     list<fn::SMean>,
});

// One implementation per IdenTable index.
static_assert(Implementations.size() == IdenCount + 1);

} // namespace

constexpr std::array<TFunc, IdenCount + 1> FuncTable = Implementations;

} // namespace mec
