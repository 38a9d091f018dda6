// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/MainWindow.h"

#include "console/ConsoleLines.h"
#include "console/ConsoleLook.h"
#include "dialogs/NumberFormatDialog.h"
#include "format/LocaleSeparators.h"
#include "format/Prompt.h"
#include "identity/Identity.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <algorithm>

namespace {

constexpr QSize DesignedClientSize(624, 502);
constexpr int StatusBarHeight = 30;
constexpr std::array<int, 6> DesignedPanelWidths{200, 50, 50, 50, 50, 50};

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
    : QMainWindow(parent), console(new ConsoleEdit(*this, this)),
      statusPanels(new QStatusBar(this)) {
    setObjectName(QStringLiteral("MainForm"));
    createConsole();
    createStatusBar();
    createMenus();
    setUpWindow();
    formatDialog = new NumberFormatDialog(display, this);
    placeWindow();
}

void MainWindow::createConsole() {
    console->setObjectName(QStringLiteral("Memo1"));
    console->setFrameShape(QFrame::NoFrame);
    console->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    console->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    console->setLineWrapMode(QPlainTextEdit::NoWrap);
    console->setLayoutDirection(Qt::LeftToRight);
    // The console is the only control that takes the focus, so Tab has nowhere to go.
    console->setTabChangesFocus(true);
    console->setAcceptDrops(false);
    setCentralWidget(console);
    connect(console->document(), &QTextDocument::contentsChange, this,
            [this] { consoleTextChanged(); });
    console->setFocus();
}

void MainWindow::createStatusBar() {
    statusPanels->setObjectName(QStringLiteral("StatusBar1"));
    statusPanels->setFixedHeight(StatusBarHeight);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* panel = new QLabel(statusPanels);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(0);
        panel->setMinimumWidth(DesignedPanelWidths[i]);
        // The last panel takes what the others leave, so that its text is never cut.
        statusPanels->addWidget(panel, i + 1 == panels.size() ? 1 : 0);
        panels[i] = panel;
    }
    setStatusBar(statusPanels);
}

// The designed client area lies below the menu bar; the window opens centred on its screen.
// A window too large for its screen (a high density, a small screen) still starts with its
// title bar inside the available area.
void MainWindow::placeWindow() {
    const QSize size(DesignedClientSize.width(),
                     DesignedClientSize.height() + menuBar()->sizeHint().height());
    const QRect available = screen()->availableGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    resize(size);
    move(frameCorner(centred.adjusted(0, -titleBar, 0, 0), available));
}

int MainWindow::inputStart() const {
    return calcorella::textLength(*console->document()) - static_cast<int>(inputText.size());
}

void MainWindow::consoleTextChanged() {
    inputText = calcorella::lastLine(*console->document()).text().mid(calcorella::PromptLength);
}

void MainWindow::setUpWindow() {
    setWindowTitle(QStringLiteral("Calcorella %1 - Math Expressions Calculator")
                       .arg(calcorella::identity::VersionMajor));
    panels[5]->setText(QLatin1String(calcorella::identity::Organization));
    sizeStatusPanels();

    display.NumeralStyle = calcorella::NumeralStyleKind::Latin;
    display.FloatFormat = calcorella::FloatFormatKind::General;
    display.FloatPrecision = calcorella::DefaultPrecision;
    display.FloatDigits = calcorella::DefaultDigits;
    calcorella::ApplyLocaleSeparators(display);

    calcorella::applyConsoleLook(*console,
                                 {QColor(64, 80, 48), QColor(240, 240, 240),
                                  calcorella::consoleFont(QStringLiteral("Consolas"), 20)});
    writeStartLayout();
    updateStatusBar();

    display.ExpSymbol = calcorella::ExpSymbolKind::E;
    mainMenu.b10ESymbol1->setChecked(false);
    mainMenu.b10ESymbol2->setChecked(false);
    readStoredSettings();
    if (display.ExpSymbol != calcorella::ExpSymbolKind::Hash &&
        display.ExpSymbol != calcorella::ExpSymbolKind::E)
        display.ExpSymbol = calcorella::ExpSymbolKind::Hash;
    checkStyleItems();
}

// panels 0 to 4 are as wide as " W 00000 " in the status bar's 12-point Tahoma, plus their
// frames. Without Tahoma the desktop's own interface font takes its place: asking the font
// database for the installed families is cheap, while a missing family costs a full search for
// substitutes before the first prompt can show.
void MainWindow::sizeStatusPanels() {
    const QString tahoma = QStringLiteral("Tahoma");
    QFont font = QApplication::font();
    if (QFontDatabase::families().contains(tahoma)) font.setFamily(tahoma);
    font.setPointSize(12);
    statusPanels->setFont(font);
    const int textWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral(" W 00000 "));
    for (std::size_t i = 0; i + 1 < panels.size(); ++i)
        panels[i]->setFixedWidth(textWidth + 2 * panels[i]->frameWidth());
}

// An empty first line and the prompt on the second, the caret after the prompt.
void MainWindow::writeStartLayout() {
    console->undoLevel().programWrite([this] {
        QTextCursor all(console->document());
        all.select(QTextCursor::Document);
        all.removeSelectedText();
        calcorella::appendLine(*console, QString());
        calcorella::replaceLine(*console, 1, QStringView(calcorella::Prompt).toString());
    });
}

void MainWindow::checkStyleItems() {
    using calcorella::ExpSymbolKind;
    using calcorella::NumeralStyleKind;
    mainMenu.b10ESymbol1->setChecked(display.ExpSymbol == ExpSymbolKind::Hash);
    mainMenu.b10ESymbol2->setChecked(display.ExpSymbol == ExpSymbolKind::E);
    mainMenu.N4561->setChecked(display.NumeralStyle == NumeralStyleKind::Latin);
    mainMenu.N2->setChecked(display.NumeralStyle == NumeralStyleKind::ExtendedArabicIndic);
    mainMenu.N3->setChecked(display.NumeralStyle == NumeralStyleKind::ArabicIndic);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveOnClose();
    QMainWindow::closeEvent(event);
}

void MainWindow::saveOnClose() {
    writeStoredSettings();
}
