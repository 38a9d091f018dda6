// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the About box as clients of a real Wayland compositor (a headless sway,
// started by with-sway.sh), natively or through Xwayland: keys typed by a virtual keyboard
// (wtype), which numbers its keys in the order it needs them, and the compositor's view of the
// windows (swaymsg).

#include "WindowTestSupport.h"
#include "dialogs/AboutBox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QProcess>

using calcorella::AboutBox;
using calcorella::MainWindow;

using windowtest::consoleText;
using windowtest::lastLineText;

namespace {

// wtype loses its first key unless it pauses first.
bool wtype(QStringList arguments) {
    QProcess process;
    process.start(QStringLiteral("wtype"),
                  QStringList{QStringLiteral("-s"), QStringLiteral("200")} << arguments);
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

QJsonObject tree() {
    QProcess process;
    process.start(QStringLiteral("swaymsg"),
                  {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!process.waitForFinished(30000)) return {};
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The compositor's windows of this process, tiled and floating.
void collectWindows(const QJsonObject& node, QList<QJsonObject>& windows) {
    if (node.value(QStringLiteral("pid")).toInteger() == QCoreApplication::applicationPid())
        windows.append(node);
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            collectWindows(child.toObject(), windows);
    }
}

QList<QJsonObject> ourWindows() {
    QList<QJsonObject> windows;
    collectWindows(tree(), windows);
    return windows;
}

const QString Answered = QStringLiteral("\n? 1+2\n= 3\n \n? ");

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { form.reset(); }

    void lineAndEnterInOneCall_data();
    void lineAndEnterInOneCall();
    void backspaceAtThePrompt();
    void ctrlSymbols_data();
    void ctrlSymbols();
    void escClosingAMenuKeepsTheNextKey();
    void aboutBoxTitle();

private:
    windowtest::ConfigFolder config;
    std::unique_ptr<MainWindow> form;
    // The compositor closes an open menu when a virtual keyboard goes away; one that stays
    // keeps the others' comings and goings from doing so.
    QProcess idleKeyboard;
};

void WaylandTest::initTestCase() {
    QVERIFY(QGuiApplication::platformName() == u"wayland" ||
            QGuiApplication::platformName() == u"xcb");
    idleKeyboard.start(QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("3600000")});
    QVERIFY(idleKeyboard.waitForStarted());
}

void WaylandTest::cleanupTestCase() {
    idleKeyboard.kill();
    idleKeyboard.waitForFinished();
}

// The compositor gives a new window the keyboard focus.
void WaylandTest::init() {
    form = windowtest::makeMainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(form->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), form->console());
}

void WaylandTest::lineAndEnterInOneCall_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Return key") << QStringList{QStringLiteral("1+2"), QStringLiteral("-k"),
                                               QStringLiteral("Return")};
    QTest::newRow("line break typed") << QStringList{QStringLiteral("1+2\n")};
    QTest::newRow("keypad Enter") << QStringList{QStringLiteral("1+2"), QStringLiteral("-k"),
                                                 QStringLiteral("KP_Enter")};
}

void WaylandTest::lineAndEnterInOneCall() {
    QFETCH(QStringList, keys);
    QVERIFY(wtype(keys));
    QTRY_COMPARE(consoleText(*form), Answered);
}

// Backspace comes second, with the number the virtual keyboard gives it (10): the prompt keeps
// its blank, and typing goes on.
void WaylandTest::backspaceAtThePrompt() {
    QVERIFY(wtype({QStringLiteral("1"), QStringLiteral("-k"), QStringLiteral("BackSpace"),
                   QStringLiteral("-k"), QStringLiteral("BackSpace"), QStringLiteral("5")}));
    QTRY_COMPARE(lastLineText(*form), QStringLiteral("? 5"));
}

void WaylandTest::ctrlSymbols_data() {
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("inserted");
    const QList<std::pair<QString, QString>> keys{
        {QStringLiteral("2"), QStringLiteral("\u00B2")},
        {QStringLiteral("0"), QStringLiteral("\u2070")},
        {QStringLiteral("minus"), QStringLiteral("\u207B")},
        {QStringLiteral("period"), QStringLiteral("\u0387")},
        {QStringLiteral("semicolon"), QStringLiteral("\u1D31")},
        {QStringLiteral("slash"), QStringLiteral("\u221A")},
        {QStringLiteral("apostrophe"), QStringLiteral("\u00B0")}};
    for (const bool shift : {false, true}) {
        for (const auto& [key, inserted] : keys)
            QTest::addRow("Ctrl+%s%s", shift ? "Shift+" : "", qPrintable(key))
                << shift << key << inserted;
    }
}

void WaylandTest::ctrlSymbols() {
    QFETCH(bool, shift);
    QFETCH(QString, key);
    QFETCH(QString, inserted);
    QStringList keys{QStringLiteral("7"), QStringLiteral("-M"), QStringLiteral("ctrl")};
    if (shift) keys << QStringLiteral("-M") << QStringLiteral("shift");
    keys << QStringLiteral("-k") << key;
    if (shift) keys << QStringLiteral("-m") << QStringLiteral("shift");
    keys << QStringLiteral("-m") << QStringLiteral("ctrl");
    QVERIFY(wtype(keys));
    QTRY_COMPARE(lastLineText(*form), QStringLiteral("? 7") + inserted);
}

// The menu opens as the keyboard would open it, on the input's last key; Escape closes it, and
// the key after it types into the console.
void WaylandTest::escClosingAMenuKeepsTheNextKey() {
    QVERIFY(wtype({QStringLiteral("1")}));
    QTRY_COMPARE(lastLineText(*form), QStringLiteral("? 1"));
    form->menuBar()->setActiveAction(windowtest::windowMenu(*form, "Help1")->menuAction());
    QTRY_VERIFY(windowtest::windowMenu(*form, "Help1")->isVisible());
    QVERIFY(wtype({QStringLiteral("-k"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!windowtest::windowMenu(*form, "Help1")->isVisible());
    QVERIFY(wtype({QStringLiteral("8")}));
    QTRY_COMPARE(lastLineText(*form), QStringLiteral("? 18"));
}

// The title the compositor shows for the About box, which floats as a dialog: Qt would send
// the application's name in place of an empty title.
void WaylandTest::aboutBoxTitle() {
    windowtest::menuItem(*form, "About1")->trigger();
    QPointer<AboutBox> box = form->aboutBox();
    QVERIFY(box && QTest::qWaitForWindowExposed(box));
    const auto shownTitle = [] {
        for (const QJsonObject& window : ourWindows()) {
            if (window.value(QStringLiteral("type")).toString() == u"floating_con")
                return window.value(QStringLiteral("name")).toString();
        }
        return QStringLiteral("(no About box)");
    };
    QTRY_COMPARE(shownTitle(), QString());
}

QTEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
