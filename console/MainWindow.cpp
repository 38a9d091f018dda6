// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/MainWindow.h"

#include "console/ConsoleEdit.h"
#include "console/ConsoleStatusBar.h"
#include "console/ConsoleStyling.h"
#include "dialogs/NumberFormatDialog.h"
#include "dialogs/ScreenFit.h"
#include "format/LocaleSeparators.h"
#include "identity/Identity.h"
#include "settings/StoredSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace calcorella {

namespace {

// The console's area below the menu bar, status bar included.
constexpr QSize ClientSize(624, 502);

} // namespace

MainWindow::MainWindow(QWidget* parent, const std::function<void()>& beep)
    : QMainWindow(parent), m_statusBar(new ConsoleStatusBar(this)),
      m_controller(m_session, *m_statusBar, beep, this) {
    setObjectName(QStringLiteral("MainForm"));
    setCentralWidget(console());
    setStatusBar(m_statusBar);
    createCommands();
    createMenus();
    setUpWindow();
    m_formatDialog = new NumberFormatDialog(m_session.Settings(), this, beep);
    placeWindow();
}

// The window opens centred on its screen, at its size where that fits the available area and
// shrunk to fit where it does not (a high density, a small screen): the console scrolls. The
// frame is not known before the window manager framed the window, so a title bar is guessed
// here, and the window fits itself again with the frame it got once it is shown.
void MainWindow::placeWindow() {
    const QSize size(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    const QRect available = screen()->availableGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    setFrame(fitFrame(centred.adjusted(0, -titleBar, 0, 0), available), QSize(0, titleBar));
}

void MainWindow::setFrame(const QRect& frame, const QSize& margins) {
    resize(frame.size() - margins);
    move(frame.topLeft());
}

void MainWindow::fitShownFrame() {
    const QRect frame = frameGeometry();
    const QRect fitted = fitFrame(frame, screen()->availableGeometry());
    if (fitted != frame) setFrame(fitted, frame.size() - size());
}

// The first exposure comes after the window manager framed the window.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_fitted && windowHandle()) windowHandle()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_fitted &&
        windowHandle()->isExposed()) {
        m_fitted = true;
        windowHandle()->removeEventFilter(this);
        fitShownFrame();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setUpWindow() {
    setWindowTitle(
        QStringLiteral("Calcorella %1 - Math Expressions Calculator").arg(identity::VersionMajor));
    ConsoleEdit& edit = *console();
    edit.setObjectName(QStringLiteral("Memo1"));
    edit.setFrameShape(QFrame::NoFrame);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setLayoutDirection(Qt::LeftToRight);
    // The console is the only control that takes the focus, so Tab has nowhere to go.
    edit.setTabChangesFocus(true);
    edit.setAcceptDrops(false);
    edit.setFocus();
    connect(&edit, &ConsoleEdit::contextMenuRequested, this, &MainWindow::popUpMenu);

    DisplaySettings& display = m_session.Settings();
    display.NumeralStyle = NumeralStyleKind::Latin;
    display.FloatFormat = FloatFormatKind::General;
    display.FloatPrecision = DefaultPrecision;
    display.FloatDigits = DefaultDigits;
    ApplyLocaleSeparators(display);

    applyConsoleLook(edit, {QColor(64, 80, 48), QColor(240, 240, 240),
                            consoleFont(QStringLiteral("Consolas"), 20)});
    m_controller.clearScreen();
    m_controller.updateStatusBar();

    display.ExpSymbol = ExpSymbolKind::E;
    readStoredSettings();
    if (display.ExpSymbol != ExpSymbolKind::Hash && display.ExpSymbol != ExpSymbolKind::E)
        display.ExpSymbol = ExpSymbolKind::Hash;
    // A style this program does not know would leave no Numerals item checked.
    if (static_cast<int>(display.NumeralStyle) < static_cast<int>(NumeralStyleKind::Latin) ||
        static_cast<int>(display.NumeralStyle) > static_cast<int>(NumeralStyleKind::ArabicIndic))
        display.NumeralStyle = NumeralStyleKind::Latin;
    checkStyleItems();
}

void MainWindow::readStoredSettings() {
    DisplaySettings& display = m_session.Settings();
    StoredSettings stored{display.ExpSymbol, display.NumeralStyle, consoleLook(*console())};
    loadStoredSettings(stored);
    display.ExpSymbol = stored.ExpSymbol;
    display.NumeralStyle = stored.NumeralStyle;
    applyConsoleLook(*console(), stored.look);
}

void MainWindow::writeStoredSettings() const {
    const DisplaySettings& display = m_session.Settings();
    saveStoredSettings({display.ExpSymbol, display.NumeralStyle, consoleLook(*console())});
}

void MainWindow::closeEvent(QCloseEvent* event) {
    writeStoredSettings();
    QMainWindow::closeEvent(event);
}

} // namespace calcorella
