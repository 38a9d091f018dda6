// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The status bar below the console, six panels: five numbers (input length, selection start
// column, selection length, caret column, caret line), always in Latin digits, and the maker's
// name.

#include <QStatusBar>
#include <array>

class QLabel;
class QPlainTextEdit;

namespace calcorella {

class ConsoleStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr std::size_t PanelCount = 6;

    explicit ConsoleStatusBar(QWidget* parent = nullptr);

    // All five numbers, from the console's text and selection.
    void showConsole(const QPlainTextEdit& console);
    // Only the caret's column and line.
    void showCaret(const QPlainTextEdit& console);

    QLabel* panel(std::size_t index) const { return m_panels.at(index); }

private:
    void sizePanels();
    void showNumber(std::size_t panel, int value);

    std::array<QLabel*, PanelCount> m_panels{};
};

} // namespace calcorella
