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

namespace {

// Whether this process has mapped a library from an "imageformats" plug-in folder.
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QTest::qFail("cannot read /proc/self/maps", __FILE__, __LINE__);
    return maps.readAll().contains("/imageformats/");
}

QImage image(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(size, size), mode).toImage();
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
    QCOMPARE(image(shown, size, QIcon::Mode(mode)), image(expected, size, QIcon::Mode(mode)));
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
    QCOMPARE(image(overflow->icon(), 16), image(expected, 16));
    QVERIFY(!overflow->grab().toImage().isNull());
}

QTEST_MAIN(DeferredIconStyleTest)
#include "DeferredIconStyleTest.moc"
