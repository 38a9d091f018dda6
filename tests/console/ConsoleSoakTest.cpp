// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of random keys, clicks, drags, menu commands, input-method commits, accessibility
// edits and focus changes on the real window, from a fixed seed, checking after every step that
// the history and the prompt stay whole and that the status panels tell the truth. A failing
// run is shortened to the fewest events that still fail the same way, and those are printed.
// CALCORELLA_SOAK_SEED and CALCORELLA_SOAK_EVENTS choose another run.

#include "ConsoleInvariants.h"
#include "ShortestFailure.h"
#include "SoakEvents.h"
#include "WindowTestSupport.h"
#include "settings/SettingsStore.h"

#include <QClipboard>
#include <QFile>
#include <QSet>

using calcorella::MainWindow;

using soak::Event;

namespace {

constexpr std::uint32_t DefaultSeed = 20240611;
constexpr std::uint32_t DefaultEvents = 4000;
constexpr int MaxReplays = 600;

std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const uint value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

struct Failure {
    qsizetype played; // events played up to and including the one that failed
    soak::Violation violation;
};

// How much of the console a run reached, so that a passing run shows it did something.
struct Reach {
    int steps = 0;
    int answers = 0; // Enter key-downs that appended an answer
    int mostLines = 0;
    int readOnly = 0; // steps after which the console was read-only
    int selected = 0; // steps after which something was selected
    qsizetype lines = 0;

    void count(const MainWindow& form, const Event& step) {
        const soak::ConsoleState state = soak::observe(form);
        ++steps;
        if (soak::isEnterKey(step) && state.lines.size() > lines + 1) ++answers;
        lines = state.lines.size();
        mostLines = std::max(mostLines, static_cast<int>(lines));
        if (form.console()->isReadOnly()) ++readOnly;
        if (state.selectionStart != state.selectionEnd) ++selected;
    }
};

// The least a passing run must reach per thousand events: about half of what seeded runs of
// 500 to 4000 events reach, so that a soak that silently stops exercising something fails.
struct Floor {
    const char* kind;
    int Reach::*count;
    int perThousand;
};
constexpr Floor Floors[] = {
    {"answers", &Reach::answers, 15},
    {"most lines", &Reach::mostLines, 5},
    {"read-only steps", &Reach::readOnly, 200},
    {"steps with a selection", &Reach::selected, 100},
};

void checkFloors(const Reach& reach, qsizetype events) {
    for (const Floor& floor : Floors) {
        const qsizetype least = events * floor.perThousand / 1000;
        QVERIFY2(reach.*floor.count >= least, qPrintable(QStringLiteral("%1 %2, fewer than %3")
                                                             .arg(reach.*floor.count)
                                                             .arg(QLatin1String(floor.kind))
                                                             .arg(least)));
    }
}

// Plays the events on a fresh window with an empty clipboard and no stored settings, checking
// after every step.
std::optional<Failure> replay(const QList<Event>& events, Reach* reach = nullptr) {
    QFile::remove(calcorella::SettingsStore::defaultFilePath());
    QGuiApplication::clipboard()->clear();
    const auto form = windowtest::openMainWindow();
    soak::ConsoleInvariants invariants(*form);
    QSet<Qt::MouseButton> held;
    std::optional<Failure> failure;
    for (qsizetype i = 0; i < events.size() && !failure; ++i) {
        for (const Event& step : soak::steps(events[i])) {
            soak::perform(*form, step);
            if (step.action == soak::Action::MousePress ||
                step.action == soak::Action::MouseSecondPress)
                held.insert(step.button);
            if (step.action == soak::Action::MouseRelease) held.remove(step.button);
            if (auto found = invariants.check(*form, step)) {
                failure = Failure{i + 1, *found};
                break;
            }
            if (reach) reach->count(*form, step);
        }
    }
    // The test library remembers pressed buttons from one window to the next.
    for (const Qt::MouseButton button : held)
        QTest::mouseRelease(form->console()->viewport(), button);
    return failure;
}

QString report(std::uint32_t seed, const Failure& failure, const QList<Event>& events) {
    QString text = QStringLiteral("seed %1: %2 (%3) after these %4 events:")
                       .arg(seed)
                       .arg(failure.violation.detail, failure.violation.kind)
                       .arg(events.size());
    for (qsizetype i = 0; i < events.size(); ++i)
        text += QStringLiteral("\n  %1. %2").arg(i + 1).arg(soak::describe(events[i]));
    return text;
}

} // namespace

class ConsoleSoakTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shortestFailureKeepsWhatFails_data();
    void shortestFailureKeepsWhatFails();
    void soak();

private:
    windowtest::ConfigFolder config;
};

// A press inside the selection and a move would start a drag, whose loop waits for a real
// mouse; the soak's drags select.
void ConsoleSoakTest::initTestCase() {
    QApplication::setStartDragDistance(1 << 20);
}

void ConsoleSoakTest::shortestFailureKeepsWhatFails_data() {
    QTest::addColumn<QList<int>>("needed");
    QTest::addColumn<QList<int>>("shortest");
    QTest::newRow("one step") << QList<int>{13} << QList<int>{13};
    QTest::newRow("two apart") << QList<int>{3, 17} << QList<int>{3, 17};
    QTest::newRow("three") << QList<int>{0, 8, 19} << QList<int>{0, 8, 19};
    QTest::newRow("passes") << QList<int>{} << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                          10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
}

// The reducer on numbers: a list fails once it has played every needed number.
void ConsoleSoakTest::shortestFailureKeepsWhatFails() {
    QFETCH(QList<int>, needed);
    QFETCH(QList<int>, shortest);
    QList<int> steps;
    for (int i = 0; i < 20; ++i) steps << i;
    const auto failsAt = [&needed](const QList<int>& list) -> qsizetype {
        QSet<int> missing(needed.begin(), needed.end());
        for (qsizetype i = 0; i < list.size() && !needed.isEmpty(); ++i) {
            missing.remove(list[i]);
            if (missing.isEmpty()) return i + 1;
        }
        return 0;
    };
    QCOMPARE(soak::shortestFailure(steps, failsAt, MaxReplays), shortest);
}

void ConsoleSoakTest::soak() {
    const std::uint32_t seed = fromEnvironment("CALCORELLA_SOAK_SEED", DefaultSeed);
    const auto count = static_cast<int>(fromEnvironment("CALCORELLA_SOAK_EVENTS", DefaultEvents));
    const QList<Event> events = soak::generate(seed, count);
    qInfo("seed %u: %lld events", seed, static_cast<long long>(events.size()));
    Reach reach;
    const std::optional<Failure> failure = replay(events, &reach);
    qInfo("%d steps checked, %d answers, at most %d lines; read-only after %d steps, a "
          "selection after %d",
          reach.steps, reach.answers, reach.mostLines, reach.readOnly, reach.selected);
    if (!failure) return checkFloors(reach, events.size());
    const auto sameFailureAt = [&failure](const QList<Event>& list) -> qsizetype {
        const std::optional<Failure> again = replay(list);
        return again && again->violation.kind == failure->violation.kind ? again->played : 0;
    };
    const QList<Event> shortest = soak::shortestFailure(events, sameFailureAt, MaxReplays);
    const std::optional<Failure> last = replay(shortest);
    QVERIFY(last.has_value());
    QFAIL(qPrintable(report(seed, *last, shortest)));
}

QTEST_MAIN(ConsoleSoakTest)
#include "ConsoleSoakTest.moc"
