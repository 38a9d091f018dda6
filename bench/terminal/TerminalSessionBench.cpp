// SPDX-License-Identifier: GPL-3.0-or-later
// Lines per second through the session logic and through the built program, and the cost of a
// very long line next to the same number of bytes in short lines.

#include "terminal/TerminalSession.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int LineCount = 100000;
constexpr std::size_t ChunkSize = 64 * 1024;

std::string ManyLines() {
    const char* lines[] = {"1+2\n", "sin(30\xC2\xB0)*2\n", "x=7;x^2\n", "2+\n", "sqrt(2)/3\n"};
    std::string input;
    for (int i = 0; i < LineCount; ++i) input += lines[i % 5];
    return input;
}

// Feeds input as a pipe would deliver it and discards the output.
void Pipe(const std::string& input) {
    calcorella::LineSession lines;
    calcorella::TerminalSession session(lines, false);
    std::string out;
    for (std::size_t i = 0; i < input.size(); i += ChunkSize) {
        session.Feed(std::string_view(input).substr(i, ChunkSize), out);
        benchmark::DoNotOptimize(out.data());
        out.clear();
    }
    session.Finish(out);
}

void BM_Session100kLines(benchmark::State& state) {
    const std::string input = ManyLines();
    for (auto _ : state) Pipe(input);
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * LineCount, benchmark::Counter::kIsRate);
}

// One megabyte: a single too-long line, and the same bytes as 256-character lines (also too
// long). The two times should be close: a long line costs no more than its bytes.
void BM_SessionOneLongLine(benchmark::State& state) {
    const std::string input = std::string(1 << 20, '1') + "\n";
    for (auto _ : state) Pipe(input);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(input.size()));
}

void BM_SessionShortTooLongLines(benchmark::State& state) {
    std::string input;
    while (input.size() < (1u << 20)) input += std::string(256, '1') + "\n";
    for (auto _ : state) Pipe(input);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(input.size()));
}

// The whole program, start-up included, with 100,000 lines piped in from a file.
void BM_Cli100kLines(benchmark::State& state) {
    const std::string path = "/tmp/calcorella_bench_" + std::to_string(getpid()) + ".in";
    std::ofstream(path, std::ios::binary) << ManyLines();
    const std::string command = "'" CALCORELLA_CLI_PATH "' <'" + path + "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("calcorella-cli failed");
    }
    std::remove(path.c_str());
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * LineCount, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Session100kLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionOneLongLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionShortTooLongLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli100kLines)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
