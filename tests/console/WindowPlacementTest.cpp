// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens: however large it is for its screen (a high density, a small
// screen), its frame, and so its title bar, starts inside the screen's available area. Run at
// 192 dpi on the offscreen platform's small screen as well.

#include "WindowTestSupport.h"

#include <QScreen>

using namespace windowtest;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleBarStartsOnTheScreen();

private:
    ConfigFolder config;
};

void WindowPlacementTest::titleBarStartsOnTheScreen() {
    const std::unique_ptr<MainWindow> form = openMainForm();
    const QRect available = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    QVERIFY2(available.contains(frame.topLeft()), qPrintable(placeText(frame, available)));
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
