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

using namespace calcorella;

namespace {

// The console's area below the menu bar, status bar included.
constexpr QSize ClientSize(624, 502);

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

// The window opens centred on its screen.
void MainWindow::placeWindow() {
    const QSize size(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen()->availableGeometry()));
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
