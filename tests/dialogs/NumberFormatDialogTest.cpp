// SPDX-License-Identifier: GPL-3.0-or-later
// The number-format dialog: its lists, the format rule, the digits limit with its beep, what Ok,
// Cancel, Default and the close box store, and what a screen reader hears of the changes. Lists
// are driven with the keyboard, as a user does.

#include "dialogs/NumberFormatDialog.h"

#include "console/AccessibilityBridgeQtPrivate.h"
#include "tests/dialogs/FormatDialogControls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using calcorella::DisplaySettings;

using calcorella::NumberFormatDialog;
using namespace formatdialog;

namespace {

// Opens the list, walks to the entry with the arrow keys and confirms it with Enter.
void pick(QComboBox* list, int index) {
    list->setFocus();
    list->showPopup();
    QAbstractItemView* view = list->view();
    // Home moves to entry 0 whatever was current, so the index equals the number of Down presses:
    // index 2 is Home, Down, Down, Return. Index 0 needs no Down, and picking the entry that is
    // already current still confirms it.
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step < index; ++step) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
}

// Indexes into the three lists. Precision and digits list the numbers from 0 upwards, so for those
// two the index is also the value.
struct Positions {
    int format;
    int precision;
    int digits;
};

// What the lists show, as opposed to stored(), which reads the settings. Most rules here are about
// when the two may differ.
Positions shown(const NumberFormatDialog& form) {
    return {formatList(form)->currentIndex(), precisionList(form)->currentIndex(),
            digitsList(form)->currentIndex()};
}

Positions stored(const DisplaySettings& settings) {
    // The enum's numeric values have to follow the order of the format list, General 0 to Number
    // 3, for the two kinds of position to be comparable.
    return {static_cast<int>(settings.FloatFormat), settings.FloatPrecision, settings.FloatDigits};
}

bool operator==(const Positions& a, const Positions& b) {
    return a.format == b.format && a.precision == b.precision && a.digits == b.digits;
}

// QCOMPARE finds this overload through the argument's type and prints both positions when they
// differ. QTest frees the returned string.
char* toString(const Positions& p) {
    return QTest::toString(
        QStringLiteral("{%1, %2, %3}").arg(p.format).arg(p.precision).arg(p.digits));
}

// What reaches the screen reader, recorded in place of the platform's bridge.
struct Reported {
    QAccessible::Event type;
    QObject* object; // the control; for an entry of a list's popup, the popup's view
    QString text;    // the entry's name, the new value or the announcement
};

// The accessibility handler is a plain function with no context pointer, so the events are kept in
// a static list that record() and the tests can both reach.
QList<Reported>& reported() {
    static QList<Reported> events;
    return events;
}

