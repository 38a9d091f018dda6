// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens: however large it is for its screen (a high density, a small
// screen), it fits the screen's available area, status bar included, and so do its dialogs.
// Run at 192 dpi on the offscreen platform's small screen.

#include "WindowTestSupport.h"
#include "dialogs/AboutBox.h"
#include "dialogs/NumberFormatDialog.h"

#include <QScreen>

using calcorella::AboutBox;
using calcorella::MainWindow;
using calcorella::NumberFormatDialog;

using namespace windowtest;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowAndDialogsFitTheScreen();
    void formatDialogStaysOnTheScreen();

private:
    ConfigFolder config;
};

namespace {

// Qt's minimal platform, which the Windows build's tests run on, has a fixed 240x320 screen:
// smaller than the smallest the window takes, at any density.
bool screenTooSmallForAnyWindow() {
    return QGuiApplication::platformName() == QLatin1String("minimal");
}

} // namespace

void WindowPlacementTest::windowAndDialogsFitTheScreen() {
    if (screenTooSmallForAnyWindow()) QSKIP("the minimal platform's screen is 240x320");
    const std::unique_ptr<MainWindow> form = openMainWindow();
    const QRect available = form->screen()->availableGeometry();
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(fitText(form->frameGeometry(), available)));
    const QWidget& statusBar = *form->statusPanels();
    const auto status = [&statusBar] {
        return QRect(statusBar.mapToGlobal(QPoint()), statusBar.size());
    };
    QTRY_VERIFY2(available.contains(status()), qPrintable(fitText(status(), available)));
    NumberFormatDialog* dialog = form->formatDialog();
    dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY2(available.contains(dialog->frameGeometry()),
             qPrintable(fitText(dialog->frameGeometry(), available)));
    dialog->reject();
    menuItem(*form, "About1")->trigger();
    AboutBox* box = form->aboutBox();
    QVERIFY(box && QTest::qWaitForWindowExposed(box));
    QVERIFY2(available.contains(box->frameGeometry()),
             qPrintable(fitText(box->frameGeometry(), available)));
}

// The window moved partly off the screen does not take the dialog centred over it along.
void WindowPlacementTest::formatDialogStaysOnTheScreen() {
    if (screenTooSmallForAnyWindow()) QSKIP("the minimal platform's screen is 240x320");
    const std::unique_ptr<MainWindow> form = openMainWindow();
    const QRect available = form->screen()->availableGeometry();
    form->move(available.right() - 40, available.bottom() - 40);
    NumberFormatDialog* dialog = form->formatDialog();
    dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY2(available.contains(dialog->geometry()),
             qPrintable(fitText(dialog->geometry(), available)));
    dialog->reject();
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
