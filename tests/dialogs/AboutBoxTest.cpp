// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its layout for the screen density, where the icons are drawn, dragging by the
// background, the link, and closing with deletion when it loses activation.

#include "dialogs/AboutBox.h"

#include "dialogs/AboutBoxAccessible.h"
#include "dialogs/ShellOpen.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

using calcorella::AboutBox;

namespace {

// Builds About boxes directly and examines them through label geometry, a grabbed picture,
// accessibility interfaces and simulated mouse and key events. Opened links go to functions set
// with setUrlOpener(), and the system's window move is replaced by lambdas given to the
// constructor, so a test can count the calls and choose the answer. The opener is shared by the
// whole process, so cleanup() resets it after each test. Boxes delete themselves on closing: a
// test that lets this happen makes its box with new and watches it through a QPointer, and a box
// on the stack must not be closed.
const QString webAddress = QStringLiteral("https://quorvanthesoft.example/calcorella");

// The box's labels, found as automation finds them.
QLabel* label(const AboutBox& box, const char* name) {
    auto* found = box.findChild<QLabel*>(QLatin1String(name));
    // qFatal ends the program, so callers use the result without a null check.
    if (!found) qFatal("the About box has no %s", name);
    return found;
}
QLabel* titleOf(const AboutBox& box) {
    return label(box, "Label1");
}
QLabel* linkOf(const AboutBox& box) {
    return label(box, "Label2");
}
QLabel* dateOf(const AboutBox& box) {
    return label(box, "Label3");
}

int heightOf(const QLabel* label) {
    return label->geometry().height();
}
// QRect::bottom() is the last row inside the rectangle, so one is added to get the first row
// below. A label at y 16 with height 40 has bottom() 55 and gives 56, and gaps can then be written
// as plain sums.
int bottomOf(const QLabel* label) {
    return label->geometry().bottom() + 1;
}

// Deletes whatever deleteLater() has queued, as the event loop would.
// (QTest::qWaitForWindowActive would not do for the box: a transient window counts as active
// while its parent is, so activation is awaited through QWidget::isActiveWindow instead.)
void runDeferredDeletes() {
    // The event type is named because processEvents() alone does not carry out deferred deletes;
    // the null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks the full height of the columns from up to, but not including, to. An empty range gives
// true.
bool columnsAreBackground(const QImage& image, int from, int to, QRgb background) {
    for (int x = from; x < to; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) return false;
        }
    }
    return true;
}

// One pixel that differs is enough. The area must lie inside the image; its last column and row
// are included, as right() and bottom() are still part of a QRect.
bool hasInk(const QImage& image, const QRect& area, QRgb background) {
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (image.pixel(x, y) != background) return true;
        }
    }
    return false;
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Has to come before the first query for an interface, as Qt asks the installed factories when
    // it makes one. Installed once, it serves all the tests.
    void initTestCase() { QAccessible::installFactory(calcorella::aboutBoxAccessible); }
    void cleanup();
    void layoutForDensity_data();
    void layoutForDensity();
    void iconsDrawnBesideTheLabels_data();
    void iconsDrawnBesideTheLabels();
    void textsAndColours();
    void dragOnlyWithLeftButtonOnBackground_data();
    void dragOnlyWithLeftButtonOnBackground();
    void movesItselfWhereTheSystemRefuses();
    void moveEndsWhenTheButtonIsUp_data();
    void moveEndsWhenTheButtonIsUp();
    void linkOpensWebAddress_data();
    void linkOpensWebAddress();
    void linkOpensFromTheKeyboard_data();
    void linkOpensFromTheKeyboard();
    void screenReadersSeeADialogWithALink();
    void closesAndIsDeletedWhenDeactivated();
    void staysWhenActivatedOrMinimised();
    void closeBoxDeletes();
};

// The openers capture local variables of the tests by reference, so one left in place would write
// to variables that no longer exist. Qt Test calls this after a failed test as well.
void AboutBoxTest::cleanup() {
    calcorella::setUrlOpener({});
}