void record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    QObject* object = event->object();
    // An entry of a popup has no QObject of its own. Its accessible parent is the popup's view,
    // and that is stored instead, so tests can ask for the events of view().
    if (!object && iface && iface->parent()) object = iface->parent()->object();
    switch (event->type()) {
    case QAccessible::Focus:
        reported().append({event->type(), object, iface->text(QAccessible::Name)});
        break;
    case QAccessible::ValueChanged:
        // The value is turned into text so that it can be compared with the entry texts, such as
        // "16".
        reported().append({event->type(), object,
                           static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        reported().append(
            {event->type(), object, static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
        break;
#endif
    // Other event types are dropped: showing windows and popups sends many that no test asks
    // about.
    default: break;
    }
}

// The texts of the recorded events of that type for that object, in order.
QStringList said(QAccessible::Event type, const QObject* object) {
    QStringList texts;
    for (const Reported& event : reported()) {
        if (event.type == type && event.object == object) texts.append(event.text);
    }
    return texts;
}

// A dialog opened the way the Format command opens it, with a beep counter in place of the beep.
struct OpenDialog {
    // The settings and the counter must be declared before the form, because its initializer uses
    // both and members are built in order of declaration. The beep callback holds `this`, so an
    // OpenDialog has to stay where it was created.
    DisplaySettings settings;
    int beeps = 0;
    NumberFormatDialog form{settings, nullptr, [this] { ++beeps; }};

    explicit OpenDialog(Positions start = {0, 15, 22}) {
        // The form already exists when this body runs, so filling the settings does not set the
        // lists; selectPositions() does that. It runs no rule, which lets a test start from values
        // the rules would not produce, such as Exponent with precision 3 and digits 2.
        settings.FloatFormat = static_cast<calcorella::FloatFormatKind>(start.format);
        settings.FloatPrecision = start.precision;
        settings.FloatDigits = start.digits;
        form.selectPositions(start.format, start.precision, start.digits);
        form.show();
        // The focus and key events that follow need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
};

} // namespace

class NumberFormatDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Events reach the recorder only while the bridge is on, as when a screen reader runs.
    void initTestCase() {
        // Takes the place of the handler that passes events to the platform. A skip in
        // initTestCase() skips every test function of the class.
        QAccessible::installUpdateHandler(record);
        if (!calcorella::setAccessibilityBridgeActive(true))
            QSKIP("the platform has no accessibility");
    }
    // Runs before each test function and each data row, so no events carry over from the one
    // before.
    void init() { reported().clear(); }

    void layoutAndCaptions();
    void listContents();
    void firstOpeningShowsDefaults();
    void formatRule_data();
    void formatRule();
    void digitsLimit_data();
    void digitsLimit();
    void precisionChangesNothingElse_data();
    void precisionChangesNothingElse();
    void programSelectionRunsNoRule();
    void okStoresTheLists_data();
    void okStoresTheLists();
    void cancelAndCloseBoxStoreNothing_data();
    void cancelAndCloseBoxStoreNothing();
    void defaultStoresAtOnceAndStaysOpen();
    void defaultThenOkStoresTheLists();
    void enterClicksNoButton();
    void escClosesNothing_data();
    void escClosesNothing();
    void listsAreLabelledForScreenReaders();
    void descriptionsSayTheValuesAndWhatTheRulesChanged_data();
    void descriptionsSayTheValuesAndWhatTheRulesChanged();
    void rulesAreAnnounced_data();
    void rulesAreAnnounced();
    void defaultSaysTheDefaults();
    void keyInAClosedListSaysTheNewValue_data();
    void keyInAClosedListSaysTheNewValue();
    void pickInTheOpenListLeavesTheFocusOnTheList();
};

void NumberFormatDialogTest::layoutAndCaptions() {
    DisplaySettings settings;
    NumberFormatDialog form(settings);
    form.show(); // fonts and label widths are set when the dialog is first shown
    QCOMPARE(form.windowTitle(), QStringLiteral("Format of Floting-Point Numbers"));
    QCOMPARE(form.size(), QSize(250, 173));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog, which the fixed
    // positions below depend on.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(frame(form)->geometry(), QRect(8, 8, 234, 114));
    QCOMPARE(formatList(form)->geometry(), QRect(80, 18, 145, 24));
    QCOMPARE(precisionList(form)->geometry(), QRect(80, 48, 145, 24));
    QCOMPARE(digitsList(form)->geometry(), QRect(80, 78, 145, 24));
    QCOMPARE(okButton(form)->geometry(), QRect(8, 128, 75, 25));
    QCOMPARE(cancelButton(form)->geometry(), QRect(88, 128, 75, 25));
    QCOMPARE(defaultButton(form)->geometry(), QRect(168, 128, 75, 25));
    for (QLabel* label : {formatLabel(form), precisionLabel(form), digitsLabel(form)}) {
        // right() is the last pixel inside the label, one less than the x where it ends.
        QCOMPARE(label->geometry().right(), 73); // ends at x = 74, 6 pixels before the lists
        // The labels are right-aligned to a fixed edge, so one narrower than its size hint would
        // cut off its text.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY(label->alignment() & Qt::AlignRight);
    }
    QCOMPARE(formatLabel(form)->text(), QStringLiteral("Format:"));
    QCOMPARE(precisionLabel(form)->text(), QStringLiteral("Precision:"));
    QCOMPARE(digitsLabel(form)->text(), QStringLiteral("Digits:"));
    QCOMPARE(okButton(form)->text(), QStringLiteral("Ok"));
    QCOMPARE(cancelButton(form)->text(), QStringLiteral("Cancel"));
    QCOMPARE(defaultButton(form)->text(), QStringLiteral("Default"));
    QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("ComboBox2")), precisionList(form));
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button3")), defaultButton(form));
    // pixelSize() is -1 for a font set in points, so these two checks also require the fonts to be
    // set in pixels.
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(formatList(form)->font().pixelSize(), 13);
}

