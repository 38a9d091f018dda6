// SPDX-License-Identifier: GPL-3.0-or-later
// Enter, the answer lines below the input, the next prompt and the recall of the last input.

#include "WindowTestSupport.h"

#include <QAction>
#include <QClipboard>

using namespace windowtest;

// The tests tell apart Enter's key-down, which writes the answer and the separator line, and its
// key-up, which writes the next prompt. The enter() and key() helpers send both; tests about the
// time between them use QTest's press and release directly.
class ConsoleEnterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { form = openMainWindow(); }
    // Each row ends by destroying its window, so the last input and the armed recall do not carry
    // over to the next one.
    void cleanup() { form.reset(); }

    void startLayout();
    void enterAppendsAnswer_data();
    void enterAppendsAnswer();
    void emptyInputOpensNewPrompt();
    void betweenKeyDownAndKeyUp();
    void tooLongInputBetweenKeyDownAndKeyUp();
    void nothingLandsWhileEnterIsDown_data();
    void nothingLandsWhileEnterIsDown();
    void enterInTheMiddleOfTheInput();
    void keyRolloverKeepsTheNextInput_data();
    void keyRolloverKeepsTheNextInput();
    void heldEnterTakesEnterStepEachRepeat_data();
    void heldEnterTakesEnterStepEachRepeat();
    void answersUseDisplaySettings();
    void recallBringsBackLastInput_data();
    void recallBringsBackLastInput();
    void firstOtherKeyDisarmsRecall_data();
    void firstOtherKeyDisarmsRecall();
    void recallAfterTooLongInput();

private:
    // Declared before the window, so it is constructed earlier and destroyed later.
    ConfigFolder config;
    std::unique_ptr<MainWindow> form;
};

void ConsoleEnterTest::startLayout() {
    QCOMPARE(consoleText(*form), QStringLiteral("\n? "));
    QCOMPARE(caretPosition(*form), 3);
    QVERIFY(form->controller().inputText().isEmpty());
    // The line break, the question mark and the space take positions 0 to 2, so the first typed
    // character goes to 3.
    QCOMPARE(form->controller().inputStart(), 3);
    QVERIFY(!form->console()->isReadOnly());
    QVERIFY(form->console()->hasFocus());
}

void ConsoleEnterTest::enterAppendsAnswer_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("answer");
    // 1 character plus 127 times 2 makes 255, the longest input accepted. Its value is 1 + 127 =
    // 128, so the answer shows that no character was dropped; one more digit makes 256 and gets
    // the message instead.
    const QString longest = QStringLiteral("1") + QStringLiteral("+1").repeated(127);
    QTest::newRow("value") << "1+2" << QStringList{"= 3"};
    QTest::newRow("two statements") << "1+2;2*5" << QStringList{"= 3", "= 10"};
    // The report has three lines: the heading, the input with the mark in front of the faulty
    // operator, and the input up to that operator with the reason. In "2+" the plus has a left
    // neighbour and is named again; in "+2" it has none and the reason is shorter.
    QTest::newRow("wrong place after a neighbour")
        << "2+"
        << QStringList{"! Syntax is wrong, because of ...", "! 2\u2198+",
                       "\u2192 2 + : Wrong Place of +"};
    QTest::newRow("wrong place first")
        << "+2"
        << QStringList{"! Syntax is wrong, because of ...", "! \u2198+2", "\u2192 + : Wrong Place"};
    QTest::newRow("infinity") << "1/0" << QStringList{"= +\u221E"};
    QTest::newRow("255 characters") << longest << QStringList{"= 128"};
    QTest::newRow("256 characters")
        << longest + u'0'
        << QStringList{"! The expression is too long. It can not be longer than 255 characters !"};
}

void ConsoleEnterTest::enterAppendsAnswer() {
    QFETCH(QString, input);
    QFETCH(QStringList, answer);
    enter(*form, input);
    const QString expected =
        QStringLiteral("\n? ") + input + u'\n' + answer.join(u'\n') + QStringLiteral("\n \n? ");
    QCOMPARE(consoleText(*form), expected);
    QCOMPARE(caretPosition(*form), expected.size());
    // The last input is kept even when the answer is an error report or the input was too long, so
    // the recall can bring it back.
    QCOMPARE(form->controller().lastInput(), input);
    QVERIFY(form->controller().inputText().isEmpty());
    QVERIFY(!form->console()->isReadOnly());
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: 0"));
    QCOMPARE(panel(*form, 3), QStringLiteral(" P: 1"));
    QCOMPARE(panel(*form, 4), QStringLiteral(" Ln: %1").arg(answer.size() + 3));
}

