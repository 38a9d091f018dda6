// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, the About box and the number-format dialog under a real window manager
// (openbox, started by with-openbox.sh), with real X input from xdotool and the windows' X
// properties read back with xprop.

#include "WindowTestSupport.h"
#include "dialogs/AboutBox.h"
#include "dialogs/NumberFormatDialog.h"
#include "tests/dialogs/FormatDialogControls.h"

#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using calcorella::AboutBox;
using calcorella::MainWindow;
using calcorella::NumberFormatDialog;

using windowtest::fitText;
using windowtest::lastLineText;
using windowtest::menuItem;
using windowtest::windowMenu;

namespace {

// Drives a shown main window with X input from xdotool and checks the result through Qt's widget
// state and, for window properties, through xprop. Both programs run as child processes by way of
// run(), which blocks this process for up to 30 seconds, so the events they cause are handled only
// when a later wait runs the event loop. init() gives a test its own active window with the
// console focused, and cleanup() destroys it again. Typed keys go to whatever has the X focus, so
// activation and focus must be settled before anything is typed.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return false;
    if (output) *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// False when xdotool cannot start, takes too long or exits with an error; callers wrap it in
// QVERIFY so that a test stops at the step that failed.
bool xdotool(const QStringList& arguments) {
    return run(QStringLiteral("xdotool"), arguments);
}

// A failed run gives an empty string, as run() fills output only on success.
QString xprop(const QWidget& window, const QString& property) {
    QString output;
    run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), property},
        &output);
    return output.trimmed();
}

// The start of an xdotool command line, in screen coordinates. Callers append a click or
// mousedown, so that one process moves the pointer and then presses.
QStringList at(QPoint global) {
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Qt Test runs this after a failed test too, so no window is left to take the activation from
    // the next one.
    void cleanup() { form.reset(); }

    void ctrlShiftDigitInsertsSuperscript_data();
    void ctrlShiftDigitInsertsSuperscript();
    void tabTypesNothing();
    void escClosingAMenuKeepsTheNextKey();
    void arrowingToTheNextMenuLeavesTheConsoleUnfocused();
    void aboutBoxTitleStaysEmpty();
    void aboutBoxMovesWhenDragged();
    void aboutBoxClickMovesNothing();
    void windowAndDialogsFitTheScreen();
    void formatDialogIsAFixedDialogCentredEveryTime();

private:
    AboutBox* showAboutBox();

    // Declared before form, so it is made first and destroyed last: the settings folder outlives
    // the window that uses it. One folder serves the whole run.
    windowtest::ConfigFolder config;
    std::unique_ptr<MainWindow> form;
};

// The window manager gives the activation; the keys xdotool types go where the X focus is.
void WindowManagerTest::init() {
    // Not openMainWindow(), which would already ask for activation through Qt.
    form = windowtest::makeMainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // With --sync xdotool waits for the activation, but Qt learns of it only from its own events,
    // so the two waits that follow are still needed.
    QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                     QString::number(form->winId())}));
    QTRY_VERIFY(form->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), form->console());
}

void WindowManagerTest::ctrlShiftDigitInsertsSuperscript_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("Ctrl+Shift+2") << QStringLiteral("ctrl+shift+2") << QStringLiteral("\u00B2");
    QTest::newRow("Ctrl+Shift+0") << QStringLiteral("ctrl+shift+0") << QStringLiteral("\u2070");
    QTest::newRow("Ctrl+2") << QStringLiteral("ctrl+2") << QStringLiteral("\u00B2");
    // The keymap gives the key under the shifted character, as for the digits.
    QTest::newRow("Ctrl+Shift+minus")
        << QStringLiteral("ctrl+shift+minus") << QStringLiteral("\u207B");
    QTest::newRow("Ctrl+Shift+period")
        << QStringLiteral("ctrl+shift+period") << QStringLiteral("\u0387");
    QTest::newRow("Ctrl+Shift+semicolon")
        << QStringLiteral("ctrl+shift+semicolon") << QStringLiteral("\u1D31");
    QTest::newRow("Ctrl+Shift+slash")
        << QStringLiteral("ctrl+shift+slash") << QStringLiteral("\u221A");
    // xdotool takes X keysym names, hence apostrophe for the quote key.
    QTest::newRow("Ctrl+Shift+quote")
        << QStringLiteral("ctrl+shift+apostrophe") << QStringLiteral("\u00B0");
}