void NumberFormatDialogTest::listContents() {
    DisplaySettings settings;
    NumberFormatDialog form(settings);
    const QStringList formats{"General", "Exponent", "Fixed", "Number"};
    QCOMPARE(formatList(form)->count(), formats.size());
    for (int i = 0; i < formats.size(); ++i) QCOMPARE(formatList(form)->itemText(i), formats.at(i));
    // Precision runs from 0 to 15 and digits from 0 to 22, so the last indexes are 15 and 22.
    QCOMPARE(precisionList(form)->count(), 16);
    QCOMPARE(digitsList(form)->count(), 23);
    for (int i = 0; i < 23; ++i) {
        if (i < 16) QCOMPARE(precisionList(form)->itemText(i), QString::number(i));
        QCOMPARE(digitsList(form)->itemText(i), QString::number(i));
    }
    for (QComboBox* list : {formatList(form), precisionList(form), digitsList(form)}) {
        // With no free text, the listed entries are the only values a user can enter.
        QVERIFY(!list->isEditable());
    }
}

void NumberFormatDialogTest::firstOpeningShowsDefaults() {
    OpenDialog open;
    QCOMPARE(formatList(open.form)->currentText(), QStringLiteral("General"));
    QCOMPARE(precisionList(open.form)->currentText(), QStringLiteral("15"));
    QCOMPARE(digitsList(open.form)->currentText(), QStringLiteral("22"));
}

// Picking a format sets precision to 15 and digits to that format's own value: 4 for Exponent, 15
// for Fixed and Number, 22 for General. The last row picks the format already shown, so the rule
// has to run on the user's choice and not just on a change of index.
void NumberFormatDialogTest::formatRule_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("digits");
    QTest::newRow("Exponent") << 0 << 1 << 4;
    QTest::newRow("Fixed") << 0 << 2 << 15;
    QTest::newRow("Number") << 1 << 3 << 15;
    QTest::newRow("General") << 3 << 0 << 22;
    QTest::newRow("General again") << 0 << 0 << 22;
}

void NumberFormatDialogTest::formatRule() {
    QFETCH(int, from);
    QFETCH(int, picked);
    QFETCH(int, digits);
    // Precision 3 and digits 2 are values the rule does not set, so each reset shows. In the first
    // row {0, 3, 2} becomes {1, 15, 4} in the lists.
    OpenDialog open({from, 3, 2});
    pick(formatList(open.form), picked);
    QCOMPARE(shown(open.form), (Positions{picked, 15, digits}));
    // A rule changes the lists alone; the settings keep the starting values until Ok or Default.
    QCOMPARE(stored(open.settings), (Positions{from, 3, 2}));
    QCOMPARE(open.beeps, 0);
}

// The rows sit on both sides of each limit: 4 for Exponent, 15 for Fixed and Number. General
// allows 22, the last entry, so it has no row above its limit.
void NumberFormatDialogTest::digitsLimit_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Exponent 7") << 1 << 7 << 4 << 1;
    QTest::newRow("Exponent 22") << 1 << 22 << 4 << 1;
    QTest::newRow("Exponent 4") << 1 << 4 << 4 << 0;
    QTest::newRow("Exponent 0") << 1 << 0 << 0 << 0;
    QTest::newRow("Fixed 16") << 2 << 16 << 15 << 1;
    QTest::newRow("Fixed 15") << 2 << 15 << 15 << 0;
    QTest::newRow("Number 22") << 3 << 22 << 15 << 1;
    QTest::newRow("Number 9") << 3 << 9 << 9 << 0;
    QTest::newRow("General 22") << 0 << 22 << 22 << 0;
    QTest::newRow("General 0") << 0 << 0 << 0 << 0;
}