void ConsoleEnterTest::emptyInputOpensNewPrompt() {
    enter(*form, QStringLiteral("7"));
    key(*form, Qt::Key_Return);
    // An empty input adds only a line break and a prompt, with no answer and no separator line.
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 7\n= 7\n \n? \n? "));
    // The empty input also replaces the remembered one: the 7 can no longer be recalled.
    QVERIFY(form->controller().lastInput().isEmpty());
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: 0"));
    type(*form, QStringLiteral("1"));
    QCOMPARE(lastLineText(*form), QStringLiteral("? 1"));
}

// Between the key-down and the key-up the last line is the separator line.
void ConsoleEnterTest::betweenKeyDownAndKeyUp() {
    type(*form, QStringLiteral("1+2"));
    QTest::keyPress(form->console(), Qt::Key_Return);
    // The answer is complete on the key-down and only "? " is missing. The key-up adds just that.
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 1+2\n= 3\n \n"));
    QVERIFY(form->controller().inputText().isEmpty());
    // The panels are refreshed on the key-down, when there is no prompt to measure from, so the
    // length is negative until the key-up.
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: -1"));
    QTest::keyRelease(form->console(), Qt::Key_Return);
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 1+2\n= 3\n \n? "));
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: 0"));
    key(*form, Qt::Key_Right); // the recall is armed
    QCOMPARE(lastLineText(*form), QStringLiteral("? 1+2"));
}

// A too long input ends the key-down early: the evaluation never completes, so the panels are
// not refreshed before the key-up.
void ConsoleEnterTest::tooLongInputBetweenKeyDownAndKeyUp() {
    type(*form, QStringLiteral("1").repeated(256));
    QTest::keyPress(form->console(), Qt::Key_Return);
    // The message is already in the console, but the panel still shows the length from before
    // Enter.
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: 256"));
    QVERIFY(consoleText(*form).endsWith(QStringLiteral("255 characters !\n \n")));
    QTest::keyRelease(form->console(), Qt::Key_Return);
    QCOMPARE(panel(*form, 0), QStringLiteral(" L: 0"));
    QVERIFY(consoleText(*form).endsWith(QStringLiteral("255 characters !\n \n? ")));
}

void ConsoleEnterTest::nothingLandsWhileEnterIsDown_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    const QStringList actions{"letter", "Ctrl+2", "Down", "Undo2", "Paste2", "Pi1"};
    for (const QString& action : actions) {
        QTest::addRow("answer, %s", qPrintable(action))
            << QStringLiteral("1+2") << action << QStringLiteral("\n? 1+2\n= 3\n \n? ");
        // Both inputs are tried with each action because they leave different text before the
        // key-up: with an answer there is a separator line, with an empty input there is not.
        QTest::addRow("empty input, %s", qPrintable(action))
            << QString() << action << QStringLiteral("\n? \n? ");
    }
}

// Between Enter's key-down and its key-up the new line belongs to the next prompt: a key
// pressed before Enter comes up, a Ctrl symbol (Ctrl held down since before), the recall, and
// the menu's Undo, Paste and Insert write nothing; the key-up writes the prompt there as always.
void ConsoleEnterTest::nothingLandsWhileEnterIsDown() {
    QFETCH(QString, input);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    // Gives Paste something to write, so that a paste which got through would show as a 9.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    type(*form, input);
    QTest::keyPress(form->console(), Qt::Key_Return);
    if (action == u"letter") type(*form, QStringLiteral("x"));
    if (action == u"Ctrl+2") {
        // A single press with the Ctrl modifier set, sent directly: Ctrl itself went down before
        // Enter, so no event for it comes in between.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier, QStringLiteral("2"));
        QApplication::sendEvent(form->console(), &press);
    }
    if (action == u"Down") key(*form, Qt::Key_Down);
    // The Edit menu's action names end in 2, but so does the "Ctrl+2" row, which was handled above
    // and names no action.
    if (action.endsWith(u'2') && action != u"Ctrl+2") {
        // Opening the menu would emit this first. Sending it here lets the window do whatever it
        // does at that point before the action is triggered.
        Q_EMIT windowMenu(*form, "Edit1")->aboutToShow();
        form->findChild<QAction*>(action)->trigger();
    }
    if (action == u"Pi1") form->findChild<QAction*>(action)->trigger();
    QTest::keyRelease(form->console(), Qt::Key_Return);
    QCOMPARE(consoleText(*form), expected);
    // The recall still belongs to the input that was entered: none of the actions may change what
    // is remembered.
    QCOMPARE(form->controller().lastInput(), input);
}

