// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConsoleInvariants.h"

#include "console/ConsoleEdit.h"
#include "console/ConsoleStatusBar.h"
#include "console/MainWindow.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>

namespace soak {

namespace {

const QString Prompt = QStringLiteral("? ");

// The last line as the console counts lines: a final empty line after a line break is not one.
const QString& lastCountedLine(const QStringList& lines) {
    const bool finalEmpty = lines.size() > 1 && lines.last().isEmpty();
    return lines[lines.size() - (finalEmpty ? 2 : 1)];
}

struct LineColumn {
    int line;
    int column;
};

LineColumn lineColumnOf(const QStringList& lines, int offset) {
    for (int i = 0; i < lines.size(); ++i) {
        const int length = static_cast<int>(lines[i].size());
        if (offset <= length) return {i, offset};
        offset -= length + 1;
    }
    return {static_cast<int>(lines.size()) - 1, offset};
}

int textLength(const QStringList& lines) {
    int length = static_cast<int>(lines.size()) - 1;
    for (const QString& line : lines) length += static_cast<int>(line.size());
    return length;
}

QString quoted(const QString& line) {
    return u'"' + line + u'"';
}

Violation violation(const QString& kind, const QString& detail) {
    return {kind, detail};
}

// Where two lists of lines first differ, for the report.
QString firstDifference(const QStringList& before, const QStringList& after) {
    const qsizetype common = std::min(before.size(), after.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (before[i] != after[i])
            return QStringLiteral("line %1 was %2, is %3")
                .arg(i)
                .arg(quoted(before[i]), quoted(after[i]));
    }
    return QStringLiteral("%1 lines became %2").arg(before.size()).arg(after.size());
}

bool isAnswerLine(const QString& line) {
    return line.startsWith(u"= ") || line.startsWith(u"! ") || line.startsWith(u"→ ") ||
           line == u" ";
}

std::optional<Violation> checkAppended(const QStringList& before, const QStringList& after) {
    const QStringList above = before.first(before.size() - 1);
    if (after.size() < before.size() || after.first(above.size()) != above)
        return violation(QStringLiteral("history"),
                         QStringLiteral("Enter changed the lines above the input: ") +
                             firstDifference(before, after));
    const QStringList added = after.sliced(above.size());
    if (added.first() != before.last())
        return violation(QStringLiteral("history"),
                         QStringLiteral("Enter changed the input %1 to %2")
                             .arg(quoted(before.last()), quoted(added.first())));
    for (qsizetype i = 1; i < added.size(); ++i) {
        const bool newLine = i + 1 == added.size() && added[i].isEmpty();
        if (!newLine && !isAnswerLine(added[i]))
            return violation(QStringLiteral("history"),
                             QStringLiteral("Enter appended %1").arg(quoted(added[i])));
    }
    return std::nullopt;
}

std::optional<Violation> checkUnchanged(const QStringList& before, const QStringList& after) {
    const qsizetype above = before.size() - 1;
    if (after.size() == before.size() && after.first(above) == before.first(above))
        return std::nullopt;
    return violation(QStringLiteral("history"),
                     QStringLiteral("the lines above the last changed: ") +
                         firstDifference(before, after));
}

bool isKeyDown(const Event& step) {
    return step.action == Action::KeyPress || step.action == Action::KeyRepeat;
}

bool isMouseDown(const Event& step) {
    return step.action == Action::MousePress || step.action == Action::MouseSecondPress;
}

// The panels' last two refreshed alone, as Backspace and the navigation keys do.
QStringList caretPanelsOnly(const QStringList& stale, const QStringList& fresh) {
    return stale.first(3) + fresh.sliced(3);
}

} // namespace

ConsoleState observe(const MainWindow& form) {
    ConsoleState state;
    for (QTextBlock block = form.console()->document()->begin(); block.isValid();
         block = block.next())
        state.lines << block.text();
    const QTextCursor cursor = form.console()->textCursor();
    state.selectionStart = cursor.selectionStart();
    state.selectionEnd = cursor.selectionEnd();
    for (int i = 0; i < 5; ++i) state.panels << form.statusPanels()->panel(std::size_t(i))->text();
    return state;
}

// The panels as their user reads them, not as the window computes them: the length of the input
// behind the prompt; the 1-based places in the input of the selection's start (C) and end (P),
// counted from behind the prompt's width on whatever line they are; the selection's length; and
// the caret's line. Lines and columns are counted in the text, not in the document's blocks.
QStringList panelsFor(const QStringList& lines, int selectionStart, int selectionEnd) {
    const int promptLength = static_cast<int>(Prompt.size());
    const auto placeInInput = [&](int column) { return column - promptLength + 1; };
    const LineColumn start = lineColumnOf(lines, selectionStart);
    const LineColumn caret = lineColumnOf(lines, selectionEnd);
    return {QStringLiteral(" L: %1").arg(lastCountedLine(lines).size() - promptLength),
            QStringLiteral(" C: %1").arg(placeInInput(start.column)),
            QStringLiteral(" S: %1").arg(selectionEnd - selectionStart),
            QStringLiteral(" P: %1").arg(placeInInput(caret.column)),
            QStringLiteral(" Ln: %1").arg(caret.line)};
}

ConsoleInvariants::ConsoleInvariants(const MainWindow& form) : m_before(observe(form)) {}

// A step that does not reach the console (a key while another window has the focus) is checked
// as one that leaves everything as it was.
std::optional<Violation> ConsoleInvariants::check(const MainWindow& form, const Event& sent) {
    const ConsoleState now = observe(form);
    Event step = sent;
    if (!reachesConsole(form, sent)) step.action = Action::FocusBack; // nothing may change
    if (isEnterKey(step) && step.action == Action::KeyPress) m_enterHeld = true;
    if (isEnterKey(step) && step.action == Action::KeyRelease) m_enterHeld = false;
    if (step.action == Action::FocusAway) m_enterHeld = false;
    std::optional<Violation> found = checkHistory(now, step);
    const QString& last = now.lines.last();
    if (!found && !m_enterHeld && !last.startsWith(Prompt))
        found =
            violation(QStringLiteral("prompt"),
                      QStringLiteral("the last line is %1 while Enter is up").arg(quoted(last)));
    if (!found && m_enterHeld && !last.isEmpty() && !last.startsWith(Prompt))
        found = violation(QStringLiteral("prompt"),
                          QStringLiteral("the line Enter opened holds %1").arg(quoted(last)));
    if (!found && form.controller().inputText() != lastCountedLine(now.lines).mid(2))
        found = violation(QStringLiteral("input"), QStringLiteral("InputText is %1 on the line %2")
                                                       .arg(quoted(form.controller().inputText()),
                                                            quoted(lastCountedLine(now.lines))));
    if (!found) found = checkPanels(now, step);
    if (isMouseDown(step) && step.button == Qt::LeftButton) m_mouseSelecting = true;
    if (step.action == Action::MouseRelease) m_mouseSelecting = false;
    m_before = now;
    return found;
}

std::optional<Violation> ConsoleInvariants::checkHistory(const ConsoleState& now,
                                                         const Event& step) const {
    if (step.action == Action::MenuItem && step.text == u"ClearScreen1") {
        if (now.lines == QStringList{QString(), Prompt}) return std::nullopt;
        return violation(QStringLiteral("history"),
                         QStringLiteral("Clear Screen left %1 lines").arg(now.lines.size()));
    }
    if (isKeyDown(step) && isEnterKey(step)) {
        QStringList before = m_before.lines;
        // A repeat of a held Enter is a whole Enter: its key-up first writes the prompt there.
        if (step.action == Action::KeyRepeat && before.last().isEmpty()) before.last() = Prompt;
        return checkAppended(before, now.lines);
    }
    return checkUnchanged(m_before.lines, now.lines);
}

// A key-down refreshes before the control acts on the key, so its panels may show the text and
// selection from before the key, after the handler's own steps (a collapsed selection, an
// appended answer), or after the key; or not be refreshed at all. A key-up, a mouse-down and a
// drag refresh after the control acted. Nothing else refreshes.
std::optional<Violation> ConsoleInvariants::checkPanels(const ConsoleState& now,
                                                        const Event& step) const {
    const QStringList after = panelsFor(now.lines, now.selectionStart, now.selectionEnd);
    QList<QStringList> allowed;
    if (isKeyDown(step)) {
        const ConsoleState& b = m_before;
        const QStringList before = panelsFor(b.lines, b.selectionStart, b.selectionEnd);
        allowed = {b.panels,
                   before,
                   panelsFor(b.lines, b.selectionStart, b.selectionStart),
                   after,
                   caretPanelsOnly(b.panels, before),
                   caretPanelsOnly(b.panels, after)};
        if (isEnterKey(step) && now.lines.size() > 1 && now.lines.last().isEmpty()) {
            const QStringList answered = now.lines.first(now.lines.size() - 1);
            const int end = textLength(answered);
            allowed << panelsFor(answered, end, end);
        }
    } else if (step.action == Action::KeyRelease || isMouseDown(step) ||
               (step.action == Action::MouseMove && m_mouseSelecting)) {
        allowed = {after};
    } else if (step.action == Action::FocusAway) {
        allowed = {m_before.panels, after}; // refreshed when the focus settles a held Enter
    } else {
        allowed = {m_before.panels};
    }
    if (allowed.contains(now.panels)) return std::nullopt;
    return violation(
        QStringLiteral("panels"),
        QStringLiteral("panels show [%1]; the formulas give [%2] now, [%3] before")
            .arg(now.panels.join(u'|'), after.join(u'|'),
                 panelsFor(m_before.lines, m_before.selectionStart, m_before.selectionEnd)
                     .join(u'|')));
}

} // namespace soak