void NumberFormatDialogTest::digitsLimit() {
    QFETCH(int, format);
    QFETCH(int, picked);
    QFETCH(int, digits);
    QFETCH(int, beeps);
    OpenDialog open({format, 15, 1});
    // Digits start at 1, which every format allows. Too high a pick must land on the limit and not
    // go back to the value before: Exponent with 7 ends at 4, not at 1, with one beep.
    pick(digitsList(open.form), picked);
    QCOMPARE(shown(open.form), (Positions{format, 15, digits}));
    QCOMPARE(open.beeps, beeps);
    QCOMPARE(stored(open.settings), (Positions{format, 15, 1}));
}

void NumberFormatDialogTest::precisionChangesNothingElse_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("digits");
    QTest::newRow("General") << 0 << 22;
    QTest::newRow("Exponent") << 1 << 4;
    QTest::newRow("Fixed") << 2 << 15;
    QTest::newRow("Number") << 3 << 0;
}

// Digits start at the format's limit, or at 0 for Number. A format rule run by mistake would turn
// that 0 into 15, and would also undo a picked precision of 0 or 7.
void NumberFormatDialogTest::precisionChangesNothingElse() {
    QFETCH(int, format);
    QFETCH(int, digits);
    OpenDialog open({format, 15, digits});
    for (int precision : {0, 7, 15}) {
        pick(precisionList(open.form), precision);
        QCOMPARE(shown(open.form), (Positions{format, precision, digits}));
    }
    QCOMPARE(open.beeps, 0);
}

void NumberFormatDialogTest::programSelectionRunsNoRule() {
    OpenDialog open;
    // Exponent allows the user 4 digits, but 20 stands here because the digits rule answers the
    // user's picks and not the program's.
    open.form.selectPositions(1, 3, 20);
    QCOMPARE(shown(open.form), (Positions{1, 3, 20}));
    QCOMPARE(open.beeps, 0);
    // Out-of-range positions must not leave a list empty for Ok to store.
    open.form.selectPositions(9, -1, 40);
    // Each position is moved to the nearest end of its own list: 9 to 3, -1 to 0 and 40 to 22.
    QCOMPARE(shown(open.form), (Positions{3, 0, 22}));
}

void NumberFormatDialogTest::okStoresTheLists_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::newRow("Exponent 7 3") << 1 << 7 << 3;
    QTest::newRow("Number 0 12") << 3 << 0 << 12;
    QTest::newRow("General 15 0") << 0 << 15 << 0;
}

void NumberFormatDialogTest::okStoresTheLists() {
    QFETCH(int, format);
    QFETCH(int, precision);
    QFETCH(int, digits);
    OpenDialog open({2, 9, 9});
    // The format has to be picked first, since it resets the other two lists. In the first row {2,
    // 9, 9} becomes {1, 15, 4}, and the next two picks make it {1, 7, 3}. The digits in every row
    // are within the format's limit, so none is put back.
    pick(formatList(open.form), format);
    pick(precisionList(open.form), precision);
    pick(digitsList(open.form), digits);
    QTest::mouseClick(okButton(open.form), Qt::LeftButton);
    QCOMPARE(stored(open.settings), (Positions{format, precision, digits}));
    // Ok hides the form without destroying it, so the same object can be shown again below.
    QVERIFY(open.form.isHidden());
    QCOMPARE(open.form.result(), int(QDialog::Accepted));

    // Ok without a change stores the same values again.
    open.form.show();
    QTest::mouseClick(okButton(open.form), Qt::LeftButton);
    QCOMPARE(stored(open.settings), (Positions{format, precision, digits}));
}

void NumberFormatDialogTest::cancelAndCloseBoxStoreNothing_data() {
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("close box") << "close box";
}

