// SPDX-License-Identifier: GPL-3.0-or-later
// The console's colour and font pickers: the replaceable seams, and the standard dialogs driven
// the way a user drives them, including the font dialog's Apply button and its hidden effects.

#include "dialogs/ConsoleLookDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// Runs `user` on the modal dialog once the dialog's own event loop is running.
template <typename Dialog, typename User> void whenShown(User user) {
    // A zero-delay timer fires when an event loop next runs, and that is the loop the modal dialog
    // starts. So whenShown() has to come before the picker call, which blocks until the dialog
    // closes. The lambda copies `user`, but whatever `user` captured by reference must live until
    // the picker returns.
    QTimer::singleShot(0, [user] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        user(*dialog);
        // A failed check inside `user` returns from that lambda alone and leaves the dialog open.
        // Rejecting it ends the modal loop, so the picker returns and the test can report the
        // failure instead of hanging.
        if (dialog->isVisible()) dialog->reject();
    });
}

// Gives null both when the dialog has no button box and when the box lacks that button.
QPushButton* buttonFor(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

} // namespace

class ConsoleLookDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void seamsReplaceTheDialogs();
    void colorDialog_data();
    void colorDialog();
    void fontDialog_data();
    void fontDialog();
    void fontDialogKeepsTheStyle_data();
    void fontDialogKeepsTheStyle();
};

// The colour dialog keeps its custom colours in the user's Qt settings; keep them out of them.
void ConsoleLookDialogsTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// Runs after each test function and each data row. A stub left in place would answer for the real
// dialogs that the later tests drive.
void ConsoleLookDialogsTest::cleanup() {
    calcorella::setColorPicker({});
    calcorella::setFontPicker({});
}

// Asking with blue and answering with yellow keeps the argument and the result apart, so passing
// the initial colour straight back would fail.
void ConsoleLookDialogsTest::seamsReplaceTheDialogs() {
    QColor colorAsked;
    calcorella::setColorPicker([&colorAsked](const QColor& initial, QWidget*) {
        colorAsked = initial;
        return std::optional<QColor>(Qt::yellow);
    });
    QCOMPARE(calcorella::pickColor(Qt::blue, nullptr), std::optional<QColor>(Qt::yellow));
    QCOMPARE(colorAsked, QColor(Qt::blue));

    QFont applied;
    calcorella::setFontPicker(
        [](const QFont& initial, const calcorella::FontApply& onApply, QWidget*) {
            // Applying and then returning nothing acts out Apply followed by Cancel: the font can
            // reach the caller through the callback alone.
            onApply(initial);
            return std::optional<QFont>();
        });
    const QFont initial(QStringLiteral("DejaVu Sans Mono"), 14);
    QVERIFY(!calcorella::pickFont(
        initial, [&applied](const QFont& f) { applied = f; }, nullptr));
    QCOMPARE(applied, initial);
}

void ConsoleLookDialogsTest::colorDialog_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void ConsoleLookDialogsTest::colorDialog() {
    QFETCH(bool, confirm);
    QColor preset;
    whenShown<QColorDialog>([&preset, confirm](QColorDialog& dialog) {
        // Read before the colour is changed, as this is the one moment the dialog still shows what
        // pickColor() preset.
        preset = dialog.currentColor();
        dialog.setCurrentColor(QColor(10, 200, 30));
        QTest::mouseClick(
            buttonFor(dialog, confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
            Qt::LeftButton);
    });
    const std::optional<QColor> chosen = calcorella::pickColor(QColor(1, 2, 3), nullptr);
    QCOMPARE(preset, QColor(1, 2, 3));
    // In the Cancel row the dialog's current colour is already 10, 200, 30, yet the caller must
    // get an empty result.
    QCOMPARE(chosen.has_value(), confirm);
    if (confirm) QCOMPARE(*chosen, QColor(10, 200, 30));
}

void ConsoleLookDialogsTest::fontDialog_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Apply then OK") << true;
    QTest::newRow("Apply then Cancel") << false;
}

