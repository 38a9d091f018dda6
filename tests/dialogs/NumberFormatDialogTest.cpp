// SPDX-License-Identifier: GPL-3.0-or-later
// The number-format dialog: its lists, the format rule, the digits limit with its beep, and what
// Ok, Cancel, Default and the close box store. Lists are driven with the keyboard, as a user does.

#include "dialogs/NumberFormatDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using calcorella::DisplaySettings;

namespace {

// Opens the list, walks to the entry with the arrow keys and confirms it with Enter.
void pick(QComboBox* list, int index) {
    list->setFocus();
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step < index; ++step) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
}

struct Positions {
    int format;
    int precision;
    int digits;
};

Positions shown(const NumberFormatDialog& form) {
    return {form.formatList->currentIndex(), form.precisionList->currentIndex(),
            form.digitsList->currentIndex()};
}

Positions stored(const DisplaySettings& settings) {
    return {static_cast<int>(settings.FloatFormat), settings.FloatPrecision, settings.FloatDigits};
}

bool operator==(const Positions& a, const Positions& b) {
    return a.format == b.format && a.precision == b.precision && a.digits == b.digits;
}

char* toString(const Positions& p) {
    return QTest::toString(
        QStringLiteral("{%1, %2, %3}").arg(p.format).arg(p.precision).arg(p.digits));
}

// A dialog opened the way the Format command opens it, with a beep counter in place of the beep.
struct OpenDialog {
    DisplaySettings settings;
    NumberFormatDialog form{settings};
    int beeps = 0;

    explicit OpenDialog(Positions start = {0, 15, 22}) {
        settings.FloatFormat = static_cast<calcorella::FloatFormatKind>(start.format);
        settings.FloatPrecision = start.precision;
        settings.FloatDigits = start.digits;
        form.beep = [this] { ++beeps; };
        form.selectPositions(start.format, start.precision, start.digits);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
};

} // namespace

class NumberFormatDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
};

void NumberFormatDialogTest::layoutAndCaptions() {
    DisplaySettings settings;
    NumberFormatDialog form(settings);
    form.show(); // fonts and label widths are set when the dialog is first shown
    QCOMPARE(form.windowTitle(), QStringLiteral("Format of Floting-Point Numbers"));
    QCOMPARE(form.size(), QSize(250, 173));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.frame->geometry(), QRect(8, 8, 234, 114));
    QCOMPARE(form.formatList->geometry(), QRect(80, 18, 145, 24));
    QCOMPARE(form.precisionList->geometry(), QRect(80, 48, 145, 24));
    QCOMPARE(form.digitsList->geometry(), QRect(80, 78, 145, 24));
    QCOMPARE(form.okButton->geometry(), QRect(8, 128, 75, 25));
    QCOMPARE(form.cancelButton->geometry(), QRect(88, 128, 75, 25));
    QCOMPARE(form.defaultButton->geometry(), QRect(168, 128, 75, 25));
    for (QLabel* label : {form.formatLabel, form.precisionLabel, form.digitsLabel}) {
        QCOMPARE(label->geometry().right(), 73); // ends at x = 74, 6 pixels before the lists
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY(label->alignment() & Qt::AlignRight);
    }
    QCOMPARE(form.formatLabel->text(), QStringLiteral("Format:"));
    QCOMPARE(form.precisionLabel->text(), QStringLiteral("Precision:"));
    QCOMPARE(form.digitsLabel->text(), QStringLiteral("Digits:"));
    QCOMPARE(form.okButton->text(), QStringLiteral("Ok"));
    QCOMPARE(form.cancelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(form.defaultButton->text(), QStringLiteral("Default"));
    QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("ComboBox2")), form.precisionList);
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button3")), form.defaultButton);
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.formatList->font().pixelSize(), 13);
}

void NumberFormatDialogTest::listContents() {
    DisplaySettings settings;
    NumberFormatDialog form(settings);
    const QStringList formats{"General", "Exponent", "Fixed", "Number"};
    QCOMPARE(form.formatList->count(), formats.size());
    for (int i = 0; i < formats.size(); ++i) QCOMPARE(form.formatList->itemText(i), formats.at(i));
    QCOMPARE(form.precisionList->count(), 16);
    QCOMPARE(form.digitsList->count(), 23);
    for (int i = 0; i < 23; ++i) {
        if (i < 16) QCOMPARE(form.precisionList->itemText(i), QString::number(i));
        QCOMPARE(form.digitsList->itemText(i), QString::number(i));
    }
    for (QComboBox* list : {form.formatList, form.precisionList, form.digitsList}) {
        QVERIFY(!list->isEditable());
    }
}

