// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the console: its name, description and role, the text events
// of Enter, reported as one insertion after the key-up so that none is dropped, and where Qt has
// announcements the answer announced after them.

#include "WindowTestSupport.h"
#include "console/AccessibilityBridgeQtPrivate.h"
#include "dialogs/Announcement.h"

#include <QAccessible>

using namespace windowtest;

namespace {

// One recorded event. For an insertion, position is where the text went in; for a caret move it is
// the caret; for a removal or an update it stays -1 and text stays empty.
struct TextEvent {
    QAccessible::Event type;
    int position;
    QString text;
};

// The events of the console that reach the platform's bridge, in order.
QList<TextEvent>& reported() {
    // A function-local static, because Qt's update handler is a plain function pointer: record()
    // has no fixture to write to, so the log must be reachable from anywhere in this file.
    static QList<TextEvent> events;
    return events;
}

struct Announcement {
    qsizetype after; // how many text and caret events had reached the bridge before it
    QString message;
};

QList<Announcement>& announced() {
    static QList<Announcement> announcements;
    return announcements;
}

// Returned by reference so that init() can point it at each new window's console. record()
// compares it with the event's object and does not dereference it.
QObject*& watched() {
    static QObject* object = nullptr;
    return object;
}

// Events of the status panels, which nobody needs while typing.
int& panelEvents() {
    static int count = 0;
    return count;
}

void record(QAccessibleEvent* event) {
    // Counted before the filter below, since a panel is not the watched console and its events
    // would be dropped there. A panel is recognised by its parent, the status bar.
    if (event->object() && qobject_cast<calcorella::ConsoleStatusBar*>(event->object()->parent()))
        ++panelEvents();
    if (event->object() != watched()) return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        reported().append({event->type(), inserted->changePosition(), inserted->textInserted()});
        break;
    }
    // Removals and updates are logged without details. Their mere presence raises the count in
    // textChanges(), so a test that expects one insertion fails if Enter is also reported as a
    // rewrite.
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated: reported().append({event->type(), -1, QString()}); break;
    case QAccessible::TextCaretMoved:
        // Caret moves share the list with text changes, which keeps their order: a test can ask
        // whether the caret came last.
        reported().append({event->type(),
                           static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(),
                           QString()});
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        // The size of the log at this moment is the announcement's place in the order. Were it
        // made between an insertion and its caret move, it would hold 1 while the finished log
        // holds 2.
        announced().append(
            {reported().size(), static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
        break;
#endif
    default: break;
    }
}

// Leaves out the caret moves, so that tests can count changes without depending on how many caret
// events go with them.
QList<TextEvent> textChanges() {
    QList<TextEvent> changes;
    for (const TextEvent& event : reported()) {
        if (event.type != QAccessible::TextCaretMoved) changes.append(event);
    }
    return changes;
}

} // namespace

class ConsoleAccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The recorder is installed before any console, so that it sees only what passes them.
    void initTestCase() {
        QAccessible::installUpdateHandler(record);
        // A skip in initTestCase() skips the whole class, since with no active accessibility there
        // would be no events to record.
        if (!calcorella::setAccessibilityBridgeActive(true))
            QSKIP("the platform has no accessibility");
    }
    void init() {
        form = openMainWindow();
        // The logs are emptied below after the window is open, so that events raised while opening
        // it are not counted against the test.
        watched() = form->console();
        reported().clear();
        announced().clear();
        panelEvents() = 0;
    }
    // Destroys the window before the next init(). Assigning a new window there without this would
    // create the second one while the first still lives.
    void cleanup() { form.reset(); }

    void nameDescriptionAndRole();
    void typingIsReportedAsItHappens();
    void enterReportsOneInsertionAfterTheKeyUp_data();
    void enterReportsOneInsertionAfterTheKeyUp();
    void enterReleasedElsewhereIsReported();
    void exponentMarkIsSpokenAsWords();
    void enterAnnouncesTheAnswerAfterTheInsertion_data();
    void enterAnnouncesTheAnswerAfterTheInsertion();
    void enterReleasedElsewhereAnnouncesTheAnswer();
    void statusPanelsSayWhatTheirNumbersAre();
    void typingRaisesNothingFromThePanels();
    void descriptionIsReadTheFirstTimeOnly();

private:
    // Declared before the window, so it is constructed first and destroyed last.
    ConfigFolder config;
    std::unique_ptr<MainWindow> form;
};

void ConsoleAccessibilityTest::nameDescriptionAndRole() {
    QAccessibleInterface* console = QAccessible::queryAccessibleInterface(form->console());
    QVERIFY(console);
    QCOMPARE(console->role(), QAccessible::EditableText);
    QCOMPARE(console->text(QAccessible::Name), QStringLiteral("Calculator console"));
    // Reads the description in a fresh window, before the focus has left and come back; after that
    // it is empty, as descriptionIsReadTheFirstTimeOnly() checks. Just three words are looked for,
    // so the sentence around them may change.
    const QString description = console->text(QAccessible::Description);
    for (const char* word : {"prompt", "Enter", "Up"})
        QVERIFY2(description.contains(QLatin1String(word)), qPrintable(description));
    QVERIFY(console->state().editable);
    QVERIFY(console->textInterface());
}

