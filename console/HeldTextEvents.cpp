// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/HeldTextEvents.h"

#include "console/AccessibilityBridgeQtPrivate.h"
#include "console/ConsoleLines.h"
#include "console/SpokenText.h"

#include <QAccessible>
#include <QList>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace calcorella {

namespace {

QList<HeldTextEvents*>& holders() {
    // Built on first use, so it exists before the first console registers. The pointers are not
    // owned: the constructor adds each holder and the destructor takes it out, so none dangles
    // here.
    static QList<HeldTextEvents*> all;
    return all;
}

QAccessible::UpdateHandler& nextHandler() {
    static QAccessible::UpdateHandler next = nullptr;
    return next;
}

// Every accessibility event of the program passes here; what no console holds goes on to the
// platform's bridge, as it would without the handler.
void filterUpdate(QAccessibleEvent* event) {
    for (HeldTextEvents* holder : holders()) {
        // One refusal ends the event's way. A holder lets events of other objects through, so a
        // hold on one console does not silence another.
        if (!holder->passes(*event)) return;
    }
    if (QAccessible::UpdateHandler next = nextHandler()) return next(event);
    passToAccessibilityBridge(event);
}

bool isTextChange(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated;
}

int changePosition(const QAccessibleEvent& event) {
    switch (event.type()) {
    case QAccessible::TextInserted:
        return static_cast<const QAccessibleTextInsertEvent&>(event).changePosition();
    case QAccessible::TextRemoved:
        return static_cast<const QAccessibleTextRemoveEvent&>(event).changePosition();
    // Only TextUpdated may end up here: passes() asks isTextChange() first, and for another type
    // this cast would be invalid.
    default: return static_cast<const QAccessibleTextUpdateEvent&>(event).changePosition();
    }
}

} // namespace

void installTextEventHold() {
    // The handler that was installed before is kept for filterUpdate to call. A second call would
    // get filterUpdate itself back, and each event passed on would then recurse without end.
    nextHandler() = QAccessible::installUpdateHandler(filterUpdate);
}

HeldTextEvents::HeldTextEvents(QPlainTextEdit& console) : m_console(console) {
    holders().append(this);
}

HeldTextEvents::~HeldTextEvents() {
    holders().removeOne(this);
}

void HeldTextEvents::hold() {
    // A repeated key-down must not reset the starting length and the first change, or what was
    // written so far would go unreported.
    if (m_holding) return;
    m_holding = true;
    m_lengthBefore = textLength(*m_console.document());
    m_changedFrom = -1;
    m_caretMoved = false;
}

bool HeldTextEvents::passes(const QAccessibleEvent& event) {
    if (!m_holding || event.object() != &m_console) return true;
    const QAccessible::Event type = event.type();
    if (isTextChange(type)) {
        const int at = changePosition(event);
        // Keeps the leftmost change, with -1 standing for none yet: changes at 40, 12 and 55 leave
        // 12.
        m_changedFrom = m_changedFrom < 0 ? at : std::min(m_changedFrom, at);
        return false;
    }
    if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) {
        m_caretMoved = true;
        return false;
    }
    return true;
}

// Everything before the first changed position is as it was, so the change is the text from
// there to the end, told as it is to be spoken. The removed characters are reported as spaces,
// as the control itself does.
void HeldTextEvents::release() {
    if (!m_holding) return;
    // Cleared before anything is reported, since the events sent below come back through
    // filterUpdate and passes() would hold them again.
    m_holding = false;
    if (!QAccessible::isActive()) return;
    if (m_changedFrom >= 0) {
        QTextCursor tail(m_console.document());
        // After a removal the text may end before the first change. An ignored position would
        // leave the cursor at 0 and report the whole document.
        tail.setPosition(std::min(m_changedFrom, textLength(*m_console.document())));
        tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const QString added =
            spokenText(tail.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
        // With 20 characters before, a first change at 20 removes nothing and is told as an
        // insertion; a first change at 15 counts 5 as removed and is told as an update.
        const int removed = std::max(m_lengthBefore - m_changedFrom, 0);
        if (removed == 0) {
            QAccessibleTextInsertEvent inserted(&m_console, m_changedFrom, added);
            QAccessible::updateAccessibility(&inserted);
        } else {
            QAccessibleTextUpdateEvent updated(&m_console, m_changedFrom, QString(removed, u' '),
                                               added);
            QAccessible::updateAccessibility(&updated);
        }
    }
    // The caret follows the text event, and is also reported when text changed without a caret
    // event having been held.
    if (m_changedFrom >= 0 || m_caretMoved) {
        QAccessibleTextCursorEvent caret(&m_console, m_console.textCursor().position());
        QAccessible::updateAccessibility(&caret);
    }
}

} // namespace calcorella
