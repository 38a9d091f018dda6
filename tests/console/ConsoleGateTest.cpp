// SPDX-License-Identifier: GPL-3.0-or-later
// The history and the prompt stay as they are whatever changes the console's text: input-method
// commits, dead keys composed while Enter is down, accessibility clients, Enter released while
// another window has the focus; and a long paste or commit is cut to a bound, with a beep.

#include "console/ConsoleGate.h"

#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QRegularExpression>

using namespace windowtest;

namespace {

// After one answer: "\n? 1+2\n= 3\n \n? " with the lines starting at 0, 1, 7, 11 and 13.
const QString Answered = QStringLiteral("\n? 1+2\n= 3\n \n? ");
constexpr int PromptLine = 13;
constexpr int AnswerLine = 7;

void commit(MainWindow& form, const QString& text, int start = 0, int length = 0) {
    QInputMethodEvent event;
    event.setCommitString(text, start, length);
    QApplication::sendEvent(form.console(), &event);
}

// A replacement with nothing committed, which the control applies when the event carries an
// attribute (here the caret's).
void erase(MainWindow& form, int start, int length) {
    QInputMethodEvent event(QString(), {{QInputMethodEvent::Cursor, 0, 1, QVariant()}});
    event.setCommitString(QString(), start, length);
    QApplication::sendEvent(form.console(), &event);
}

// An input method selecting length characters from start, counted from the caret's line.
void imSelect(MainWindow& form, int start, int length) {
    const QList<QInputMethodEvent::Attribute> selection{
        {QInputMethodEvent::Selection, start, length, QVariant()}};
    QInputMethodEvent event(QString(), selection);
    QApplication::sendEvent(form.console(), &event);
}

QAccessibleEditableTextInterface* editable(MainWindow& form) {
    QAccessibleInterface* console = QAccessible::queryAccessibleInterface(form.console());
    return console ? console->editableTextInterface() : nullptr;
}

void trigger(MainWindow& form, const char* item) {
    Q_EMIT windowMenu(form, "Edit1")->aboutToShow();
    form.findChild<QAction*>(QString::fromLatin1(item))->trigger();
}

} // namespace

class ConsoleGateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { form.reset(); }

    void inputMethodCommits_data();
    void inputMethodCommits();
    void committedDigitsInTheNumeralStyle();
    void deadKeyComposedWhileEnterIsDown();
    void accessibilityEdits_data();
    void accessibilityEdits();
    void accessibilityReadsEverything();
    void enterReleasedInAnotherWindow();
    void longInsertionsAreCut_data();
    void longInsertionsAreCut();

private:
    void replace(QString channel);

    ConfigFolder config;
    std::unique_ptr<MainWindow> form;
    int beeps = 0;
};

void ConsoleGateTest::init() {
    beeps = 0;
    form = openMainWindow([this] { ++beeps; });
}

void ConsoleGateTest::inputMethodCommits_data() {
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line break") << "line break" << Answered + QStringLiteral("4 5");
    QTest::newRow("replacement reaching back") << "replacement" << Answered;
    QTest::newRow("selection over = 3") << "select answer" << Answered;
    QTest::newRow("selection over the prompt") << "select prompt" << Answered;
    QTest::newRow("selection over = 3, then a typed key") << "selected, key" << Answered;
    QTest::newRow("selection over = 3, then Ctrl+2") << "selected, Ctrl+2" << Answered;
    QTest::newRow("selection over = 3, then Cut") << "selected, Cut2" << Answered;
    QTest::newRow("selection over = 3, then Delete") << "selected, Delete2" << Answered;
    QTest::newRow("read-only, caret in the history") << "read-only" << Answered;
    QTest::newRow("read-only, caret in the input") << "backspace" << Answered + QStringLiteral("4");
    QTest::newRow("between Enter's key-down and key-up") << "enter down" << Answered;
    QTest::newRow("in the input") << "input" << Answered + QStringLiteral("4");
    // A negative length replaces characters to the left of the start; a start or an end outside
    // the text leaves the control's cursor where it was.
    QTest::newRow("negative length over the prompt") << "X 0-2" << Answered;
    QTest::newRow("negative length over = 3") << "X -4-4" << Answered;
    QTest::newRow("negative length, nothing committed") << "erase 0-6" << Answered;
    QTest::newRow("negative length in the input") << "45, X 0-1" << Answered + "4X";
    QTest::newRow("negative length, nothing committed, in the input")
        << "45, erase 0-1" << Answered + "4";
    QTest::newRow("positive length, nothing committed") << "erase -4+3" << Answered;
    QTest::newRow("start far to the left") << "X -1000+2" << Answered + "X";
    QTest::newRow("start far to the right, length back") << "X 1000-3" << Answered;
    QTest::newRow("length far to the left") << "erase 0-1000" << Answered;
    QTest::newRow("length far to the right") << "45, X -1+1000" << Answered + "4X5";
    QTest::newRow("selection in the input, negative length")
        << "45, select, X 0-2" << Answered + "45";
    QTest::newRow("minimum length") << "X 0-2147483647" << Answered + "X";
}