void ConsoleAccessibilityTest::typingIsReportedAsItHappens() {
    type(*form, QStringLiteral("12"));
    const QList<TextEvent> changes = textChanges();
    // Two changes for two keys: the characters are neither gathered into one event nor held back,
    // as Enter's text is.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).text, QStringLiteral("1"));
    QCOMPARE(changes.at(1).text, QStringLiteral("2"));
}

void ConsoleAccessibilityTest::enterReportsOneInsertionAfterTheKeyUp_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("added");
    // The second column is all that Enter writes, from the line break after the input to the next
    // prompt: answer lines, a separator line holding one space, then "? ". The empty input gets
    // neither answer nor separator.
    QTest::newRow("value") << "2^10"
                           << "\n= 1024\n \n? ";
    QTest::newRow("error report")
        << "1/"
        << "\n! Syntax is wrong, because of ...\n! 1\u2198/\n\u2192 1 / : Wrong Place of /\n \n? ";
    QTest::newRow("empty input") << ""
                                 << "\n? ";
}

void ConsoleAccessibilityTest::enterReportsOneInsertionAfterTheKeyUp() {
    QFETCH(QString, input);
    QFETCH(QString, added);
    type(*form, input);
    // The length before Enter is where the insertion must start. For "2^10" the console holds a
    // line break, "? " and four characters, so end is 7.
    const int end = calcorella::textLength(*form->console()->document());
    reported().clear();
    QTest::keyPress(form->console(), Qt::Key_Return);
    // Nothing may be reported on the key-down, not even a caret move, although the answer is
    // already in the console by then. The key-up adds the prompt, and both parts go out as one
    // insertion.
    QVERIFY(reported().isEmpty());
    QTest::keyRelease(form->console(), Qt::Key_Return);
    const QList<TextEvent> changes = textChanges();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).type, QAccessible::TextInserted);
    QCOMPARE(changes.at(0).position, end);
    QCOMPARE(changes.at(0).text, added);
    // The reported text must also be what the console really shows from that position on.
    QCOMPARE(consoleText(*form).mid(end), added);
    // The caret move has to follow the insertion, so that the last thing reported is where the
    // caret finally stands.
    QCOMPARE(reported().last().type, QAccessible::TextCaretMoved);
    QCOMPARE(reported().last().position, caretPosition(*form));
}

// The key-up that never comes: the console settles Enter when it loses the focus.
void ConsoleAccessibilityTest::enterReleasedElsewhereIsReported() {
    type(*form, QStringLiteral("1+2"));
    QTest::keyPress(form->console(), Qt::Key_Return);
    QVERIFY(textChanges().size() == 3); // the typed characters only
    // Losing the focus takes the place of the key-up: the fourth change holds the answer and also
    // the prompt that the key-up would have written.
    form->console()->clearFocus();
    const QList<TextEvent> changes = textChanges();
    QCOMPARE(changes.size(), 4);
    QCOMPARE(changes.last().text, QStringLiteral("\n= 3\n \n? "));
}

// Speech engines spell U+1D31 out as a code point: the answer is told with words in its place,
// at the insertion's own position, while the console shows the mark.
void ConsoleAccessibilityTest::exponentMarkIsSpokenAsWords() {
    // Two statements, so that the mark is replaced in more than one line, once before a positive
    // and once before a negative exponent.
    type(*form, QStringLiteral("10^20;2^-70"));
    const int end = calcorella::textLength(*form->console()->document());
    reported().clear();
    key(*form, Qt::Key_Return);
    QCOMPARE(consoleText(*form).mid(end),
             QStringLiteral("\n= 1\u1D3120\n= 8.470329472543\u1D31-22\n \n? "));
    const QString spoken =
        QStringLiteral("= 1 times ten to the 20\n= 8.470329472543 times ten to the -22");
    const QList<TextEvent> changes = textChanges();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).position, end);
    // The event's text is longer than what stands in the console, since each mark became words.
    // Its position is still the console's own.
    QCOMPARE(changes.at(0).text, u'\n' + spoken + QStringLiteral("\n \n? "));
    // Asked at run time, so that the insertion above is checked either way. The announcement holds
    // the answer lines alone, without the line break before them, the separator or the prompt.
    if (calcorella::canAnnounce()) {
        QCOMPARE(announced().size(), 1);
        QCOMPARE(announced().first().message, spoken);
    }
}

