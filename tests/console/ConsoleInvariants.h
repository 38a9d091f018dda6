// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What must hold after every step of the soak, checked from the console's document, its
// selection and the panels' text only:
// - the lines above the last never change, except that a press of Enter appends the answer
//   below the input line (a repeat of a held Enter first writes the prompt the key-up would
//   have written), and Clear Screen starts again from the start layout;
// - the last line holds the prompt whenever Enter is not held down (an Enter that comes up
//   while another window has the focus counts as up once the focus went);
// - the input the window keeps is the last line without its prompt;
// - the status panels show what their formulas give wherever the window refreshes them, and
//   stay as they were wherever it does not.

#include "SoakEvents.h"

#include <QStringList>
#include <optional>

namespace soak {

struct ConsoleState {
    QStringList lines; // every block's text, a final empty one included
    int selectionStart = 0;
    int selectionEnd = 0;
    QStringList panels; // panels 0 to 4 as shown
};

ConsoleState observe(const MainWindow& form);

// panels 0 to 4 as their formulas give them for this text and selection.
QStringList panelsFor(const QStringList& lines, int selectionStart, int selectionEnd);

struct Violation {
    QString kind; // "history", "prompt", "input" or "panels"
    QString detail;
};

class ConsoleInvariants {
public:
    explicit ConsoleInvariants(const MainWindow& form);

    std::optional<Violation> check(const MainWindow& form, const Event& step);

private:
    std::optional<Violation> checkHistory(const ConsoleState& now, const Event& step) const;
    std::optional<Violation> checkPanels(const ConsoleState& now, const Event& step) const;

    ConsoleState m_before;
    bool m_enterHeld = false;
    bool m_mouseSelecting = false;
};

} // namespace soak
