// SPDX-License-Identifier: GPL-3.0-or-later
// The console's set-up, its input bookkeeping and the mouse: a click before the input makes the
// console read-only, a click in it editable again; the status bar follows a selection being
// dragged.

#include "console/ConsoleController.h"

#include "console/ConsoleEdit.h"
#include "console/ConsoleLines.h"
#include "console/ConsoleStatusBar.h"
#include "format/Prompt.h"

#include <QTextCursor>

namespace calcorella {

ConsoleController::ConsoleController(LineSession& session, ConsoleStatusBar& statusBar,
                                     std::function<void()> beep, QWidget* parent)
    : m_session(session), m_statusBar(statusBar),
      m_console(std::make_unique<ConsoleEdit>(static_cast<ConsoleEvents&>(*this), std::move(beep),
                                              parent)) {
    QObject::connect(
        m_console->document(), &QTextDocument::contentsChange, m_console.get(),
        [this] { m_inputText = lastLine(*m_console->document()).text().mid(PromptLength); });
}

ConsoleController::~ConsoleController() = default;

int ConsoleController::inputStart() const {
    return textLength(*m_console->document()) - static_cast<int>(m_inputText.size());
}

void ConsoleController::updateStatusBar() {
    m_statusBar.showConsole(*m_console);
}

void ConsoleController::clearScreen() {
    m_console->undoLevel().programWrite([this] {
        QTextCursor all(m_console->document());
        all.select(QTextCursor::Document);
        all.removeSelectedText();
        appendLine(*m_console, QString());
        replaceLine(*m_console, 1, QStringView(Prompt).toString());
    });
}

void ConsoleController::mouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton) m_mouseSelecting = true;
    updateStatusBar();
    followClick();
}

// A drag is followed as it goes, not only when the button comes up: a key pressed meanwhile
// would otherwise replace a selection reaching back into the history.
void ConsoleController::mouseMove() {
    if (!m_mouseSelecting) return;
    updateStatusBar();
    followClick();
}

void ConsoleController::mouseUp() {
    m_mouseSelecting = false;
    followClick();
}

void ConsoleController::followClick() {
    if (m_console->textCursor().selectionStart() < inputStart()) {
        m_console->setConsoleReadOnly(true);
        m_caretOutsideInput = true;
    } else {
        m_console->setConsoleReadOnly(false);
    }
}

} // namespace calcorella