void AboutBoxTest::layoutForDensity_data() {
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("fontPixels");
    // The base sizes; the other rows are these times dpi / 96. At 120 dpi the factor is 1.25,
    // which makes 64 into 80 and 16 into 20.
    QTest::newRow("96 dpi") << qreal(96) << 64 << 16 << 16;
    QTest::newRow("120 dpi") << qreal(120) << 80 << 20 << 20;
    QTest::newRow("144 dpi") << qreal(144) << 96 << 24 << 24;
}

void AboutBoxTest::layoutForDensity() {
    QFETCH(qreal, dpi);
    QFETCH(int, left);
    QFETCH(int, margin);
    QFETCH(int, fontPixels);
    AboutBox box(webAddress, dpi);
    // In order from top to bottom; the loop collects the widest label and the sum of the heights,
    // from which the size of the box follows.
    const QList<QLabel*> labels{titleOf(box), linkOf(box), dateOf(box)};
    int widest = 0;
    int heights = 0;
    for (const QLabel* label : labels) {
        QCOMPARE(label->x(), left);
        QCOMPARE(label->font().pixelSize(), fontPixels);
        QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->text())); // not clipped
        widest = std::max(widest, label->width());
        heights += heightOf(label);
    }
    QCOMPARE(titleOf(box)->y(), margin);
    QCOMPARE(linkOf(box)->y(), bottomOf(titleOf(box)) + margin);
    QCOMPARE(dateOf(box)->y(), bottomOf(linkOf(box)) + 2 * margin);
    // Down the box go one margin above the title, one below it, two above the date and two at the
    // bottom, six in all. Across it the labels start at four margins, with two more to their
    // right. At 96 dpi a widest label of 150 pixels gives a width of 96 + 150 = 246.
    QCOMPARE(box.size(), QSize(6 * margin + widest, 6 * margin + heights));
    // Equal limits are what keep the box from being resized.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    // Right and bottom margins follow from the sizes: 32 pixels at 96 dpi, scaled.
    QCOMPARE(box.height() - bottomOf(dateOf(box)), 2 * margin);
    QCOMPARE(box.width() - left - widest, 2 * margin);
}

void AboutBoxTest::iconsDrawnBesideTheLabels_data() {
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("size");
    QTest::newRow("96 dpi") << qreal(96) << 16 << 32;
    QTest::newRow("120 dpi") << qreal(120) << 20 << 40;
    QTest::newRow("144 dpi") << qreal(144) << 24 << 48;
    QTest::newRow("110 dpi drops the remainder") << qreal(110) << 18 << 37;
}

void AboutBoxTest::iconsDrawnBesideTheLabels() {
    QFETCH(qreal, dpi);
    QFETCH(int, x);
    QFETCH(int, size);
    AboutBox box(webAddress, dpi);
    QCOMPARE(box.iconX(), x);
    QCOMPARE(box.iconSize(), size);

    // grab() paints the box without its being shown. Image pixels are compared with widget
    // coordinates, which agree only at a device pixel ratio of 1.
    const QImage image = box.grab().toImage();
    // The corner lies in the margins, so its colour stands for the background everywhere; the
    // checks need that background to be one flat colour.
    const QRgb background = image.pixel(0, 0);
    QVERIFY(columnsAreBackground(image, 0, x, background));
    // An icon's top is level with the top of the label it belongs to.
    QVERIFY(hasInk(image, QRect(x, titleOf(box)->y(), size, size), background));
    QVERIFY(hasInk(image, QRect(x, linkOf(box)->y(), size, size), background));
    // Nothing is drawn between the icons and the labels.
    QVERIFY(columnsAreBackground(image, x + size, titleOf(box)->x(), background));
}

