// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one typed character and of one Enter in the real main window, with a short and a long
// history above the prompt, and of one keystroke behind a short input and behind the longest
// input one paste can make. The console must not slow down as the history grows, and a keystroke
// behind the longest input must stay well under 50 ms: the program prints the long-to-short
// ratios and the absolute times after the table.

#include "WindowBenchSupport.h"
#include "console/Accessibility.h"
#include "console/ConsoleEdit.h"
#include "console/ConsoleGate.h"
#include "console/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using namespace windowbench;

constexpr int ShortInput = 10;
constexpr int LongestInput = calcorella::MaxInsertedInput;

std::unique_ptr<MainWindow> openForm(int historyLines) {
    auto form = std::make_unique<MainWindow>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("the window was not exposed");
    fillHistory(*form, historyLines);
    return form;
}

// One key press and release with the repaint it causes.
void TypeCharacter(benchmark::State& state) {
    const auto form = openForm(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTest::keyClick(form->console(), Qt::Key_5);
        QCoreApplication::processEvents();
        if (form->controller().inputText().size() >= 200) {
            state.PauseTiming();
            clearInput(*form);
            state.ResumeTiming();
        }
    }
}

// One Enter on the input 1+2: evaluation, the answer lines, the new prompt and the repaint.
void Enter(benchmark::State& state) {
    const int history = static_cast<int>(state.range(0));
    const auto form = openForm(history);
    int entered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++entered % 100 == 0) fillHistory(*form, history);
        QTest::keyClicks(form->console(), QStringLiteral("1+2"));
        state.ResumeTiming();
        QTest::keyClick(form->console(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
}

// One keystroke at the end of an input of the given length, with the repaint it causes: a digit
// and a Backspace in turn, so that the input keeps its length.
void TypeBehindInput(benchmark::State& state) {
    const auto form = openForm(ShortHistory);
    const QString input = QStringLiteral("1+").repeated(state.range(0) / 2);
    form->console()->undoLevel().programWrite(
        [&form, &input] { form->console()->insertPlainText(input); });
    QCoreApplication::processEvents();
    bool digit = true;
    for (auto _ : state) {
        QTest::keyClick(form->console(), digit ? Qt::Key_5 : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        digit = !digit;
    }
}

BENCHMARK(TypeCharacter)->Arg(ShortHistory)->Arg(LongHistory)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeBehindInput)->Arg(ShortInput)->Arg(LongestInput)->Unit(benchmark::kMicrosecond);
BENCHMARK(Enter)->Arg(ShortHistory)->Arg(LongHistory)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

// The long run's time over the short run's, with both times in microseconds.
void printRatio(const RatioReporter& reporter, const std::string& name, int shortArg, int longArg,
                const char* unit, const char* goal) {
    const auto shortRun = reporter.times.find(name + "/" + std::to_string(shortArg));
    const auto longRun = reporter.times.find(name + "/" + std::to_string(longArg));
    if (shortRun == reporter.times.end() || longRun == reporter.times.end()) return;
    std::printf("%s: %d %s / %d %s = %.0f us / %.0f us = %.2f (goal: %s)\n", name.c_str(), longArg,
                unit, shortArg, unit, longRun->second, shortRun->second,
                longRun->second / shortRun->second, goal);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir config; // the window reads no settings of the user running this
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication application(argc, argv);
    calcorella::installAccessibility();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "TypeCharacter", ShortHistory, LongHistory, "lines", "ratio <= 1.5");
    printRatio(reporter, "Enter", ShortHistory, LongHistory, "lines", "ratio <= 1.5");
    printRatio(reporter, "TypeBehindInput", ShortInput, LongestInput, "characters",
               "long well under 50000 us");
    benchmark::Shutdown();
    return 0;
}