void WindowManagerTest::ctrlShiftDigitInsertsSuperscript() {
    QFETCH(QString, keys);
    QFETCH(QString, inserted);
    // The plain 7 gives the key something to follow: the whole line is compared, so the
    // combination must add exactly one character behind it and leave the 7 alone.
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("7")}));
    QVERIFY(xdotool({QStringLiteral("key"), keys}));
    QTRY_COMPARE(lastLineText(*form), QStringLiteral("? 7") + inserted);
}

void WindowManagerTest::tabTypesNothing() {
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("1+2")}));
    // Sent between two pieces of typing: a tab character would show up between 1+2 and 5, and the
    // 5 arriving shows that the console has the focus after the pair.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("shift+Tab")}));
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("5")}));
    QTRY_COMPARE(lastLineText(*form), QStringLiteral("? 1+25"));
}

void WindowManagerTest::escClosingAMenuKeepsTheNextKey() {
    QMenuBar* bar = form->menuBar();
    // A menu title is no widget of its own; its rectangle comes from the menu bar, in the bar's
    // coordinates, and is mapped to the screen for xdotool.
    const QRect title = bar->actionGeometry(windowMenu(*form, "Help1")->menuAction());
    QVERIFY(xdotool(at(bar->mapToGlobal(title.center()))
                    << QStringLiteral("click") << QStringLiteral("1")));
    QTRY_VERIFY(windowMenu(*form, "Help1")->isVisible());
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!windowMenu(*form, "Help1")->isVisible());
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("8")}));
    QTRY_COMPARE(lastLineText(*form), QStringLiteral("? 8"));
}

void WindowManagerTest::arrowingToTheNextMenuLeavesTheConsoleUnfocused() {
    // Alt pressed alone gives the menu bar the focus, Down opens the first menu and Right goes on
    // to the next. Each wait lets one key take effect before the next is sent.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt")}));
    QTRY_VERIFY(form->menuBar()->hasFocus());
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
    QTRY_VERIFY(windowMenu(*form, "File1")->isVisible());
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Right")}));
    QTRY_VERIFY(windowMenu(*form, "Edit1")->isVisible());
    // Delivers what is still queued before a check that something did not happen; a focus change
    // posted when the first menu closed would otherwise come after the check had passed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!form->console()->hasFocus());
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!windowMenu(*form, "Edit1")->isVisible());
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("8")}));
    QTRY_COMPARE(lastLineText(*form), QStringLiteral("? 8"));
}

// Triggers the menu item directly, without X input, then waits for the box to be exposed and
// active. Null if there is no box or a wait runs out. Callers keep the result in a QPointer, since
// the box is deleted when it loses the activation.
AboutBox* WindowManagerTest::showAboutBox() {
    menuItem(*form, "About1")->trigger();
    AboutBox* box = form->aboutBox();
    if (!box || !QTest::qWaitForWindowExposed(box)) return nullptr;
    return QTest::qWaitFor([box] { return box->isActiveWindow(); }) ? box : nullptr;
}

void WindowManagerTest::aboutBoxTitleStaysEmpty() {
    QPointer<AboutBox> box = showAboutBox();
    QVERIFY(box);
    const QString title = xprop(*box, QStringLiteral("_NET_WM_NAME"));
    // Checked first, so that a property that is not set at all does not pass for an empty title.
    QVERIFY2(title.startsWith(QStringLiteral("_NET_WM_NAME(UTF8_STRING) =")), qPrintable(title));
    const QString value = title.section(u'=', 1).trimmed();
    QVERIFY2(value.isEmpty() || value == u"\"\"", qPrintable(title));
}

// The window manager's move loop takes the activation while it moves the box; the box must
// follow the mouse and stay open.
void WindowManagerTest::aboutBoxMovesWhenDragged() {
    QPointer<AboutBox> box = showAboutBox();
    QVERIFY(box);
    const QPoint start = box->pos();
    // Four pixels in from the top right corner lies in the margins, clear of the labels, where a
    // press starts a move.
    const QPoint grip = box->mapToGlobal(QPoint(box->width() - 4, 4));
    QVERIFY(xdotool(at(grip) << QStringLiteral("mousedown") << QStringLiteral("1")));
    // The box hands the press to the window manager, whose move takes the activation.
    QTRY_VERIFY(box && !box->isActiveWindow());
    // Every step is counted from grip, so the eighth ends at 80, 40, the distance checked below.
    for (int step = 1; step <= 8; ++step) QVERIFY(xdotool(at(grip + QPoint(10 * step, 5 * step))));
    QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    // The box may be deleted while the wait runs the event loop, so the pointer is tested at each
    // try before it is used.
    QTRY_COMPARE(box ? box->pos() : QPoint(), start + QPoint(80, 40));
    QTRY_VERIFY(box && box->isActiveWindow());
    QVERIFY(box->isVisible());

    // Activating the main window still closes it.
    QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                     QString::number(form->winId())}));
    QTRY_VERIFY(box.isNull());
}