// Each starts after the answer to 1+2, the caret behind the new prompt.
void ConsoleGateTest::inputMethodCommits() {
    QFETCH(QString, channel);
    QFETCH(QString, expected);
    enter(*form, QStringLiteral("1+2"));
    QCOMPARE(consoleText(*form), Answered);
    if (channel == u"line break") commit(*form, QStringLiteral("4\n5"));
    if (channel == u"replacement") commit(*form, QStringLiteral("X"), -4, 4);
    if (channel == u"select answer") imSelect(*form, AnswerLine - PromptLine, 8);
    if (channel == u"select prompt") imSelect(*form, 0, 2);
    if (channel.startsWith(u"select ")) commit(*form, QStringLiteral("9"));
    // The selection an input method made, then a key or a command of the console's own.
    if (channel.startsWith(u"selected")) imSelect(*form, AnswerLine - PromptLine, 8);
    if (channel == u"selected, key") type(*form, QStringLiteral("9"));
    if (channel == u"selected, Ctrl+2") { // Ctrl held down since before the selection
        QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier, QStringLiteral("2"));
        QApplication::sendEvent(form->console(), &press);
    }
    if (channel == u"selected, Cut2") trigger(*form, "Cut2");
    if (channel == u"selected, Delete2") trigger(*form, "Delete2");
    if (channel == u"read-only") {
        key(*form, Qt::Key_Up);
        QVERIFY(form->console()->isReadOnly());
        commit(*form, QStringLiteral("7"));
    }
    // Backspace at the prompt leaves the console read-only; a commit goes where a typed key would.
    if (channel == u"backspace") {
        key(*form, Qt::Key_Backspace);
        QVERIFY(form->console()->isReadOnly());
        commit(*form, QStringLiteral("4"));
    }
    if (channel == u"enter down") {
        type(*form, QStringLiteral("5"));
        QTest::keyPress(form->console(), Qt::Key_Return);
        commit(*form, QStringLiteral("6"));
        QTest::keyRelease(form->console(), Qt::Key_Return);
        expected += QStringLiteral("5\n= 5\n \n? ");
    }
    if (channel == u"input") commit(*form, QStringLiteral("4"));
    replace(channel);
    QCOMPARE(consoleText(*form), expected);
    QCOMPARE(form->controller().inputText(),
             calcorella::lastLine(*form->console()->document()).text().mid(2));
}

// "45, " types 45 first, "select, " selects its 5; then "X start±length" commits X over that
// replacement, "erase start±length" commits nothing over it.
void ConsoleGateTest::replace(QString channel) {
    if (channel.startsWith(u"45, ")) {
        type(*form, QStringLiteral("45"));
        channel.remove(0, 4);
    }
    if (channel.startsWith(u"select, ")) {
        key(*form, Qt::Key_Left, Qt::ShiftModifier);
        channel.remove(0, 8);
    }
    const QStringList parts = channel.split(u' ');
    if (parts.size() != 2 || (parts[0] != u"X" && parts[0] != u"erase")) return;
    const qsizetype sign = parts[1].indexOf(QRegularExpression(QStringLiteral("[-+]"), {}), 1);
    const int start = parts[1].left(sign).toInt();
    const int length = parts[1].mid(sign).toInt();
    if (parts[0] == u"X")
        commit(*form, QStringLiteral("X"), start, length);
    else
        erase(*form, start, length);
}

void ConsoleGateTest::committedDigitsInTheNumeralStyle() {
    form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    commit(*form, QStringLiteral("12+x"));
    QCOMPARE(lastLineText(*form), QStringLiteral("? \u06F1\u06F2+x"));
}

// A dead key and the key after it reach the console as the input method's commit of the
// composed character. Composed while Enter is down, it is refused like a typed character, the
// prompt comes with the key-up, and the next input is evaluated whole.
void ConsoleGateTest::deadKeyComposedWhileEnterIsDown() {
    type(*form, QStringLiteral("1+2"));
    QTest::keyPress(form->console(), Qt::Key_Return);
    QTest::sendKeyEvent(QTest::Press, form->console(), Qt::Key_Dead_Circumflex, QString(), {});
    QTest::sendKeyEvent(QTest::Release, form->console(), Qt::Key_Dead_Circumflex, QString(), {});
    commit(*form, QStringLiteral("\u00B2"));
    QTest::keyRelease(form->console(), Qt::Key_Return);
    QCOMPARE(consoleText(*form), Answered);
    enter(*form, QStringLiteral("x5*2"));
    QCOMPARE(form->controller().lastInput(), QStringLiteral("x5*2"));
    const QStringList lines = consoleText(*form).split(u'\n');
    QCOMPARE(lines[lines.indexOf(QStringLiteral("? x5*2")) + 1].left(2), QStringLiteral("! "));
}