void ConsoleAccessibilityTest::enterAnnouncesTheAnswerAfterTheInsertion_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("announcements");
    QTest::newRow("value") << "2^10" << QStringList{"= 1024"};
    // Three statements give one message with three lines, not three messages.
    QTest::newRow("values") << "1; 2*3; 2^-1" << QStringList{"= 1\n= 6\n= 0.5"};
    QTest::newRow("error report")
        << "1/"
        << QStringList{
               "! Syntax is wrong, because of ...\n! 1\u2198/\n\u2192 1 / : Wrong Place of /"};
    // An empty input has no answer, so nothing is announced, although the insertion of the new
    // prompt is still expected.
    QTest::newRow("empty input") << "" << QStringList{};
}

// Orca 48 takes the one insertion for the user's typing and says nothing of it.
void ConsoleAccessibilityTest::enterAnnouncesTheAnswerAfterTheInsertion() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt before 6.8 has no announcements: the insertion alone carries the answer");
#else
    QFETCH(QString, input);
    QFETCH(QStringList, announcements);
    type(*form, input);
    reported().clear();
    QTest::keyPress(form->console(), Qt::Key_Return);
    // The announcements were not cleared after typing, so this covers both the typing and the
    // key-down.
    QVERIFY(announced().isEmpty());
    QTest::keyRelease(form->console(), Qt::Key_Return);
    QStringList messages;
    for (const Announcement& announcement : announced()) {
        messages.append(announcement.message);
        // The announcement must have been made when the log already had its final size, that is
        // after the insertion and its caret move.
        QCOMPARE(announcement.after, reported().size());
    }
    QCOMPARE(messages, announcements);
    // The announcement comes in addition to the insertion and neither replaces nor repeats it.
    QCOMPARE(textChanges().size(), 1);
#endif
}

void ConsoleAccessibilityTest::enterReleasedElsewhereAnnouncesTheAnswer() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt before 6.8 has no announcements: the insertion alone carries the answer");
#else
    type(*form, QStringLiteral("1+2"));
    QTest::keyPress(form->console(), Qt::Key_Return);
    form->console()->clearFocus();
    QCOMPARE(announced().size(), 1);
    QCOMPARE(announced().first().message, QStringLiteral("= 3"));
    // The key-up may still arrive after the loss of focus has settled Enter. It must not announce
    // the answer a second time.
    QTest::keyRelease(form->console(), Qt::Key_Return);
    QCOMPARE(announced().size(), 1);
#endif
}

void ConsoleAccessibilityTest::statusPanelsSayWhatTheirNumbersAre() {
    type(*form, QStringLiteral("123"));
    selectLeft(*form, 2);
    // In the order of the panels' indexes. With "23" selected in "123", the selection starts at
    // the second character and is two long, and the column is their sum, 4. The line is 1 because
    // lines count from 0 and the console begins with an empty one.
    const QStringList names{"Input length: 3", "Selection start: 2", "Selection length: 2",
                            "Caret column: 4", "Caret line: 1",      "Maker: Quorvanthesoft"};
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(form->statusPanels()->panel(std::size_t(i)));
        QCOMPARE(panel->text(QAccessible::Name), names.at(i));
    }
}

// The panels are read on demand; their numbers change with every key.
void ConsoleAccessibilityTest::typingRaisesNothingFromThePanels() {
    type(*form, QStringLiteral("12+3"));
    selectLeft(*form, 2);
    key(*form, Qt::Key_Right);
    key(*form, Qt::Key_Return);
    // Typing, selecting, moving the caret and Enter change the numbers of several panels, yet no
    // event may come from them.
    QCOMPARE(panelEvents(), 0);
    QAccessibleInterface* length =
        QAccessible::queryAccessibleInterface(form->statusPanels()->panel(0));
    // The name is up to date all the same: after Enter the new input is empty.
    QCOMPARE(length->text(QAccessible::Name), QStringLiteral("Input length: 0"));
}

// The console's description is said when it first has the focus; when the focus comes back
// from a menu or a dialog, its name is enough.
void ConsoleAccessibilityTest::descriptionIsReadTheFirstTimeOnly() {
    QAccessibleInterface* console = QAccessible::queryAccessibleInterface(form->console());
    QVERIFY(console->text(QAccessible::Description).contains(u"prompt"));
    QVERIFY(form->console()->hasFocus());
    QWidget elsewhere;
    // A plain widget takes no focus by default, so without this policy the console would have
    // nothing to lose it to.
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.show();
    activate(elsewhere);
    // Window activation goes through the window system and may take a while, so the focus is
    // polled for rather than checked once.
    QTRY_VERIFY(!form->console()->hasFocus());
    activate(*form);
    QTRY_VERIFY(form->console()->hasFocus());
    QCOMPARE(console->text(QAccessible::Description), QString());
    QCOMPARE(console->text(QAccessible::Name), QStringLiteral("Calculator console"));
}

// Builds a main() with a QApplication, which widgets need. The moc file below is included because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ConsoleAccessibilityTest)
#include "ConsoleAccessibilityTest.moc"