void NumberFormatDialogTest::cancelAndCloseBoxStoreNothing() {
    QFETCH(QString, closedBy);
    const Positions before{2, 5, 10};
    OpenDialog open(before);
    // The picks take {2, 5, 10} to {1, 3, 2}. All three values differ from the stored ones, so
    // storing even one of them would be noticed.
    pick(formatList(open.form), 1);
    pick(precisionList(open.form), 3);
    pick(digitsList(open.form), 2);
    if (closedBy == u"Cancel") {
        QTest::mouseClick(cancelButton(open.form), Qt::LeftButton);
    } else {
        // close() sends the same close event as the window's close box.
        open.form.close();
    }
    QVERIFY(open.form.isHidden());
    QCOMPARE(stored(open.settings), before);

    // The Format command reopens it with the stored values.
    open.form.selectPositions(static_cast<int>(open.settings.FloatFormat),
                              open.settings.FloatPrecision, open.settings.FloatDigits);
    // Hiding the form does not reset its lists, which would still hold the abandoned picks. The
    // stored positions are therefore selected before it is shown again.
    open.form.show();
    QCOMPARE(shown(open.form), before);
}

void NumberFormatDialogTest::defaultStoresAtOnceAndStaysOpen() {
    OpenDialog open({1, 4, 3});
    QTest::mouseClick(defaultButton(open.form), Qt::LeftButton);
    QVERIFY(open.form.isVisible());
    QCOMPARE(shown(open.form), (Positions{0, 15, 22}));
    QCOMPARE(stored(open.settings), (Positions{0, 15, 22}));
    QCOMPARE(open.beeps, 0);

    QTest::mouseClick(cancelButton(open.form), Qt::LeftButton);
    // Cancel does not bring back {1, 4, 3}: what Default stored stays stored.
    QCOMPARE(stored(open.settings), (Positions{0, 15, 22}));
}

void NumberFormatDialogTest::defaultThenOkStoresTheLists() {
    OpenDialog open({1, 4, 3});
    QTest::mouseClick(defaultButton(open.form), Qt::LeftButton);
    // Default has left {0, 15, 22}, and picking Fixed turns that into {2, 15, 15}. Ok must store
    // this over the defaults already saved.
    pick(formatList(open.form), 2);
    QTest::mouseClick(okButton(open.form), Qt::LeftButton);
    QCOMPARE(stored(open.settings), (Positions{2, 15, 15}));
}

void NumberFormatDialogTest::enterClicksNoButton() {
    OpenDialog open({1, 4, 3});
    for (QPushButton* button :
         {okButton(open.form), cancelButton(open.form), defaultButton(open.form)}) {
        // A QDialog clicks its default button on Enter, and push buttons inside a dialog are
        // auto-default unless told otherwise, so both flags have to be off.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        button->setFocus();
        // Return goes to the focused button and the keypad's Enter to the form itself, covering
        // both ways to a click. A click on Ok or Cancel would hide the form; one on Default leaves
        // it open and shows up in the comparisons after the loop.
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(&open.form, Qt::Key_Enter);
        QVERIFY(open.form.isVisible());
    }
    QCOMPARE(stored(open.settings), (Positions{1, 4, 3}));
    QCOMPARE(shown(open.form), (Positions{1, 4, 3}));
}

void NumberFormatDialogTest::escClosesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("on a list") << QStringLiteral("ComboBox3");
    QTest::newRow("on a button") << QStringLiteral("Button2");
}

void NumberFormatDialogTest::escClosesNothing() {
    QFETCH(QString, focus);
    OpenDialog open({1, 4, 3});
    // Makes the lists differ from the settings, so the checks below can tell that Esc neither
    // stores the change nor takes it back.
    pick(precisionList(open.form), 7);
    // Searching for a plain QWidget lets a row name a list or a button.
    auto* focused = open.form.findChild<QWidget*>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(open.form.isVisible());
    // 0 is also the value of QDialog::Rejected, so this rules out acceptance; that Esc did not
    // reject is shown by the form still being visible.
    QCOMPARE(open.form.result(), 0);
    QCOMPARE(shown(open.form), (Positions{1, 7, 3}));
    QCOMPARE(stored(open.settings), (Positions{1, 4, 3}));
}

