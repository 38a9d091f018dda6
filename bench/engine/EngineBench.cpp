// SPDX-License-Identifier: GPL-3.0-or-later
// One-shot throughput: each iteration hands the engine (or muParser) the text anew, parses it and
// evaluates it once. A counting operator new shows that evaluation allocates nothing.

#include "CountingAllocator.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <muParser.h>
#include <string>

namespace {

// Compares the engine with muParser on four sample lines, which the lambda at the end of the file
// registers as one pair of benchmarks each. The engine's loop totals the allocations of parsing
// and of evaluating separately, while muParser's keeps one total for both steps. After its timed
// loop muParser's benchmark evaluates the line once more with the engine, so a difference in value
// is reported as an error instead of as a speed.
struct Line {
    const char* name;
    std::string text; // ASCII, the same in both syntaxes
};

// Each term is i, a point and i % 7, so i = 8 gives "8.1,". The closing bracket overwrites the
// last comma; the values add up to 832.
std::string sumOf40() {
    std::string text = "sum(";
    for (int i = 1; i <= 40; ++i) text += std::to_string(i) + "." + std::to_string(i % 7) + ",";
    text.back() = ')';
    return text;
}

// 255 characters of operators, brackets and function calls.
std::string longLine() {
    std::string text = "sqrt(2)*sin(0.25)+cos(1.5)/(1+exp(0.5))-abs(-3.25)*min(4,2,8)+max(1,9,3)"
                       "/ln(10)+tanh(0.3)*(2.5-1.25)/(3+4*5)";
    while (text.size() + 20 <= 253) text += "+sin(0.125)*cos(2.5)";
    text += "+1";
    // Lengthens 250 characters to 255 with zeros that continue the last number: "+1" becomes
    // "+100000", and the line stays valid.
    text.resize(255, '0');
    return text;
}

const Line Lines[] = {
    {"short", "2+3*4"},
    {"medium", "sin(0.5)^2+cos(0.5)^2-1"},
    {"long255", longLine()},
    {"sum40", sumOf40()},
};

// Turns each byte into one UTF-16 unit, which is right for ASCII only.
std::u16string widen(const std::string& text) {
    return {text.begin(), text.end()};
}

void EngineOneShot(benchmark::State& state, const Line& line) {
    const std::u16string text = widen(line.text);
    mec::Engine engine;
    std::size_t parseAllocations = 0;
    std::size_t evaluateAllocations = 0;
    for (auto _ : state) {
        // Set before counting starts, so copying the text is timed but not counted as a parse
        // allocation.
        engine.ExprText = text;
        bench::AllocationCount::allocations = 0;
        bool ok;
        {
            bench::CountAllocations counting;
            ok = engine.ParseExpression();
        }
        parseAllocations += bench::AllocationCount::allocations;
        bench::AllocationCount::allocations = 0;
        {
            bench::CountAllocations counting;
            engine.EvaluateExpression();
        }
        evaluateAllocations += bench::AllocationCount::allocations;
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(engine.Results[1]);
    }
    if (engine.ResultCount != 1) state.SkipWithError("the line did not evaluate");
    state.counters["parse_allocs"] = benchmark::Counter(static_cast<double>(parseAllocations),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["eval_allocs"] = benchmark::Counter(static_cast<double>(evaluateAllocations),
                                                       benchmark::Counter::kAvgIterations);
    state.SetLabel(std::to_string(line.text.size()) + " chars");
}

void MuParserOneShot(benchmark::State& state, const Line& line) {
    mu::Parser parser;
    double value = 0;
    bench::AllocationCount::allocations = 0;
    for (auto _ : state) {
        bench::CountAllocations counting;
        parser.SetExpr(line.text);
        value = parser.Eval();
        benchmark::DoNotOptimize(value);
    }
    // The same counter, on a parser that does allocate: evidence that the count works.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount::allocations),
                           benchmark::Counter::kAvgIterations);
    mec::Engine engine;
    engine.ExprText = widen(line.text);
    if (engine.ParseExpression()) engine.EvaluateExpression();
    // The 1 keeps the tolerance from vanishing near zero: "medium" comes to about 0 and may differ
    // by 1e-9, "short" comes to 14 and may differ by 1.5e-8.
    if (std::fabs(engine.Results[1] - value) > 1e-9 * (1 + std::fabs(value)))
        state.SkipWithError("muParser and the engine disagree on the value");
    state.SetLabel(std::to_string(line.text.size()) + " chars");
}

// Runs during static initialisation; Lines must stay above it, since objects in one file are
// initialised in order.
[[maybe_unused]] const bool Registered = [] {
    for (const Line& line : Lines) {
        benchmark::RegisterBenchmark((std::string("Engine/") + line.name).c_str(), EngineOneShot,
                                     line);
        benchmark::RegisterBenchmark((std::string("MuParser/") + line.name).c_str(),
                                     MuParserOneShot, line);
    }
    return true;
}();

} // namespace