void ConsoleGateTest::accessibilityEdits_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString input = Answered + QStringLiteral("4");
    QTest::newRow("delete the first input") << "delete" << 1 << 6 << QString() << input;
    QTest::newRow("insert into = 3") << "insert" << 3 << 3 << "9999" << input;
    QTest::newRow("insert into = 3, read-only") << "insert read-only" << 3 << 3 << "9999" << input;
    QTest::newRow("replace the prompt") << "replace" << 13 << 15 << "7" << input;
    QTest::newRow("delete the prompt's blank") << "delete" << 14 << 15 << QString() << input;
    QTest::newRow("append to the input") << "insert" << 16 << 16 << "+5" << input + "+5";
    QTest::newRow("line break inserted") << "insert" << 16 << 16 << "1\n2" << input + "1 2";
    QTest::newRow("replace the input") << "replace" << 15 << 16 << "8" << Answered + "8";
    QTest::newRow("input, read-only") << "insert read-only" << 16 << 16 << "5" << input + "5";
}

void ConsoleGateTest::accessibilityEdits() {
    QFETCH(QString, edit);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    enter(*form, QStringLiteral("1+2"));
    type(*form, QStringLiteral("4"));
    if (edit.endsWith(u"read-only")) {
        key(*form, Qt::Key_Up);
        QVERIFY(form->console()->isReadOnly());
    }
    QAccessibleEditableTextInterface* console = editable(*form);
    QVERIFY(console);
    if (edit.startsWith(u"delete")) console->deleteText(from, to);
    if (edit.startsWith(u"insert")) console->insertText(from, text);
    if (edit.startsWith(u"replace")) console->replaceText(from, to, text);
    QCOMPARE(consoleText(*form), expected);
    QCOMPARE(form->controller().inputText(),
             calcorella::lastLine(*form->console()->document()).text().mid(2));
}

// A screen reader still reads the history and each new answer, and is told when the console is
// read-only.
void ConsoleGateTest::accessibilityReadsEverything() {
    enter(*form, QStringLiteral("1+2"));
    QAccessibleInterface* console = QAccessible::queryAccessibleInterface(form->console());
    QVERIFY(console && console->textInterface());
    QAccessibleTextInterface* text = console->textInterface();
    QCOMPARE(text->characterCount(), Answered.size());
    QCOMPARE(text->text(0, text->characterCount()), Answered);
    QCOMPARE(text->text(AnswerLine, AnswerLine + 3), QStringLiteral("= 3"));
    QCOMPARE(console->text(QAccessible::Value), Answered);
    QCOMPARE(text->cursorPosition(), Answered.size());
    QVERIFY(!console->state().readOnly);
    key(*form, Qt::Key_Up);
    QVERIFY(console->state().readOnly);
}

// The key-up goes to the other window; losing the focus settles Enter as released.
void ConsoleGateTest::enterReleasedInAnotherWindow() {
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    type(*form, QStringLiteral("1+2"));
    QTest::keyPress(form->console(), Qt::Key_Return);
    activate(other);
    other.setFocus();
    QTest::keyRelease(&other, Qt::Key_Return);
    activate(*form);
    QCOMPARE(consoleText(*form), Answered);
    enter(*form, QStringLiteral("5"));
    QCOMPARE(consoleText(*form), Answered + QStringLiteral("5\n= 5\n \n? "));
}

void ConsoleGateTest::longInsertionsAreCut_data() {
    constexpr int bound = calcorella::MaxInsertedInput;
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("beeps");
    const QString mega = QStringLiteral("1+").repeated(1 << 19);
    for (const char* channel : {"paste", "commit", "accessibility"}) {
        QTest::addRow("%s, 1 MB", channel) << channel << QString() << mega << bound << 1;
        QTest::addRow("%s, short", channel) << channel << "7"
                                            << "+1" << 3 << 0;
        QTest::addRow("%s, exactly fits", channel)
            << channel << "12" << QStringLiteral("3").repeated(bound - 2) << bound << 0;
        QTest::addRow("%s, full input", channel)
            << channel << QStringLiteral("4").repeated(bound) << "5" << bound << 1;
        QTest::addRow("%s, line breaks", channel)
            << channel << QString() << QStringLiteral("1\r\n").repeated(bound) << bound << 1;
    }
    // The first unit of a pair that would be cut in half stays out with it.
    QTest::newRow("paste, surrogate pair at the bound")
        << "paste"
        << "1" << QStringLiteral("\U0001D7D9").repeated(bound) << bound - 1 << 1;
}

void ConsoleGateTest::longInsertionsAreCut() {
    QFETCH(QString, channel);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, beeps);
    form->console()->undoLevel().programWrite(
        [this, &input] { form->console()->insertPlainText(input); });
    if (channel == u"paste") {
        QGuiApplication::clipboard()->setText(text);
        trigger(*form, "Paste2");
    }
    if (channel == u"commit") commit(*form, text);
    if (channel == u"accessibility") {
        const int end = static_cast<int>(consoleText(*form).size());
        editable(*form)->insertText(end, text);
    }
    QCOMPARE(form->controller().inputText().size(), length);
    QVERIFY(form->controller().inputText().startsWith(input));
    QCOMPARE(this->beeps, beeps);
}

QTEST_MAIN(ConsoleGateTest)
#include "ConsoleGateTest.moc"
