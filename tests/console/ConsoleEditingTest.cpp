// SPDX-License-Identifier: GPL-3.0-or-later
// The editing discipline: where keys and clicks may change the console, the Ctrl symbols, the
// typed digits and the status panels.

#include "WindowTestSupport.h"

#include <QAction>
#include <QScrollBar>
#include <QWheelEvent>

using namespace windowtest;

// Each test row gets a new window whose text is a line break and "? ". The prompt therefore ends
// at position 3, and the literal positions in these tests are counted from there.
class ConsoleEditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { form = openMainWindow(); }
    // The window goes before the next one is opened, so that two consoles do not compete for the
    // focus.
    void cleanup() { form.reset(); }

    void panelsAfterStartUp();
    void backspaceAtThePrompt();
    void backspaceDeletesInputCharacter();
    void leftIntoThePromptLosesNextLetter();
    void upIntoHistoryAndBack();
    void backspaceAndDeleteInTheHistory();
    void home_data();
    void home();
    void pageKeysDoNothing_data();
    void pageKeysDoNothing();
    void ctrlWheelDoesNotZoom_data();
    void ctrlWheelDoesNotZoom();
    void tabTypesNothing_data();
    void tabTypesNothing();
    void shiftDelete();
    void ctrlSymbols_data();
    void ctrlSymbols();
    void ctrlSymbolOnSelection();
    void typedDigits_data();
    void typedDigits();
    void altLetterTypesNothing();
    void keyboardSelectionIntoThePromptProtectsIt_data();
    void keyboardSelectionIntoThePromptProtectsIt();
    void keysWhileAnArrowIsHeldDown_data();
    void keysWhileAnArrowIsHeldDown();
    void clickInHistoryAndOnInput();
    void keysDuringADragIntoTheHistory_data();
    void keysDuringADragIntoTheHistory();
    void panelsFollowSelection();
    void menuShortcutsNeverReachTheConsole_data();
    void menuShortcutsNeverReachTheConsole();
    void contextMenuIsThePopupMenu();

private:
    // Declared before the window, so it is there when the window opens and is destroyed after it.
    ConfigFolder config;
    std::unique_ptr<MainWindow> form;
};

void ConsoleEditingTest::panelsAfterStartUp() {
    const QStringList expected{" L: 0", " C: 1", " S: 0", " P: 1", " Ln: 1", "Quorvanthesoft"};
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(panel(*form, i), expected[i]);
}

void ConsoleEditingTest::backspaceAtThePrompt() {
    key(*form, Qt::Key_Backspace);
    QCOMPARE(consoleText(*form), QStringLiteral("\n? "));
    // The console turns read-only, but unlike after an arrow key into the prompt the next
    // character is not lost: the 7 lands at once.
    QVERIFY(form->console()->isReadOnly());
    type(*form, QStringLiteral("7"));
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 7"));
}

void ConsoleEditingTest::backspaceDeletesInputCharacter() {
    type(*form, QStringLiteral("12"));
    key(*form, Qt::Key_Backspace);
    key(*form, Qt::Key_Backspace);
    QCOMPARE(consoleText(*form), QStringLiteral("\n? "));
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: 0"));
    // One Backspace more than there are characters: it meets the prompt and must leave it whole.
    key(*form, Qt::Key_Backspace);
    QCOMPARE(consoleText(*form), QStringLiteral("\n? "));
}

void ConsoleEditingTest::leftIntoThePromptLosesNextLetter() {
    type(*form, QStringLiteral("ab"));
    key(*form, Qt::Key_Left);
    key(*form, Qt::Key_Left);
    // The caret went from 5 to 3, the start of the input, which still counts as input. One more
    // step to 2 is inside the prompt and makes the console read-only.
    QVERIFY(!form->console()->isReadOnly());
    key(*form, Qt::Key_Left);
    QCOMPARE(caretPosition(*form), 2);
    QVERIFY(form->console()->isReadOnly());
    // The x is used up by bringing the caret back to the end, position 5. From then on typing
    // works again, so the y lands.
    type(*form, QStringLiteral("x"));
    QCOMPARE(consoleText(*form), QStringLiteral("\n? ab"));
    QCOMPARE(caretPosition(*form), 5);
    type(*form, QStringLiteral("y"));
    QCOMPARE(consoleText(*form), QStringLiteral("\n? aby"));
}

