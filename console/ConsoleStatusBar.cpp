// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleStatusBar.h"

#include "console/ConsoleLines.h"
#include "format/Prompt.h"
#include "identity/Identity.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace calcorella {

namespace {

constexpr int BarHeight = 30;

// The panels in their order: the short label shown before the number, what the number is for
// screen readers (the accessible name), and the least width.
struct PanelDescription {
    std::u16string_view label;
    const char* meaning;
    int minimumWidth;
};

enum Panel : std::size_t { InputLength, SelectionStart, SelectionLength, CaretColumn, CaretLine };

constexpr std::array<PanelDescription, ConsoleStatusBar::PanelCount> Panels{{
    {u" L: ", "Input length", 200},
    {u" C: ", "Selection start", 50},
    {u" S: ", "Selection length", 50},
    {u" P: ", "Caret column", 50},
    {u" Ln: ", "Caret line", 50},
    {u"", "Maker", 50},
}};

} // namespace

ConsoleStatusBar::ConsoleStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setFixedHeight(BarHeight);
    // The bar asks no more width than its first panel's least: on a screen narrower than all
    // panels the window still fits, and the panels share what there is.
    setMinimumWidth(Panels[0].minimumWidth);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(0);
        panel->setMinimumWidth(Panels[i].minimumWidth);
        panel->setAccessibleName(QLatin1String(Panels[i].meaning));
        // The last panel takes what the others leave, so that its text is never cut.
        addWidget(panel, i + 1 == m_panels.size() ? 1 : 0);
        m_panels[i] = panel;
    }
    m_panels.back()->setText(QLatin1String(identity::Organization));
    sizePanels();
}

// Panels 0 to 4 are as wide as " W 00000 " in the status bar's 12-point Tahoma, plus their
// frames. Without Tahoma the desktop's own interface font takes its place: asking the font
// database for the installed families is cheap, while a missing family costs a full search for
// substitutes before the first prompt can show.
void ConsoleStatusBar::sizePanels() {
    const QString tahoma = QStringLiteral("Tahoma");
    QFont font = QApplication::font();
    if (QFontDatabase::families().contains(tahoma)) font.setFamily(tahoma);
    font.setPointSize(12);
    setFont(font);
    const int textWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral(" W 00000 "));
    for (std::size_t i = 0; i + 1 < m_panels.size(); ++i)
        m_panels[i]->setFixedWidth(textWidth + 2 * m_panels[i]->frameWidth());
}

void ConsoleStatusBar::showConsole(const QPlainTextEdit& console) {
    const QTextDocument& document = *console.document();
    const QTextCursor cursor = console.textCursor();
    const int start = cursor.selectionStart();
    const int lastLineLength = lastLine(document).length() - 1;
    showNumber(InputLength, lastLineLength - PromptLength);
    showNumber(SelectionStart, start - document.findBlock(start).position() - 1);
    showNumber(SelectionLength, cursor.selectionEnd() - start);
    showCaret(console);
}

void ConsoleStatusBar::showCaret(const QPlainTextEdit& console) {
    const int caret = console.textCursor().selectionEnd();
    const QTextBlock line = console.document()->findBlock(caret);
    showNumber(CaretColumn, caret - line.position() - 1);
    showNumber(CaretLine, line.blockNumber());
}

void ConsoleStatusBar::showNumber(std::size_t panel, int value) {
    const std::u16string_view label = Panels[panel].label;
    m_panels[panel]->setText(QString::fromUtf16(label.data(), qsizetype(label.size())) +
                             QString::number(value));
}

} // namespace calcorella