void AboutBoxTest::textsAndColours() {
    AboutBox box(webAddress, 96);
    QVERIFY(box.windowTitle().isEmpty());
    QVERIFY(box.testAttribute(Qt::WA_DeleteOnClose));
    const QStringList title = titleOf(box)->text().split(QLatin1Char('\n'));
    QCOMPARE(title.size(), 2);
    // Only lengths and the place of a space are compared: another digit in the text passes, a
    // character more or less does not.
    QCOMPARE(title.at(0).size(), 21);
    QCOMPARE(title.at(0).at(12), QLatin1Char(' '));
    QCOMPARE(title.at(1).size(), 27);
    const QStringList link = linkOf(box)->text().split(QLatin1Char('\n'));
    QCOMPARE(link.size(), 2);
    QCOMPARE(link.at(0).size(), 14);
    QCOMPARE(link.at(1).size(), 10);
    QCOMPARE(dateOf(box)->text().size(), 25);
    QVERIFY(!dateOf(box)->text().contains(QLatin1Char('\n')));
    QCOMPARE(linkOf(box)->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    QCOMPARE(dateOf(box)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // The title has no colour of its own, unlike the link and the date.
    QCOMPARE(titleOf(box)->palette().color(QPalette::WindowText),
             box.palette().color(QPalette::WindowText));
    QCOMPARE(linkOf(box)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(titleOf(box)->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
}

void AboutBoxTest::dragOnlyWithLeftButtonOnBackground_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("target");
    // How often the box must ask the system to move it. An empty target stands for the box's own
    // background.
    QTest::addColumn<int>("moves");
    QTest::newRow("left on background") << Qt::LeftButton << QString() << 1;
    QTest::newRow("right on background") << Qt::RightButton << QString() << 0;
    QTest::newRow("middle on background") << Qt::MiddleButton << QString() << 0;
    QTest::newRow("left on title") << Qt::LeftButton << QStringLiteral("Label1") << 0;
    QTest::newRow("left on link") << Qt::LeftButton << QStringLiteral("Label2") << 0;
    QTest::newRow("left on build date") << Qt::LeftButton << QStringLiteral("Label3") << 0;
}

void AboutBoxTest::dragOnlyWithLeftButtonOnBackground() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, target);
    QFETCH(int, moves);
    // The row that clicks the link would otherwise open the address; this opener swallows it.
    calcorella::setUrlOpener([](const QUrl&) {});
    int requests = 0;
    // Returning true tells the box that the system has taken the move over, so that it does not
    // move itself.
    AboutBox box(webAddress, 96, nullptr, {.start = [&requests](QWindow&) {
                     ++requests;
                     return true;
                 }});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The cast gives both branches a common type, as AboutBox and QLabel pointers do not convert
    // to each other.
    QWidget* widget =
        target.isEmpty() ? static_cast<QWidget*>(&box) : box.findChild<QLabel*>(target);
    QVERIFY(widget);
    const QPoint point = target.isEmpty() ? QPoint(box.width() - 4, 4) : widget->rect().center();
    QTest::mousePress(widget, button, {}, point);
    QTest::mouseRelease(widget, button, {}, point);
    QCOMPARE(requests, moves);
}

void AboutBoxTest::movesItselfWhereTheSystemRefuses() {
    // With the system's move refused, the box has to follow the mouse on its own.
    AboutBox box(webAddress, 96, nullptr, {.start = [](QWindow&) { return false; }});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();
    const QPoint grip(box.width() - 4, 4);
    QTest::mousePress(&box, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&box, grip + QPoint(30, 20));
    QTRY_COMPARE(box.pos(), start + QPoint(30, 20));
    // The box has moved under the pointer, so grip no longer names the place the pointer is at; it
    // is worked out afresh from the cursor.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, box.mapFromGlobal(QCursor::pos()));
    const QPoint dropped = box.pos();
    // With the button up, a further move must leave the box where it was dropped.
    QTest::mouseMove(&box, grip);
    QCOMPARE(box.pos(), dropped);
}

namespace {

// The pointer as it reaches the box, in whatever order the platform delivers it.
void sendMouse(AboutBox& box, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    // In Qt a move event has no button of its own and only reports those held. For a release, held
    // must leave out the button just released, so callers pass none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, box.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
}

} // namespace

// The events column is a script of words split at spaces, and systemMoves is the answer the box
// gets when it asks the system to move it. The moved column is the box's final shift, and cancels
// counts the calls of the cancel function.
void AboutBoxTest::moveEndsWhenTheButtonIsUp_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("systemMoves");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<int>("cancels");
    QTest::newRow("own: click") << "press release move" << false << QPoint() << 0;
    // The move comes with no button held, so it must end the box's own move and not carry it along
    // by 60, 40, though the release is still to come.
    QTest::newRow("own: button up in a move before its release")
        << "press move release" << false << QPoint() << 0;
    QTest::newRow("own: drag") << "press drag release move" << false << QPoint(30, 20) << 0;
    // The box keeps the 30, 20 of the drag; the move that follows holds no button and adds
    // nothing.
    QTest::newRow("own: drag, then the button up before its release")
        << "press drag move release" << false << QPoint(30, 20) << 0;
    // The release reaches the box only where the system has not taken the pointer.
    QTest::newRow("system: click") << "press release move" << true << QPoint() << 1;
    // The move with no button held does not cancel by itself, as the last row's count of 0 shows.
    // It is the release that does, and just once.
    QTest::newRow("system: button up in a move before its release")
        << "press move release" << true << QPoint() << 1;
    QTest::newRow("system: no release") << "press move" << true << QPoint() << 0;
}