void NumberFormatDialogTest::listsAreLabelledForScreenReaders() {
    OpenDialog open;
    const std::array<QComboBox*, 3> lists{formatList(open.form), precisionList(open.form),
                                          digitsList(open.form)};
    const std::array<QLabel*, 3> labels{formatLabel(open.form), precisionLabel(open.form),
                                        digitsLabel(open.form)};
    // Both arrays are in the order format, precision, digits, so the same index pairs a list with
    // its label.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        QCOMPARE(labels[i]->buddy(), lists[i]);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(lists[i]);
        // Qt derives this relation from the label's buddy. Exactly one label per list keeps the
        // spoken name unambiguous.
        const auto labelled = list->relations(QAccessible::Label);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), labels[i]);
        QCOMPARE(list->text(QAccessible::Description), lists[i]->currentText());
    }
}

// All rows start from Fixed, precision 3, digits 2. A pick that changes nothing else gives the
// bare value. Picking Exponent adds the two values it reset, and picking 20 digits gives the 15
// put back, with the reason.
void NumberFormatDialogTest::descriptionsSayTheValuesAndWhatTheRulesChanged_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("format") << "ComboBox1" << 1 << "Exponent; precision 15, digits 4";
    QTest::newRow("precision") << "ComboBox2" << 7 << "7";
    QTest::newRow("digits allowed") << "ComboBox3" << 9 << "9";
    QTest::newRow("digits put back") << "ComboBox3" << 20 << "15; Fixed shows at most 15 digits";
}

// Qt 6.4 has no announcement; the control the user acted on says what changed in its
// description, and each list goes back to its bare value when it loses the focus.
void NumberFormatDialogTest::descriptionsSayTheValuesAndWhatTheRulesChanged() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt 6.8 announces what the rules changed (rulesAreAnnounced)");
#endif
    QFETCH(QString, list);
    QFETCH(int, picked);
    QFETCH(QString, spoken);
    OpenDialog open({2, 3, 2});
    auto* acted = open.form.findChild<QComboBox*>(list);
    pick(acted, picked);
    QCOMPARE(acted->accessibleDescription(), spoken);
    // In the format row the other two lists were changed by the rule without having the focus, and
    // their descriptions must already say 15 and 4.
    for (QComboBox* other : open.form.findChildren<QComboBox*>()) {
        if (other != acted) QCOMPARE(other->accessibleDescription(), other->currentText());
    }
    // Moving the focus to Ok is what makes the list drop the longer text.
    okButton(open.form)->setFocus();
    QCOMPARE(acted->accessibleDescription(), acted->currentText());
}

// An empty list means that nothing may be announced: the pick changed no other value, and the
// list's own new value is reported separately.
void NumberFormatDialogTest::rulesAreAnnounced_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("format") << "ComboBox1" << 1 << QStringList{"Exponent; precision 15, digits 4"};
    QTest::newRow("precision") << "ComboBox2" << 7 << QStringList{};
    QTest::newRow("digits allowed") << "ComboBox3" << 9 << QStringList{};
    QTest::newRow("digits put back")
        << "ComboBox3" << 20 << QStringList{"15; Fixed shows at most 15 digits"};
}

// Orca reads every change of the focused list's description, and Qt 6.8 reports the list's new
// value itself: the description keeps its old value until the list loses the focus.
void NumberFormatDialogTest::rulesAreAnnounced() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt before 6.8 has no announcements: the descriptions say what the rules changed");
#else
    QFETCH(QString, list);
    QFETCH(int, picked);
    QFETCH(QStringList, announced);
    OpenDialog open({2, 3, 2});
    auto* acted = open.form.findChild<QComboBox*>(list);
    // Taken before the pick, as the description must still hold this old text afterwards while the
    // list shows its new value.
    const QString before = acted->accessibleDescription();
    pick(acted, picked);
    // The announcement has to come from the list the user acted on, and exactly once; one sent for
    // another list would not be found here.
    QCOMPARE(said(QAccessible::Announcement, acted), announced);
    QCOMPARE(acted->accessibleDescription(), before);
    for (QComboBox* other : open.form.findChildren<QComboBox*>()) {
        // Lists without the focus are not being read out, so their descriptions follow a rule's
        // change at once.
        if (other != acted) QCOMPARE(other->accessibleDescription(), other->currentText());
    }
    okButton(open.form)->setFocus();
    QCOMPARE(acted->accessibleDescription(), acted->currentText());