// A click with no time between press and release moves nothing: the box is not left following
// the pointer, however often it is tried.
void WindowManagerTest::aboutBoxClickMovesNothing() {
    QPointer<AboutBox> box = showAboutBox();
    QVERIFY(box);
    const QPoint start = box->pos();
    const QPoint grip = box->mapToGlobal(QPoint(box->width() - 4, 4));
    for (int click = 1; click <= 8; ++click) {
        QVERIFY(xdotool(at(grip) << QStringLiteral("click") << QStringLiteral("1")));
        // A box still attached to the pointer would follow it by 40, 30.
        QVERIFY(xdotool(at(grip + QPoint(40, 30))));
        // A fixed wait, as there is no event to wait for when nothing is to happen.
        QTest::qWait(100);
        QVERIFY(box);
        QCOMPARE(box->pos(), start);
    }
}

// However large the window is for its screen, it fits the available area, frame and status bar
// included, and so do its dialogs (run at 144 and 192 dpi on small screens too).
void WindowManagerTest::windowAndDialogsFitTheScreen() {
    const QRect available = form->screen()->availableGeometry();
    // The two are equal until the window manager has put its frame on; checking earlier would
    // leave the title bar and borders out.
    QTRY_VERIFY(form->frameGeometry() != form->geometry());
    QTRY_VERIFY2(available.contains(form->frameGeometry()),
                 qPrintable(fitText(form->frameGeometry(), available)));
    const QWidget& statusBar = *form->statusPanels();
    const QRect status(statusBar.mapToGlobal(QPoint()), statusBar.size());
    QVERIFY2(available.contains(status), qPrintable(fitText(status, available)));
    NumberFormatDialog* dialog = form->formatDialog();
    dialog->open();
    QTRY_VERIFY(dialog->isActiveWindow());
    QTRY_VERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(fitText(dialog->frameGeometry(), available)));
    formatdialog::cancelButton(*dialog)->click();
    QTRY_VERIFY(form->isActiveWindow());
    QPointer<AboutBox> box = showAboutBox();
    QVERIFY(box);
    QTRY_VERIFY2(available.contains(box->frameGeometry()),
                 qPrintable(fitText(box->frameGeometry(), available)));
}

// A fixed-size dialog with no minimise or maximise, centred over the main window at every
// opening, the first included.
void WindowManagerTest::formatDialogIsAFixedDialogCentredEveryTime() {
    NumberFormatDialog* dialog = form->formatDialog();
    for (int opening = 1; opening <= 2; ++opening) {
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTRY_VERIFY(dialog->isActiveWindow());
        // Let the window manager place it; it must then be where the dialog asked.
        QTRY_VERIFY(!dialog->frameGeometry().topLeft().isNull());
        // Taken between the areas inside the frames, so title bars do not count. Whole-pixel
        // centres can be one off in each direction: 1, 1 gives a length of 2 and passes, 3, 0
        // fails.
        const QPoint offset = dialog->geometry().center() - form->geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("opening %1 is %2, %3 off centre")
                                .arg(opening)
                                .arg(offset.x())
                                .arg(offset.y())));
        const QString type = xprop(*dialog, QStringLiteral("_NET_WM_WINDOW_TYPE"));
        QVERIFY2(type.contains(QStringLiteral("= _NET_WM_WINDOW_TYPE_DIALOG")), qPrintable(type));
        // The window manager sets this property, so it shows what it made of the dialog's fixed
        // size. MAXIMIZE matches the horizontal and the vertical action alike.
        const QString actions = xprop(*dialog, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        QVERIFY2(!actions.contains(QStringLiteral("MAXIMIZE")), qPrintable(actions));
        QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(actions));
        formatdialog::cancelButton(*dialog)->click();
        QTRY_VERIFY(form->isActiveWindow());
    }
}

QTEST_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