void ConsoleEditingTest::upIntoHistoryAndBack() {
    enter(*form, QStringLiteral("1+2"));
    key(*form, Qt::Key_Up);
    QVERIFY(form->console()->isReadOnly());
    QCOMPARE(panel(*form, 4), QStringLiteral(" Ln: 3"));
    const QString before = consoleText(*form);
    type(*form, QStringLiteral("z"));
    QCOMPARE(consoleText(*form), before);
    // The first z moves the caret to the end and the second one is typed, the same rule as after
    // Left into the prompt.
    QCOMPARE(caretPosition(*form), before.size());
    type(*form, QStringLiteral("z"));
    QCOMPARE(consoleText(*form), before + u'z');
}

// Backspace in the history takes its own path and leaves the caret; Delete goes to the end.
void ConsoleEditingTest::backspaceAndDeleteInTheHistory() {
    enter(*form, QStringLiteral("1+2"));
    // Two steps up, to the answer line, so that the caret stands on text that a Backspace or
    // Delete could damage.
    key(*form, Qt::Key_Up);
    key(*form, Qt::Key_Up);
    const int inHistory = caretPosition(*form);
    const QString before = consoleText(*form);
    key(*form, Qt::Key_Backspace);
    QCOMPARE(consoleText(*form), before);
    QCOMPARE(caretPosition(*form), inHistory);
    key(*form, Qt::Key_Delete);
    QCOMPARE(consoleText(*form), before);
    QCOMPARE(caretPosition(*form), before.size());
}

void ConsoleEditingTest::home_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Home") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Shift+Home") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void ConsoleEditingTest::home() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // An answer above the prompt moves the input start away from its first value, 3, to 13, so a
    // fixed position would not pass.
    enter(*form, QStringLiteral("1"));
    // 180 characters, which may wrap over several visual lines. The caret must go to the start of
    // the input, neither to the start of the visual line nor in front of the prompt.
    type(*form, QStringLiteral("123456789").repeated(20));
    key(*form, Qt::Key_Home, modifiers);
    QCOMPARE(caretPosition(*form), form->controller().inputStart());
    // Holds for the Shift+Home row as well: Shift does not extend a selection here.
    QVERIFY(!form->console()->textCursor().hasSelection());
    QCOMPARE(panel(*form, 1), QStringLiteral(" C: 1"));
    QCOMPARE(panel(*form, 2), QStringLiteral(" S: 0"));
}

void ConsoleEditingTest::pageKeysDoNothing_data() {
    QTest::addColumn<Qt::Key>("pageKey");
    QTest::newRow("Page Up") << Qt::Key_PageUp;
    QTest::newRow("Page Down") << Qt::Key_PageDown;
}

void ConsoleEditingTest::pageKeysDoNothing() {
    QFETCH(Qt::Key, pageKey);
    // Gives a long history, into which an editor's own Page Up would carry the caret. That would
    // also make the console read-only, which the last check rules out.
    for (int i = 0; i < 40; ++i) enter(*form, QString::number(i));
    const int caret = caretPosition(*form);
    key(*form, pageKey);
    QCOMPARE(caretPosition(*form), caret);
    QVERIFY(!form->console()->isReadOnly());
}

void ConsoleEditingTest::ctrlWheelDoesNotZoom_data() {
    QTest::addColumn<bool>("inHistory");
    QTest::newRow("caret on the input") << false;
    // Qt's text editors zoom on Ctrl and wheel when they are read-only, so this row is the one
    // where the built-in behaviour would change the font.
    QTest::newRow("caret in the history (read-only)") << true;
}

// Only the Font Type command changes the console's font; the wheel with Ctrl scrolls.
void ConsoleEditingTest::ctrlWheelDoesNotZoom() {
    QFETCH(bool, inHistory);
    for (int i = 0; i < 40; ++i) enter(*form, QString::number(i));
    if (inHistory) clickAt(*form, 0);
    // Makes sure that the row is in the state its name says before the wheel is turned.
    QCOMPARE(form->console()->isReadOnly(), inHistory);
    const QFont font = form->console()->font();
    QScrollBar* scroll = form->console()->verticalScrollBar();
    const int before = scroll->value();
    QWidget* viewport = form->console()->viewport();
    const QPointF at = viewport->rect().center();
    // The angle of 120 is one wheel notch upwards. The event goes to the viewport, where a scroll
    // area receives its mouse input.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(form->console()->font(), font);
    // Turning up lowers the scroll bar's value. This needs a value above the minimum to start
    // from, hence the 40 answers.
    QVERIFY(scroll->value() < before);
}