#endif
}

void NumberFormatDialogTest::defaultSaysTheDefaults() {
    OpenDialog open({1, 4, 3});
    defaultButton(open.form)->setFocus();
    // Space is the key that works the button, as Enter clicks none in this dialog.
    QTest::keyClick(defaultButton(open.form), Qt::Key_Space);
    const QString defaults = QStringLiteral("Format General, precision 15, digits 22");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // With announcements the button needs no description. Before Qt 6.8 the description is the one
    // way to say the defaults, so the same text is expected there.
    QCOMPARE(said(QAccessible::Announcement, defaultButton(open.form)), QStringList{defaults});
    QCOMPARE(defaultButton(open.form)->accessibleDescription(), QString());
#else
    QCOMPARE(defaultButton(open.form)->accessibleDescription(), defaults);
#endif
    okButton(open.form)->setFocus();
    // Once the button has lost the focus, a later visit must not read out the old message.
    QCOMPARE(defaultButton(open.form)->accessibleDescription(), QString());
}

// Starting from {2, 15, 15}, Down goes from Fixed to Number and Up goes from precision 15 to 14.
// Down on digits reaches 16, which Fixed does not allow, so the list returns to 15 and both values
// are reported in that order.
void NumberFormatDialogTest::keyInAClosedListSaysTheNewValue_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("format, Down") << "ComboBox1" << int(Qt::Key_Down) << QStringList{"Number"};
    QTest::newRow("precision, Up") << "ComboBox2" << int(Qt::Key_Up) << QStringList{"14"};
    QTest::newRow("digits, Down past the limit")
        << "ComboBox3" << int(Qt::Key_Down) << QStringList{"16", "15"};
}

// Qt 6.8 reports the list's value, which Orca 48 reads; before, the list's popup reports its
// current entry as focused, which is what Orca 43 reads.
void NumberFormatDialogTest::keyInAClosedListSaysTheNewValue() {
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QStringList, values);
    OpenDialog open({2, 15, 15});
    auto* acted = open.form.findChild<QComboBox*>(list);
    acted->setFocus();
    QVERIFY(acted->hasFocus());
    // Giving the list the focus may itself be recorded, so the events are cleared to leave those
    // of the key press.
    reported().clear();
    QTest::keyClick(acted, Qt::Key(key));
    QCOMPARE(acted->currentText(), values.last());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(said(QAccessible::ValueChanged, acted), values);
    // From Qt 6.8 on the value is reported by the list, and a focus event from the closed popup
    // would make a reader say it twice.
    QCOMPARE(said(QAccessible::Focus, acted->view()), QStringList{});
#else
    QCOMPARE(said(QAccessible::Focus, acted->view()), values);
#endif
}

// Taking the focus back from its popup, the list is read as it is; a focused entry after that
// would keep the screen reader in the closed popup.
void NumberFormatDialogTest::pickInTheOpenListLeavesTheFocusOnTheList() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt 6.8 reports a list's value itself: no entry of a closed list is focused");
#endif
    OpenDialog open;
    pick(formatList(open.form), 2);
    QCOMPARE(formatList(open.form)->currentText(), QStringLiteral("Fixed"));
    const QObject* focused = nullptr;
    for (const Reported& event : reported()) {
        // Walking through the open popup gives its entries the focus, which is expected. The loop
        // keeps the object of the last focus event, because where the reader ends up is what
        // counts.
        if (event.type == QAccessible::Focus) focused = event.object;
    }
    QCOMPARE(focused, formatList(open.form));
}

QTEST_MAIN(NumberFormatDialogTest)
#include "NumberFormatDialogTest.moc"