void ConsoleLookDialogsTest::fontDialog() {
    QFETCH(bool, confirm);
    QFont initial(QStringLiteral("DejaVu Sans Mono"), 12);
    // The underline is a marker: the dialog offers no control for it, so it can come back after OK
    // only if it is carried over from the initial font.
    initial.setUnderline(true);
    QList<QFont> applied;
    // Starts as true so that the test fails if the steps below stop before the check boxes have
    // been looked at.
    bool effectsShown = true;
    whenShown<QFontDialog>([&effectsShown, confirm](QFontDialog& dialog) {
        // The check boxes and the button box can be found as child widgets only in Qt's own
        // dialog, not in a platform one.
        QVERIFY(dialog.testOption(QFontDialog::DontUseNativeDialog));
        effectsShown = false;
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            // isVisibleTo() tells whether the box would show with the dialog, so a hidden parent
            // counts as hidden too. One visible effect box is enough to turn the flag true.
            effectsShown = effectsShown || box->isVisibleTo(&dialog);
        }
        // Starting from the current font changes the size alone, 12 to 20, so the family checks
        // below still compare with the initial family.
        QFont bigger = dialog.currentFont();
        bigger.setPointSize(20);
        dialog.setCurrentFont(bigger);
        QPushButton* apply = buttonFor(dialog, QDialogButtonBox::Apply);
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(
            buttonFor(dialog, confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
            Qt::LeftButton);
    });
    const std::optional<QFont> chosen = calcorella::pickFont(
        initial, [&applied](const QFont& f) { applied << f; }, nullptr);
    QVERIFY(!effectsShown);
    // One entry means that Apply reported the font once and that neither OK nor Cancel reported it
    // again.
    QCOMPARE(applied.size(), 1);
    QCOMPARE(applied.front().pointSize(), 20);
    QCOMPARE(applied.front().family(), initial.family());
    QCOMPARE(chosen.has_value(), confirm);
    if (confirm) {
        QCOMPARE(chosen->pointSize(), 20);
        QCOMPARE(chosen->family(), initial.family());
        QVERIFY(chosen->underline()); // no effects offered: the flag passes through
    }
}

// OK without a change keeps the style asked for; CTest runs this once more with the italic faces
// hidden, where Qt slants the upright face and the dialog can only list the upright one.
void ConsoleLookDialogsTest::fontDialogKeepsTheStyle_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("plain") << "DejaVu Sans Mono" << false << false;
    QTest::newRow("bold") << "DejaVu Sans Mono" << true << false;
    QTest::newRow("italic") << "DejaVu Sans" << false << true;
    QTest::newRow("bold italic") << "DejaVu Serif" << true << true;
    // Qt substitutes another font for an unknown family, so this row checks that the dialog ends
    // on the same substitute as the font passed in.
    QTest::newRow("missing family") << "No Such Font Family" << true << false;
}

void ConsoleLookDialogsTest::fontDialogKeepsTheStyle() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFont initial(family, 16);
    initial.setBold(bold);
    initial.setItalic(italic);
    whenShown<QFontDialog>([](QFontDialog& dialog) {
        QTest::mouseClick(buttonFor(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const std::optional<QFont> chosen = calcorella::pickFont(initial, {}, nullptr);
    QVERIFY(chosen);
    // QFontInfo describes the font Qt really uses. Comparing the resolved names lets the missing
    // family match, where the requested names might differ.
    QCOMPARE(QFontInfo(*chosen).family(), QFontInfo(initial).family());
    QCOMPARE(chosen->pointSize(), 16);
    // Bold is compared as resolved on both sides, so the row for the missing family does not
    // depend on the substitute having a bold face.
    QCOMPARE(QFontInfo(*chosen).bold(), QFontInfo(initial).bold());
    QCOMPARE(chosen->italic(), italic); // the style stored
    QCOMPARE(QFontInfo(*chosen).italic(), italic);
}

QTEST_MAIN(ConsoleLookDialogsTest)
#include "ConsoleLookDialogsTest.moc"