void NumberFormatDialogTest::firstOpeningShowsDefaults() {
    OpenDialog open;
    QCOMPARE(open.form.formatList->currentText(), QStringLiteral("General"));
    QCOMPARE(open.form.precisionList->currentText(), QStringLiteral("15"));
    QCOMPARE(open.form.digitsList->currentText(), QStringLiteral("22"));
}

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
    OpenDialog open({from, 3, 2});
    pick(open.form.formatList, picked);
    QCOMPARE(shown(open.form), (Positions{picked, 15, digits}));
    QCOMPARE(stored(open.settings), (Positions{from, 3, 2}));
    QCOMPARE(open.beeps, 0);
}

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
    pick(open.form.digitsList, picked);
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

void NumberFormatDialogTest::precisionChangesNothingElse() {
    QFETCH(int, format);
    QFETCH(int, digits);
    OpenDialog open({format, 15, digits});
    for (int precision : {0, 7, 15}) {
        pick(open.form.precisionList, precision);
        QCOMPARE(shown(open.form), (Positions{format, precision, digits}));
    }
    QCOMPARE(open.beeps, 0);
}

void NumberFormatDialogTest::programSelectionRunsNoRule() {
    OpenDialog open;
    open.form.selectPositions(1, 3, 20);
    QCOMPARE(shown(open.form), (Positions{1, 3, 20}));
    QCOMPARE(open.beeps, 0);
    // Out-of-range positions must not leave a list empty for Ok to store.
    open.form.selectPositions(9, -1, 40);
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
    pick(open.form.formatList, format);
    pick(open.form.precisionList, precision);
    pick(open.form.digitsList, digits);
    QTest::mouseClick(open.form.okButton, Qt::LeftButton);
    QCOMPARE(stored(open.settings), (Positions{format, precision, digits}));
    QVERIFY(open.form.isHidden());
    QCOMPARE(open.form.result(), int(QDialog::Accepted));

    // Ok without a change stores the same values again.
    open.form.show();
    QTest::mouseClick(open.form.okButton, Qt::LeftButton);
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
    pick(open.form.formatList, 1);
    pick(open.form.precisionList, 3);
    pick(open.form.digitsList, 2);
    if (closedBy == u"Cancel") {
        QTest::mouseClick(open.form.cancelButton, Qt::LeftButton);
    } else {
        open.form.close();
    }
    QVERIFY(open.form.isHidden());
    QCOMPARE(stored(open.settings), before);

    // The Format command reopens it with the stored values.
    open.form.selectPositions(static_cast<int>(open.settings.FloatFormat),
                              open.settings.FloatPrecision, open.settings.FloatDigits);
    open.form.show();
    QCOMPARE(shown(open.form), before);
}

void NumberFormatDialogTest::defaultStoresAtOnceAndStaysOpen() {
    OpenDialog open({1, 4, 3});
    QTest::mouseClick(open.form.defaultButton, Qt::LeftButton);
    QVERIFY(open.form.isVisible());
    QCOMPARE(shown(open.form), (Positions{0, 15, 22}));
    QCOMPARE(stored(open.settings), (Positions{0, 15, 22}));
    QCOMPARE(open.beeps, 0);

    QTest::mouseClick(open.form.cancelButton, Qt::LeftButton);
    QCOMPARE(stored(open.settings), (Positions{0, 15, 22}));
}

void NumberFormatDialogTest::defaultThenOkStoresTheLists() {
    OpenDialog open({1, 4, 3});
    QTest::mouseClick(open.form.defaultButton, Qt::LeftButton);
    pick(open.form.formatList, 2);
    QTest::mouseClick(open.form.okButton, Qt::LeftButton);
    QCOMPARE(stored(open.settings), (Positions{2, 15, 15}));
}

void NumberFormatDialogTest::enterClicksNoButton() {
    OpenDialog open({1, 4, 3});
    for (QPushButton* button :
         {open.form.okButton, open.form.cancelButton, open.form.defaultButton}) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        button->setFocus();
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
    pick(open.form.precisionList, 7);
    auto* focused = open.form.findChild<QWidget*>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(open.form.isVisible());
    QCOMPARE(open.form.result(), 0);
    QCOMPARE(shown(open.form), (Positions{1, 7, 3}));
    QCOMPARE(stored(open.settings), (Positions{1, 4, 3}));
}

QTEST_MAIN(NumberFormatDialogTest)
#include "NumberFormatDialogTest.moc"