// "press" and "release" of the left button at the grip; "drag" moves the pointer by 30, 20
// with the button held, "move" by 60, 40 with no button held.
void AboutBoxTest::moveEndsWhenTheButtonIsUp() {
    QFETCH(QString, events);
    QFETCH(bool, systemMoves);
    QFETCH(QPoint, moved);
    QFETCH(int, cancels);
    int cancelled = 0;
    AboutBox box(webAddress, 96, nullptr,
                 {.start = [systemMoves](QWindow&) { return systemMoves; },
                  .cancel = [&cancelled](QWindow&) { ++cancelled; }});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();
    // Points on the screen, as the box's own moves shift it under the pointer.
    const QPoint grip = box.mapToGlobal(QPoint(box.width() - 4, 4));
    // Mapped anew at each call. After a drag has shifted the box by 30, 20, the screen point 60,
    // 40 from the grip lies only 30, 20 from it in the box's coordinates.
    const auto at = [&box, grip](QPoint by) { return box.mapFromGlobal(grip + by); };
    // A word that matches none of the four is passed over without an error, so a misspelt step in
    // a row would go unnoticed.
    for (const QString& step : events.split(u' ')) {
        if (step == u"press") sendMouse(box, QEvent::MouseButtonPress, at({}), Qt::LeftButton);
        if (step == u"release") sendMouse(box, QEvent::MouseButtonRelease, at({}), {});
        if (step == u"drag") sendMouse(box, QEvent::MouseMove, at({30, 20}), Qt::LeftButton);
        if (step == u"move") sendMouse(box, QEvent::MouseMove, at({60, 40}), {});
    }
    QCOMPARE(box.pos(), start + moved);
    QCOMPARE(cancelled, cancels);
}

void AboutBoxTest::linkOpensWebAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("opened");
    QTest::newRow("left click") << webAddress << Qt::LeftButton << webAddress;
    // An empty expected address means that nothing may be opened.
    QTest::newRow("right click") << webAddress << Qt::RightButton << QString();
    // Even a left click must not hand a file address to the opener.
    QTest::newRow("not a web address")
        << QStringLiteral("file:///etc/passwd") << Qt::LeftButton << QString();
}

void AboutBoxTest::linkOpensWebAddress() {
    QFETCH(QString, address);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, opened);
    QStringList urls;
    calcorella::setUrlOpener([&urls](const QUrl& url) { urls << url.toString(); });
    AboutBox box(address, 96);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(linkOf(box), button, {}, linkOf(box)->rect().center());
    // The whole list is compared, so an address opened twice fails too.
    QCOMPARE(urls, opened.isEmpty() ? QStringList() : QStringList{opened});
}

