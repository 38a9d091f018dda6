// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one typed character and of one Enter behind 10 and 100,000 history lines, with the
// platform's accessibility bridge off and on, side by side in one run. With a screen reader
// attached the costs must stay within twice those without: the program prints the on-to-off ratios
// after the table. The bridge exists on a desktop platform only (xcb with an AT-SPI bus, as
// screen-reader-bench.sh provides); on the offscreen platform the program says so and stops.

#include "WindowBenchSupport.h"
#include "console/Accessibility.h"
#include "console/AccessibilityBridgeQtPrivate.h"
#include "console/ConsoleEdit.h"
#include "console/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using namespace windowbench;

// A window behind a history of the benchmark's second argument, the bridge on or off as its
// first says.
std::unique_ptr<MainWindow> openForm(const benchmark::State& state) {
    calcorella::setAccessibilityBridgeActive(state.range(0) != 0);
    auto form = std::make_unique<MainWindow>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window was not activated");
    fillHistory(*form, static_cast<int>(state.range(1)));
    return form;
}

// With a screen reader attached the bridge first offers each key to it and hands the key to the
// console only when it has answered: a step is over when its change has reached the console.
template <typename Done> void waitUntil(Done done, benchmark::State& state) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 2000) return state.SkipWithError("a key never reached the console");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QCoreApplication::processEvents();
}

void TypeCharacter(benchmark::State& state) {
    const auto form = openForm(state);
    for (auto _ : state) {
        const qsizetype typed = form->controller().inputText().size();
        QTest::keyClick(form->console(), Qt::Key_5);
        waitUntil([&] { return form->controller().inputText().size() > typed; }, state);
        if (form->controller().inputText().size() >= 200) {
            state.PauseTiming();
            clearInput(*form);
            state.ResumeTiming();
        }
    }
}

void Enter(benchmark::State& state) {
    const auto form = openForm(state);
    int entered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++entered % 100 == 0) fillHistory(*form, static_cast<int>(state.range(1)));
        QTest::keyClicks(form->console(), QStringLiteral("1+2"));
        waitUntil([&] { return form->controller().inputText() == QStringLiteral("1+2"); }, state);
        const int lines = form->console()->document()->blockCount();
        state.ResumeTiming();
        QTest::keyClick(form->console(), Qt::Key_Return);
        // Done when the key-up has written the next prompt below the answer.
        waitUntil(
            [&] {
                const QTextDocument& text = *form->console()->document();
                return text.blockCount() >= lines + 3 &&
                       text.lastBlock().text() == QStringLiteral("? ");
            },
            state);
    }
}

void bridgeOffAndOn(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"accessible", "lines"})->Unit(benchmark::kMicrosecond);
    for (int lines : {ShortHistory, LongHistory}) {
        for (int accessible : {0, 1}) benchmark->Args({accessible, lines});
    }
}

BENCHMARK(TypeCharacter)->Apply(bridgeOffAndOn);
BENCHMARK(Enter)->Apply(bridgeOffAndOn);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

// With repetitions the medians are compared.
std::map<std::string, double>::const_iterator timeOf(const RatioReporter& reporter,
                                                     const std::string& run) {
    const auto median = reporter.times.find(run + "_median");
    return median != reporter.times.end() ? median : reporter.times.find(run);
}

void printRatio(const RatioReporter& reporter, const std::string& name, int lines) {
    const std::string behind = "/lines:" + std::to_string(lines);
    const auto off = timeOf(reporter, name + "/accessible:0" + behind);
    const auto on = timeOf(reporter, name + "/accessible:1" + behind);
    if (off == reporter.times.end() || on == reporter.times.end()) return;
    std::printf("%s behind %d lines: bridge on / off = %.0f us / %.0f us = %.2f%s\n", name.c_str(),
                lines, on->second, off->second, on->second / off->second,
                lines == LongHistory ? " (goal: <= 2)" : "");
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir config; // the window reads no settings of the user running this
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication application(argc, argv);
    calcorella::installAccessibility();
    if (!calcorella::setAccessibilityBridgeActive(false)) {
        std::printf("The %s platform has no accessibility bridge: run screen-reader-bench.sh.\n",
                    qPrintable(QGuiApplication::platformName()));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int lines : {ShortHistory, LongHistory}) {
        printRatio(reporter, "TypeCharacter", lines);
        printRatio(reporter, "Enter", lines);
    }
    benchmark::Shutdown();
    return 0;
}