// The whole input is evaluated wherever the caret stands, and the input line keeps it whole.
void ConsoleEnterTest::enterInTheMiddleOfTheInput() {
    type(*form, QStringLiteral("12+3"));
    key(*form, Qt::Key_Left);
    key(*form, Qt::Key_Left);
    // The caret stands between "12" and "+3". Neither is the line split there nor is just the part
    // before the caret evaluated, since 12+3 gives 15.
    key(*form, Qt::Key_Return);
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 12+3\n= 15\n \n? "));
}

void ConsoleEnterTest::keyRolloverKeepsTheNextInput_data() {
    QTest::addColumn<Qt::Key>("otherKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("releasedAfterEnter");
    const QList<std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers>> keys{
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier},
        {"Ctrl", Qt::Key_Control, Qt::ControlModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier},
        {"Down", Qt::Key_Down, Qt::NoModifier},
        {"Shift+(", Qt::Key_ParenLeft, Qt::ShiftModifier}};
    for (const auto& [name, otherKey, modifiers] : keys) {
        // Each key is released once before and once after Enter. In the second case its key-up
        // arrives when the new prompt already exists.
        for (const bool after : {false, true}) {
            QTest::addRow("%s, released %s Enter", name, after ? "after" : "before")
                << otherKey << modifiers << after;
        }
    }
}

// A fast typist presses the next key before Enter is up: once Enter is released, the console
// is editable and the caret stands right after the new prompt, whatever went down meanwhile.
void ConsoleEnterTest::keyRolloverKeepsTheNextInput() {
    QFETCH(Qt::Key, otherKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, releasedAfterEnter);
    // Only the parenthesis carries text; the other keys are sent with none, as real modifier and
    // arrow keys are.
    const QString text = otherKey == Qt::Key_ParenLeft ? QStringLiteral("(") : QString();
    type(*form, QStringLiteral("3*3"));
    QTest::keyPress(form->console(), Qt::Key_Return);
    // Built by hand and sent directly, so that press and release can be placed separately around
    // Enter's key-up.
    QKeyEvent otherDown(QEvent::KeyPress, otherKey, modifiers, text);
    QApplication::sendEvent(form->console(), &otherDown);
    QKeyEvent otherUp(QEvent::KeyRelease, otherKey, modifiers, text);
    if (!releasedAfterEnter) QApplication::sendEvent(form->console(), &otherUp);
    QTest::keyRelease(form->console(), Qt::Key_Return);
    if (releasedAfterEnter) QApplication::sendEvent(form->console(), &otherUp);
    // The parenthesis pressed while Enter was down is dropped, and Down or Right do not recall the
    // last input in that time.
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 3*3\n= 9\n \n? "));
    QCOMPARE(caretPosition(*form), consoleText(*form).size());
    QVERIFY(!form->console()->isReadOnly());
    enter(*form, QStringLiteral("12*2"));
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 3*3\n= 9\n \n? 12*2\n= 24\n \n? "));
}

void ConsoleEnterTest::heldEnterTakesEnterStepEachRepeat_data() {
    // Per repeat, its events: 'a' for one marked as a repeat or ' ', then 'p' press or 'r' release.
    QTest::addColumn<QString>("repeats");
    // In all three rows a comma separates the repeats and there are four of them, so the expected
    // text is the same.
    QTest::newRow("presses and releases marked as repeats") << "arap,arap,arap,arap";
    QTest::newRow("presses only") << "ap,ap,ap,ap";
    // The first repeat comes as an unmarked release and press, just like letting go and pressing
    // again. The third has an unmarked release but a marked press.
    QTest::newRow("some repeats seen as releases") << " r p,arap, rap,arap";
}