void ConsoleEditingTest::tabTypesNothing_data() {
    QTest::addColumn<Qt::Key>("tabKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers();
    // Qt delivers Shift+Tab as a key of its own, Key_Backtab, so a check for Key_Tab alone would
    // miss it.
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ControlModifier);
}

// The console is the window's only control that takes the focus: Tab neither types a character
// nor takes the focus away.
void ConsoleEditingTest::tabTypesNothing() {
    QFETCH(Qt::Key, tabKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    type(*form, QStringLiteral("1+2"));
    key(*form, tabKey, modifiers);
    // A further digit shows that the caret is still at the end of an editable input: the line
    // reads "1+25" with nothing in between.
    type(*form, QStringLiteral("5"));
    QCOMPARE(lastLineText(*form), QStringLiteral("? 1+25"));
    QCOMPARE(QApplication::focusWidget(), form->console());
}

void ConsoleEditingTest::shiftDelete() {
    type(*form, QStringLiteral("12"));
    key(*form, Qt::Key_Left);
    // The caret stands before the 2, so a plain Delete would remove it, as the next key shows.
    // With Shift held the text stays as it is.
    key(*form, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 12"));
    key(*form, Qt::Key_Delete);
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 1"));
}

void ConsoleEditingTest::ctrlSymbols_data() {
    QTest::addColumn<Qt::Key>("symbolKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("symbol");
    const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    for (int digit = 0; digit < 10; ++digit) {
        // Qt's digit keys have consecutive codes, so 0 plus the digit is the key, and the same
        // number indexes the string of superscripts. Each superscript is one UTF-16 unit, so
        // indexing by digit works.
        const auto digitKey = Qt::Key(Qt::Key_0 + digit);
        QTest::addRow("%d", digit) << digitKey << false << QString(superscripts[digit]);
        QTest::addRow("keypad %d", digit) << digitKey << true << QString(superscripts[digit]);
    }
    QTest::newRow("minus") << Qt::Key_Minus << false << QStringLiteral("\u207B");
    QTest::newRow("keypad minus") << Qt::Key_Minus << true << QStringLiteral("\u207B");
    QTest::newRow("period") << Qt::Key_Period << false << QStringLiteral("\u0387");
    QTest::newRow("keypad decimal") << Qt::Key_Period << true << QStringLiteral("\u0387");
    QTest::newRow("semicolon") << Qt::Key_Semicolon << false << QStringLiteral("\u1D31");
    QTest::newRow("slash") << Qt::Key_Slash << false << QStringLiteral("\u221A");
    QTest::newRow("quote") << Qt::Key_Apostrophe << false << QStringLiteral("\u00B0");
    // The two slash keys differ: the main one gives a symbol, the keypad one nothing. For digits,
    // minus and the decimal point both keys give the same.
    QTest::newRow("keypad slash types nothing") << Qt::Key_Slash << true << QString();
    QTest::newRow("letter types nothing") << Qt::Key_B << false << QString();
}

void ConsoleEditingTest::ctrlSymbols() {
    QFETCH(Qt::Key, symbolKey);
    QFETCH(bool, keypad);
    QFETCH(QString, symbol);
    // One character is typed first, so that the rows which type nothing are compared with "x" and
    // not with an empty input that could have other causes.
    type(*form, QStringLiteral("x"));
    const Qt::KeyboardModifiers modifiers =
        keypad ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier;
    key(*form, symbolKey, modifiers);
    QCOMPARE(form->controller().inputText(), u'x' + symbol);
    // Length 2 when a symbol was added, 1 when the key typed nothing.
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: %1").arg(1 + symbol.size()));
}

void ConsoleEditingTest::ctrlSymbolOnSelection() {
    type(*form, QStringLiteral("abc"));
    selectLeft(*form, 2);
    // A selection that stays within the input leaves the console editable, unlike one that reaches
    // the prompt.
    QVERIFY(!form->console()->isReadOnly());
    key(*form, Qt::Key_2, Qt::ControlModifier);
    // The symbol does not replace the selected "bc". The selection collapses to its start, the
    // superscript goes in after the "a", and the caret ends two characters into the input.
    QCOMPARE(form->controller().inputText(), QStringLiteral("a²bc"));
    QCOMPARE(caretPosition(*form), form->controller().inputStart() + 2);
    QVERIFY(!form->console()->textCursor().hasSelection());
}

void ConsoleEditingTest::typedDigits_data() {
    QTest::addColumn<int>("numeralStyle");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Latin") << 0 << QStringLiteral("1.50");
    // Only the digits change with the style; the decimal point is the same character in all three
    // rows.
    QTest::newRow("Extended Arabic-Indic") << 1 << QStringLiteral("۱.۵۰");
    QTest::newRow("Arabic-Indic") << 2 << QStringLiteral("١.٥٠");
}

// Digits follow the numeral style; the Ctrl superscripts do not.
void ConsoleEditingTest::typedDigits() {
    QFETCH(int, numeralStyle);
    QFETCH(QString, typed);
    // The numeral style of the row is an index into these menu items, so their order must match
    // the rows above.
    menuItem(*form, std::array{"N4561", "N2", "N3"}[numeralStyle])->trigger();
    type(*form, QStringLiteral("1.50"));
    key(*form, Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(form->controller().inputText(), typed + QStringLiteral("⁵"));
}

void ConsoleEditingTest::altLetterTypesNothing() {
    type(*form, QStringLiteral("1"));
    QTest::keyClick(form->console(), 'o', Qt::AltModifier);
    QCOMPARE(form->controller().inputText(), QStringLiteral("1"));
    // Windows reports AltGr as Ctrl and Alt together, and many layouts need it for ordinary
    // characters. Treating each Alt or Ctrl combination as a command would lose them.
    QTest::keyClick(form->console(), 'o', Qt::ControlModifier | Qt::AltModifier); // AltGr
    QCOMPARE(form->controller().inputText(), QStringLiteral("1o"));
}

void ConsoleEditingTest::keyboardSelectionIntoThePromptProtectsIt_data() {
    QTest::addColumn<int>("leftSteps");
    QTest::addColumn<Qt::Key>("moveKey");
    // Three steps over the two letters of "ab" already take in the space of the prompt, and the
    // row's own key adds the question mark. The other row selects nothing first and goes straight
    // up into the history.
    QTest::newRow("Shift+Left into the prompt") << 3 << Qt::Key_Left;
    QTest::newRow("Shift+Up into the history") << 0 << Qt::Key_Up;
}

// A selection from the input back into the prompt or the history is not the input: the next
// letter only returns the caret to the end, and the prompt and history stay whole.
void ConsoleEditingTest::keyboardSelectionIntoThePromptProtectsIt() {
    QFETCH(int, leftSteps);
    QFETCH(Qt::Key, moveKey);
    enter(*form, QStringLiteral("1+2"));
    type(*form, QStringLiteral("ab"));
    selectLeft(*form, leftSteps);
    key(*form, moveKey, Qt::ShiftModifier);
    QVERIFY(form->console()->isReadOnly());
    const QString before = consoleText(*form);
    // Typing over a selection normally replaces it, which here would erase the prompt or part of
    // the history along with the input.
    type(*form, QStringLiteral("x"));
    QCOMPARE(consoleText(*form), before);
    QCOMPARE(lastLineText(*form), QStringLiteral("? ab"));
}

void ConsoleEditingTest::keysWhileAnArrowIsHeldDown_data() {
    QTest::addColumn<Qt::Key>("arrow");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Up into the history") << Qt::Key_Up << Qt::KeyboardModifiers();
    QTest::newRow("Left into the prompt") << Qt::Key_Left << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Left over the prompt")
        << Qt::Key_Left << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// A letter typed, or a symbol inserted, before the arrow key that moved the caret out of the
// input comes up changes nothing: the console follows the caret as soon as it has moved.
void ConsoleEditingTest::keysWhileAnArrowIsHeldDown() {
    QFETCH(Qt::Key, arrow);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    enter(*form, QStringLiteral("1+2"));
    const QString before = consoleText(*form);
    QTest::keyPress(form->console(), arrow, modifiers);
    // Checked while the key is still down: waiting for the key-up would leave a gap in which a
    // quick letter lands in the history.
    QVERIFY(form->console()->isReadOnly());
    type(*form, QStringLiteral("x"));
    // A menu command does not pass through the key handling, so inserting a symbol needs the same
    // protection as typing.
    form->findChild<QAction*>(QStringLiteral("Pi1"))->trigger();
    QTest::keyRelease(form->console(), arrow, modifiers);
    QCOMPARE(consoleText(*form), before);
}

void ConsoleEditingTest::clickInHistoryAndOnInput() {
    enter(*form, QStringLiteral("1+2"));
    type(*form, QStringLiteral("45"));
    clickAt(*form, 3);
    QVERIFY(form->console()->isReadOnly());
    QCOMPARE(panel(*form, 4), QStringLiteral(" Ln: 1"));
    // One character into "45", which the panel shows as column 2 of the input since it counts from
    // 1.
    clickAt(*form, form->controller().inputStart() + 1);
    QVERIFY(!form->console()->isReadOnly());
    QCOMPARE(panel(*form, 1), QStringLiteral(" C: 2"));
    // The flag from the click in the history stays: the next letter only moves the caret.
    type(*form, QStringLiteral("x"));
    QCOMPARE(form->controller().inputText(), QStringLiteral("45"));
    type(*form, QStringLiteral("x"));
    QCOMPARE(form->controller().inputText(), QStringLiteral("45x"));
}

void ConsoleEditingTest::keysDuringADragIntoTheHistory_data() {
    QTest::addColumn<QString>("action");
    for (const char* action : {"letter", "Delete", "Pi"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

// While the left button drags a selection from the input back into the history, the console
// is as read-only as after a click there: nothing typed, deleted or inserted lands. (A Ctrl or
// Shift key-down already makes it so.)
void ConsoleEditingTest::keysDuringADragIntoTheHistory() {
    QFETCH(QString, action);
    enter(*form, QStringLiteral("1+2"));
    type(*form, QStringLiteral("45"));
    const QString before = consoleText(*form);
    QWidget* view = form->console()->viewport();
    // The button goes down inside the input, between the 4 and the 5, where the console is
    // editable. What counts is that the drag then leaves the input.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier,
                      pointAt(*form, form->controller().inputStart() + 1));
    QTest::mouseMove(view, pointAt(*form, 3));
    // Proves that the drag really selected back to position 3; if it had not, the action below
    // would merely edit the input.
    QCOMPARE(form->console()->textCursor().selectionStart(), 3);
    // One action per row, carried out before the button comes up, because the release could itself
    // put the console right.
    if (action == u"letter") type(*form, QStringLiteral("x"));
    if (action == u"Delete") key(*form, Qt::Key_Delete);
    if (action == u"Pi") form->findChild<QAction*>(QStringLiteral("Pi1"))->trigger();
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, pointAt(*form, 3));
    QCOMPARE(consoleText(*form), before);
}

void ConsoleEditingTest::panelsFollowSelection() {
    type(*form, QStringLiteral("12345"));
    selectLeft(*form, 3);
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: 5"));
    QCOMPARE(panel(*form, 1), QStringLiteral(" C: 3"));
    QCOMPARE(panel(*form, 2), QStringLiteral(" S: 3"));
    // With "345" selected the start is 3 and the length is 3, and the column is their sum, 6.
    QCOMPARE(panel(*form, 3), QStringLiteral(" P: 6"));
}

void ConsoleEditingTest::menuShortcutsNeverReachTheConsole_data() {
    QTest::addColumn<Qt::Key>("letter");
    QTest::newRow("Ctrl+Z") << Qt::Key_Z;
    QTest::newRow("Ctrl+X") << Qt::Key_X;
    QTest::newRow("Ctrl+C") << Qt::Key_C;
    QTest::newRow("Ctrl+V") << Qt::Key_V;
    QTest::newRow("Ctrl+A") << Qt::Key_A;
}

// The console's key handling would collapse the selection on any Ctrl key; the menu's keys
// never get there.
void ConsoleEditingTest::menuShortcutsNeverReachTheConsole() {
    QFETCH(Qt::Key, letter);
    type(*form, QStringLiteral("abc"));
    selectLeft(*form, 2);
    const QString panelsBefore = panel(*form, 2);
    // Only the press is sent before the check, so the panel is read while the key is still held.
    QTest::keyPress(form->console(), letter, Qt::ControlModifier);
    // Panel 2 is the length of the selection: had the console handled the key, the selection would
    // have collapsed and the number dropped from 2 to 0.
    QCOMPARE(panel(*form, 2), panelsBefore);
    QTest::keyRelease(form->console(), letter, Qt::ControlModifier);
}

void ConsoleEditingTest::contextMenuIsThePopupMenu() {
    // The position is given in the console's coordinates and again on the screen, but the event
    // goes to the viewport, where a real right click arrives.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            form->console()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(form->console()->viewport(), &event);
    // The menu may open only after the event has been handled, so it is polled for.
    QTRY_VERIFY(windowMenu(*form, "PopupMenu1")->isVisible());
    // Closed here, since an open popup grabs mouse and keyboard and should not be left over when
    // cleanup() destroys the window.
    windowMenu(*form, "PopupMenu1")->close();
}

QTEST_MAIN(ConsoleEditingTest)
#include "ConsoleEditingTest.moc"
