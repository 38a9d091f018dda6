// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/MainUnit.h"

#include "console/ConsoleLines.h"
#include "console/ConsoleLook.h"
#include "dialogs/FormatFormUnit.h"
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

namespace {

constexpr QSize DesignedClientSize(624, 502);
constexpr int StatusBarHeight = 30;
constexpr std::array<int, 6> DesignedPanelWidths{200, 50, 50, 50, 50, 50};

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), Memo1(new TConsoleMemo(*this, this)), StatusBar1(new QStatusBar(this)) {
    setObjectName(QStringLiteral("MainForm"));
    createConsole();
    createStatusBar();
    createMenus();
    FormCreate();
    FormatForm = new TFormatForm(Settings, this);
    placeWindow();
}

void TMainForm::createConsole() {
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setLayoutDirection(Qt::LeftToRight);
    // The console is the only control that takes the focus, so Tab has nowhere to go.
    Memo1->setTabChangesFocus(true);
    Memo1->setAcceptDrops(false);
    setCentralWidget(Memo1);
    connect(Memo1->document(), &QTextDocument::contentsChange, this, [this] { Memo1Change(); });
    Memo1->setFocus();
}

void TMainForm::createStatusBar() {
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(StatusBarHeight);
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(0);
        panel->setMinimumWidth(DesignedPanelWidths[i]);
        // The last panel takes what the others leave, so that its text is never cut.
        StatusBar1->addWidget(panel, i + 1 == Panels.size() ? 1 : 0);
        Panels[i] = panel;
    }
    setStatusBar(StatusBar1);
}

// The designed client area lies below the menu bar; the window opens centred on its screen.
void TMainForm::placeWindow() {
    const QSize size(DesignedClientSize.width(),
                     DesignedClientSize.height() + menuBar()->sizeHint().height());
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen()->availableGeometry()));
}

int TMainForm::InputStart() const {
    return calcorella::textLength(*Memo1->document()) - static_cast<int>(InputText.size());
}

void TMainForm::Memo1Change() {
    InputText = calcorella::lastLine(*Memo1->document()).text().mid(calcorella::PromptLength);
}

void TMainForm::FormCreate() {
    setWindowTitle(QStringLiteral("Calcorella %1 - Math Expressions Calculator")
                       .arg(calcorella::identity::VersionMajor));
    Panels[5]->setText(QLatin1String(calcorella::identity::Organization));
    sizeStatusPanels();

    Settings.NumeralStyle = calcorella::NumeralStyleKind::Latin;
    Settings.FloatFormat = calcorella::FloatFormatKind::General;
    Settings.FloatPrecision = calcorella::DefaultPrecision;
    Settings.FloatDigits = calcorella::DefaultDigits;
    calcorella::ApplyLocaleSeparators(Settings);

    calcorella::applyConsoleLook(*Memo1, {QColor(64, 80, 48), QColor(240, 240, 240),
                                          calcorella::consoleFont(QStringLiteral("Consolas"), 20)});
    writeStartLayout();
    UpdateStatusBar();

    Settings.ExpSymbol = calcorella::ExpSymbolKind::E;
    MainMenu1.b10ESymbol1->setChecked(false);
    MainMenu1.b10ESymbol2->setChecked(false);
    readStoredSettings();
    if (Settings.ExpSymbol != calcorella::ExpSymbolKind::Hash &&
        Settings.ExpSymbol != calcorella::ExpSymbolKind::E)
        Settings.ExpSymbol = calcorella::ExpSymbolKind::Hash;
    checkStyleItems();
}

// Panels 0 to 4 are as wide as " W 00000 " in the status bar's 12-point Tahoma, plus their
// frames. Without Tahoma the desktop's own interface font takes its place: asking the font
// database for the installed families is cheap, while a missing family costs a full search for
// substitutes before the first prompt can show.
void TMainForm::sizeStatusPanels() {
    const QString tahoma = QStringLiteral("Tahoma");
    QFont font = QApplication::font();
    if (QFontDatabase::families().contains(tahoma)) font.setFamily(tahoma);
    font.setPointSize(12);
    StatusBar1->setFont(font);
    const int textWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral(" W 00000 "));
    for (std::size_t i = 0; i + 1 < Panels.size(); ++i)
        Panels[i]->setFixedWidth(textWidth + 2 * Panels[i]->frameWidth());
}

// An empty first line and the prompt on the second, the caret after the prompt.
void TMainForm::writeStartLayout() {
    Memo1->undoLevel().programWrite([this] {
        QTextCursor all(Memo1->document());
        all.select(QTextCursor::Document);
        all.removeSelectedText();
        calcorella::appendLine(*Memo1, QString());
        calcorella::replaceLine(*Memo1, 1, QStringView(calcorella::Prompt).toString());
    });
}

void TMainForm::checkStyleItems() {
    using calcorella::ExpSymbolKind;
    using calcorella::NumeralStyleKind;
    MainMenu1.b10ESymbol1->setChecked(Settings.ExpSymbol == ExpSymbolKind::Hash);
    MainMenu1.b10ESymbol2->setChecked(Settings.ExpSymbol == ExpSymbolKind::E);
    MainMenu1.N4561->setChecked(Settings.NumeralStyle == NumeralStyleKind::Latin);
    MainMenu1.N2->setChecked(Settings.NumeralStyle == NumeralStyleKind::ExtendedArabicIndic);
    MainMenu1.N3->setChecked(Settings.NumeralStyle == NumeralStyleKind::ArabicIndic);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TMainForm::FormClose() {
    writeStoredSettings();
}
