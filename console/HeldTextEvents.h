// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One Enter writes the answer, the separator, a line break and the next prompt as several quick
// insertions. Screen readers keep only the last text event of an object that they have not yet
// handled, so the answer would go unspoken; the console therefore holds its text and caret events
// from Enter's key-down to its key-up and then reports all that changed as one insertion.

#include <QPointer>

class QAccessibleEvent;
class QPlainTextEdit;

namespace calcorella {

// Puts the consoles' holds in the path of every accessibility event, once per program.
void installTextEventHold();

class HeldTextEvents {
public:
    explicit HeldTextEvents(QPlainTextEdit& console);
    ~HeldTextEvents();
    HeldTextEvents(const HeldTextEvents&) = delete;
    HeldTextEvents& operator=(const HeldTextEvents&) = delete;

    // Starts holding; a hold already under way goes on.
    void hold();
    // Reports what changed since hold() as one event, then the caret where it is.
    void release();

    // False where the event is held and must not reach the screen reader.
    bool passes(const QAccessibleEvent& event);

private:
    QPlainTextEdit& m_console;
    bool m_holding = false;
    int m_lengthBefore = 0;
    int m_changedFrom = -1; // the first position whose text changed during the hold
    bool m_caretMoved = false;
};

} // namespace calcorella