void AboutBoxTest::linkOpensFromTheKeyboard_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("opened");
    QTest::newRow("Return") << Qt::Key_Return << 1;
    QTest::newRow("Enter") << Qt::Key_Enter << 1;
    QTest::newRow("Space") << Qt::Key_Space << 1;
    QTest::newRow("a letter") << Qt::Key_A << 0;
}

// The box opens with no control focused, so that Enter or Space meant to dismiss it opens
// nothing; the link, its one control, is reached with Tab and opens from the keyboard.
void AboutBoxTest::linkOpensFromTheKeyboard() {
    QFETCH(Qt::Key, key);
    QFETCH(int, opened);
    QStringList urls;
    calcorella::setUrlOpener([&urls](const QUrl& url) { urls << url.toString(); });
    AboutBox box(webAddress, 96);
    box.show();
    box.activateWindow();
    // Keys are sent to the focus widget, and there is none until the box is active.
    QTRY_VERIFY(box.isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), &box);
    for (const Qt::Key dismissal : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), dismissal);
    QVERIFY2(urls.isEmpty(), qPrintable(urls.join(u' ')));
    // The focus widget is asked for again at each key, as Tab changes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), linkOf(box));
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(urls.size(), opened);
}

void AboutBoxTest::screenReadersSeeADialogWithALink() {
    QStringList urls;
    calcorella::setUrlOpener([&urls](const QUrl& url) { urls << url.toString(); });
    AboutBox box(webAddress, 96);
    // Qt keeps and owns the interfaces it returns, so they are not deleted here.
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("About Calcorella"));
    // The name read above therefore does not come from the window title.
    QVERIFY(box.windowTitle().isEmpty());
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(linkOf(box));
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Quorvanthesoft on the web"));
    QVERIFY(link->state().focusable);
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through the accessibility interface must reach the same opener as a click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(urls, QStringList{webAddress});
    for (QLabel* text : {titleOf(box), dateOf(box)}) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(text);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), text->text());
    }
}

void AboutBoxTest::closesAndIsDeletedWhenDeactivated() {
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    // Made with new, since the box deletes itself; the QPointer turns null when it does.
    QPointer<AboutBox> box = new AboutBox(webAddress, 96, &mainWindow);
    box->show();
    box->activateWindow();
    QTRY_VERIFY(box->isActiveWindow());

    mainWindow.activateWindow();
    QTRY_VERIFY(mainWindow.isActiveWindow());
    // The activation may have been seen before the queued deletion has run, so it is carried out
    // here before the check.
    runDeferredDeletes();
    QVERIFY(box.isNull());
}

void AboutBoxTest::staysWhenActivatedOrMinimised() {
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    QPointer<AboutBox> box = new AboutBox(webAddress, 96, &mainWindow);
    box->show();
    box->activateWindow();
    QTRY_VERIFY(box->isActiveWindow());
    // Would carry out a deletion wrongly queued by the activation, so that the check below can
    // notice it.
    runDeferredDeletes();
    QVERIFY(!box.isNull());
    QVERIFY(box->isVisible());

    // Minimised before the main window takes the activation: in this state losing it must not
    // close the box, as it does in the test above.
    box->setWindowState(Qt::WindowMinimized);
    mainWindow.activateWindow();
    QTRY_VERIFY(mainWindow.isActiveWindow());
    runDeferredDeletes();
    QVERIFY(!box.isNull());
    // The box has stayed, so the test deletes it, which also takes it off its parent before that
    // is destroyed.
    delete box;
}

void AboutBoxTest::closeBoxDeletes() {
    // Without a parent, only its own closing can delete the box.
    QPointer<AboutBox> box = new AboutBox(webAddress, 96);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    box->close();
    // Closing with WA_DeleteOnClose queues the deletion rather than doing it at once.
    runDeferredDeletes();
    QVERIFY(box.isNull());
}

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