// A held Enter repeats: each repeat takes Enter's step on the empty input, however the window
// system marks the repeats, so that the same keys always give the same console.
void ConsoleEnterTest::heldEnterTakesEnterStepEachRepeat() {
    QFETCH(QString, repeats);
    type(*form, QStringLiteral("3*3"));
    QTest::keyPress(form->console(), Qt::Key_Return);
    for (const QString& repeat : repeats.split(u',')) {
        // Two characters describe one event, so "arap" is a repeated release followed by a
        // repeated press.
        for (qsizetype i = 0; i < repeat.size(); i += 2) {
            const bool autoRepeat = repeat[i] == u'a';
            const QEvent::Type type = repeat[i + 1] == u'p' ? QEvent::KeyPress : QEvent::KeyRelease;
            QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
            QApplication::sendEvent(form->console(), &event);
        }
    }
    QTest::keyRelease(form->console(), Qt::Key_Return);
    QCOMPARE(consoleText(*form),
             QStringLiteral("\n? 3*3\n= 9\n \n? ") + QStringLiteral("\n? ").repeated(4));
    QVERIFY(!form->console()->isReadOnly());
    // After the held key the console must take input and answer as usual, with no Enter left half
    // done.
    enter(*form, QStringLiteral("2+2"));
    QVERIFY(consoleText(*form).endsWith(QStringLiteral("\n? 2+2\n= 4\n \n? ")));
}

void ConsoleEnterTest::answersUseDisplaySettings() {
    menuItem(*form, "b10ESymbol1")->trigger();
    menuItem(*form, "N2")->trigger();
    enter(*form, QStringLiteral("10^20"));
    QCOMPARE(lastLineText(*form), QStringLiteral("? "));
    // One menu item sets the exponent symbol to "#", the other the numerals, so the answer 1 times
    // ten to the 20 is written as 1#20 in Extended Arabic-Indic digits.
    QVERIFY(consoleText(*form).contains(QStringLiteral("\n= \u06F1#\u06F2\u06F0\n")));
}

void ConsoleEnterTest::recallBringsBackLastInput_data() {
    QTest::addColumn<Qt::Key>("recallKey");
    QTest::newRow("Down") << Qt::Key_Down;
    QTest::newRow("Right") << Qt::Key_Right;
}

void ConsoleEnterTest::recallBringsBackLastInput() {
    QFETCH(Qt::Key, recallKey);
    enter(*form, QStringLiteral("4*5"));
    key(*form, recallKey);
    QCOMPARE(lastLineText(*form), QStringLiteral("? 4*5"));
    QCOMPARE(form->controller().inputText(), QStringLiteral("4*5"));
    QCOMPARE(caretPosition(*form), consoleText(*form).size());
    QVERIFY(!form->console()->isReadOnly());
    // The recalled text is real input and not a display: Enter evaluates it again, and the same
    // lines are added once more.
    key(*form, Qt::Key_Return);
    QVERIFY(consoleText(*form).endsWith(QStringLiteral("? 4*5\n= 20\n \n? 4*5\n= 20\n \n? ")));
}

void ConsoleEnterTest::firstOtherKeyDisarmsRecall_data() {
    QTest::addColumn<Qt::Key>("firstKey");
    QTest::newRow("Shift") << Qt::Key_Shift;
    QTest::newRow("Ctrl") << Qt::Key_Control;
    QTest::newRow("Left") << Qt::Key_Left;
}

void ConsoleEnterTest::firstOtherKeyDisarmsRecall() {
    QFETCH(Qt::Key, firstKey);
    enter(*form, QStringLiteral("4*5"));
    // Enter arms the recall for the very next key only. Even a modifier pressed alone uses up that
    // chance, so the Down that follows leaves the input empty.
    key(*form, firstKey);
    key(*form, Qt::Key_Down);
    QCOMPARE(lastLineText(*form), QStringLiteral("? "));
}

void ConsoleEnterTest::recallAfterTooLongInput() {
    // 300 characters are over the limit of 255 and are not evaluated, yet the whole input is
    // remembered and comes back uncut, ready to be shortened.
    const QString tooLong = QStringLiteral("2").repeated(300);
    enter(*form, tooLong);
    key(*form, Qt::Key_Down);
    QCOMPARE(form->controller().inputText(), tooLong);
}

QTEST_MAIN(ConsoleEnterTest)
#include "ConsoleEnterTest.moc"
