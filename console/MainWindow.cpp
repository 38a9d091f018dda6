// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/MainWindow.h"

#include "console/ConsoleEdit.h"
#include "console/ConsoleStatusBar.h"
#include "console/ConsoleStyling.h"
#include "dialogs/NumberFormatDialog.h"
#include "format/LocaleSeparators.h"
#include "identity/Identity.h"
#include "settings/StoredSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

using namespace calcorella;

namespace {

// The console's area below the menu bar, status bar included.
constexpr QSize ClientSize(624, 502);

// Where the frame's corner goes: as given, but inside the available area, as far as the frame
// fits there. The frame is not known before the window manager framed the window, so the
// caller guesses it.
QPoint frameCorner(const QRect& frame, const QRect& available) {
    const QPoint last(std::max(available.left(), available.right() + 1 - frame.width()),
                      std::max(available.top(), available.bottom() + 1 - frame.height()));
    return {std::clamp(frame.x(), available.left(), last.x()),
            std::clamp(frame.y(), available.top(), last.y())};
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_statusBar(new ConsoleStatusBar(this)),
      m_controller(m_session, *m_statusBar, this) {
    setObjectName(QStringLiteral("MainForm"));
    setCentralWidget(console());
    setStatusBar(m_statusBar);
    createCommands();
    createMenus();
    setUpWindow();
    m_formatDialog = new NumberFormatDialog(m_session.Settings(), this);
    placeWindow();
}

// The console goes first: it reports to its controller, which ends with this window's members,
// before the window's children would go.
MainWindow::~MainWindow() {
    delete console();
}

// The window opens centred on its screen. A window too large for its screen (a high density, a
// small screen) still starts with its title bar inside the available area.
void MainWindow::placeWindow() {
    const QSize size(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    const QRect available = screen()->availableGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    resize(size);
    move(frameCorner(centred.adjusted(0, -titleBar, 0, 0), available));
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
