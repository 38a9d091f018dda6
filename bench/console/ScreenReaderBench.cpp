// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one typed character and of one Enter behind 100,000 history lines, with the platform's
// accessibility bridge off and on, side by side in one run. With a screen reader attached the
// costs must stay within twice those without: the program prints the on-to-off ratios after the
// table. The bridge exists on a desktop platform only (xcb with an AT-SPI bus, as
// screen-reader-bench.sh provides); on the offscreen platform the program says so and stops.

#include "console/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

constexpr int LongHistory = 100'000;

QPlatformAccessibility* bridge() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

void fillHistory(MainWindow& form) {
    QString text;
    for (int i = 0; i < LongHistory; ++i)
        text += i % 3 == 0 ? QStringLiteral("? %1+2\n").arg(i) : QStringLiteral("= %1\n").arg(i);
    form.console->setPlainText(text + QStringLiteral("? "));
    form.console->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
}

// A window behind a long history, the bridge on or off as the benchmark's argument says.
std::unique_ptr<MainWindow> openForm(bool accessible) {
    bridge()->setActive(accessible);
    auto form = std::make_unique<MainWindow>();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window was not activated");
    fillHistory(*form);
    return form;
}

void clearInput(MainWindow& form) {
    QTextCursor cursor = form.console->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.setPosition(form.inputStart(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    form.console->setTextCursor(cursor);
}

void TypeCharacter(benchmark::State& state) {
    const auto form = openForm(state.range(0) != 0);
    for (auto _ : state) {
        QTest::keyClick(form->console, Qt::Key_5);
        QCoreApplication::processEvents();
        if (form->inputText.size() >= 200) {
            state.PauseTiming();
            clearInput(*form);
            state.ResumeTiming();
        }
    }
}

void Enter(benchmark::State& state) {
    const auto form = openForm(state.range(0) != 0);
    int entered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++entered % 100 == 0) fillHistory(*form);
        QTest::keyClicks(form->console, QStringLiteral("1+2"));
        state.ResumeTiming();
        QTest::keyClick(form->console, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(TypeCharacter)->ArgName("accessible")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Enter)->ArgName("accessible")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

void printRatio(const RatioReporter& reporter, const std::string& name) {
    const auto off = timeOf(reporter, name + "/accessible:0");
    const auto on = timeOf(reporter, name + "/accessible:1");
    if (off == reporter.times.end() || on == reporter.times.end()) return;
    std::printf("%s behind %d lines: bridge on / off = %.0f us / %.0f us = %.2f (goal: <= 2)\n",
                name.c_str(), LongHistory, on->second, off->second, on->second / off->second);
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir config; // the window reads no settings of the user running this
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication application(argc, argv);
    if (!bridge()) {
        std::printf("The %s platform has no accessibility bridge: run screen-reader-bench.sh.\n",
                    qPrintable(QGuiApplication::platformName()));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "TypeCharacter");
    printRatio(reporter, "Enter");
    benchmark::Shutdown();
    return 0;
}
