// SPDX-License-Identifier: GPL-3.0-or-later
// The application style that defers the menu bar's overflow icon: the menu bar is built without
// any image-format plug-in, and every icon looks as the wrapped style draws it.

#include "app/DeferredIconStyle.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

namespace {

// Whether this process has mapped a library from an "imageformats" plug-in folder.
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QTest::qFail("cannot read /proc/self/maps", __FILE__, __LINE__);
    return maps.readAll().contains("/imageformats/");
}

QImage image(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Where two images of one icon differ as a user would see it: in size, or in a pixel by more
// than an eighth of a channel's range. Qt versions smooth the edges of scaled icons a little
// differently (Qt 6.8 by up to 28 levels of alpha against Qt 6.4's exact match); a missing,
// swapped or recoloured icon differs by far more. Empty where they look alike.
QString difference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size())
        return QStringLiteral("size %1x%2, want %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    constexpr int Tolerance = 32;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            for (const int shift : {24, 16, 8, 0}) { // alpha, red, green, blue
                if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > Tolerance)
                    return QStringLiteral("pixel %1, %2 is #%3, want #%4")
                        .arg(x)
                        .arg(y)
                        .arg(a, 8, 16, QLatin1Char('0'))
                        .arg(b, 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

} // namespace

class DeferredIconStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void menuBarLoadsNoImagePlugin();
    void iconsAsTheBaseStyleDrawsThem_data();
    void iconsAsTheBaseStyleDrawsThem();
    void overflowButtonShowsTheIcon();

private:
    QPointer<QStyle> m_base;
};

void DeferredIconStyleTest::initTestCase() {
    const QString key = QApplication::style()->name();
    QApplication::setStyle(new calcorella::DeferredIconStyle(key));
    m_base = QStyleFactory::create(key);
    QVERIFY(m_base);
    m_base->setParent(this);
}

// Runs first: a later test draws icons, which may load the plug-ins.
void DeferredIconStyleTest::menuBarLoadsNoImagePlugin() {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!imagePluginLoaded());
}

void DeferredIconStyleTest::iconsAsTheBaseStyleDrawsThem_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("mode");
    for (const int size : {8, 16, 32, 48}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            QTest::addRow("overflow %d px, mode %d", size, mode)
                << int(QStyle::SP_ToolBarHorizontalExtensionButton) << size << int(mode);
        }
    }
    QTest::addRow("vertical overflow")
        << int(QStyle::SP_ToolBarVerticalExtensionButton) << 16 << int(QIcon::Normal);
    QTest::addRow("ok button") << int(QStyle::SP_DialogOkButton) << 16 << int(QIcon::Normal);
    QTest::addRow("warning") << int(QStyle::SP_MessageBoxWarning) << 32 << int(QIcon::Normal);
}

void DeferredIconStyleTest::iconsAsTheBaseStyleDrawsThem() {
    QFETCH(int, icon);
    QFETCH(int, size);
    QFETCH(int, mode);
    const auto standardIcon = QStyle::StandardPixmap(icon);
    QMenuBar bar;
    const QIcon shown = QApplication::style()->standardIcon(standardIcon, nullptr, &bar);
    const QIcon expected = m_base->standardIcon(standardIcon, nullptr, &bar);
    QVERIFY(!expected.isNull());
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.availableSizes(QIcon::Mode(mode)), expected.availableSizes(QIcon::Mode(mode)));
    QCOMPARE(shown.actualSize(QSize(size, size), QIcon::Mode(mode)),
             expected.actualSize(QSize(size, size), QIcon::Mode(mode)));
    QCOMPARE(
        difference(image(shown, size, QIcon::Mode(mode)), image(expected, size, QIcon::Mode(mode))),
        QString());
}

// A window too narrow for its menu titles shows the overflow button, with the style's icon.
void DeferredIconStyleTest::overflowButtonShowsTheIcon() {
    QMainWindow window;
    for (const char* title : {"File", "Edit", "Options", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.resize(60, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* overflow =
        window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    QTRY_VERIFY(overflow->isVisible());
    const QIcon expected = m_base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton,
                                                nullptr, window.menuBar());
    QCOMPARE(difference(image(overflow->icon(), 16), image(expected, 16)), QString());
    QVERIFY(!overflow->grab().toImage().isNull());
}

QTEST_MAIN(DeferredIconStyleTest)
#include "DeferredIconStyleTest.moc"
