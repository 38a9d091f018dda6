// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one typed character and of one Enter in the real main window, with a short and a long
// history above the prompt. The console must not slow down as the history grows: the program
// prints the long-to-short ratio of each after the table.

#include "console/MainUnit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr int ShortHistory = 10;
constexpr int LongHistory = 100'000;

// Lines of earlier exchanges above a fresh prompt, the caret behind it.
void fillHistory(TMainForm& form, int lines) {
    QString text;
    for (int i = 0; i < lines; ++i)
        text += i % 3 == 0 ? QStringLiteral("? %1+2\n").arg(i) : QStringLiteral("= %1\n").arg(i);
    form.Memo1->setPlainText(text + QStringLiteral("? "));
    form.Memo1->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
}

std::unique_ptr<TMainForm> openForm(int historyLines) {
    auto form = std::make_unique<TMainForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("the window was not exposed");
    fillHistory(*form, historyLines);
    return form;
}

void clearInput(TMainForm& form) {
    QTextCursor cursor = form.Memo1->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.setPosition(form.InputStart(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    form.Memo1->setTextCursor(cursor);
}

// One key press and release with the repaint it causes.
void TypeCharacter(benchmark::State& state) {
    const auto form = openForm(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTest::keyClick(form->Memo1, Qt::Key_5);
        QCoreApplication::processEvents();
        if (form->InputText.size() >= 200) {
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
        QTest::keyClicks(form->Memo1, QStringLiteral("1+2"));
        state.ResumeTiming();
        QTest::keyClick(form->Memo1, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(TypeCharacter)->Arg(ShortHistory)->Arg(LongHistory)->Unit(benchmark::kMicrosecond);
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

void printRatio(const RatioReporter& reporter, const std::string& name) {
    const auto shortRun = reporter.times.find(name + "/" + std::to_string(ShortHistory));
    const auto longRun = reporter.times.find(name + "/" + std::to_string(LongHistory));
    if (shortRun == reporter.times.end() || longRun == reporter.times.end()) return;
    std::printf("%s: %d lines / %d lines = %.2f (goal <= 1.5)\n", name.c_str(), LongHistory,
                ShortHistory, longRun->second / shortRun->second);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir config; // the window reads no settings of the user running this
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "TypeCharacter");
    printRatio(reporter, "Enter");
    benchmark::Shutdown();
    return 0;
}
