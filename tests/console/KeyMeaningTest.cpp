// SPDX-License-Identifier: GPL-3.0-or-later
// Keys act by what they mean, whatever number the keyboard gives their place: virtual keyboards
// number their keys in the order they need them, other keyboards and Windows differently
// again. The same cases run on every platform the tests have (offscreen, X11, Wayland).

#include "WindowTestSupport.h"

#include <QKeyEvent>

using namespace windowtest;

namespace {

// Feeds hand-made key events to the console of a real main window and compares the console's whole
// text afterwards. A row gives the text typed first, one Press, the text typed after it and the
// text expected at the end. A Press keeps what a key means (key, modifiers, text) apart from the
// numbers of its place (scanCode, virtualKey), so a row can pair one key's meaning with another
// key's number. send makes a QKeyEvent of it, once for the press and once for the release. init
// opens a fresh window for each row and cleanup destroys it.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 scanCode;
    quint32 virtualKey;
};

// Uses the QKeyEvent constructor that takes native codes, so the scan code and virtual key of the
// row reach the console; the native modifiers stay 0. sendEvent returns only after the event is
// handled, so the event can live on the stack.
void send(QWidget* target, QEvent::Type type, const Press& press) {
    QKeyEvent event(type, press.key, press.modifiers, press.scanCode, press.virtualKey, 0,
                    press.text);
    QApplication::sendEvent(target, &event);
}

// The text after 1+2 is entered in a new window: an empty first line, the input line, the answer,
// a line with one blank, and the next prompt.
const QString Answered = QStringLiteral("\n? 1+2\n= 3\n \n? ");

} // namespace

// Makes Press known to the meta-type system, so that it can be a column of the test table.
Q_DECLARE_METATYPE(Press)

class KeyMeaningTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { form = openMainWindow(); }
    void cleanup() { form.reset(); }

    void keysByMeaning_data();
    void keysByMeaning();

private:
    ConfigFolder config;
    std::unique_ptr<MainWindow> form;
};

void KeyMeaningTest::keysByMeaning_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<Press>("press");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const QString r = QStringLiteral("\r");
    // A virtual keyboard numbers its keys from 9 on: Enter may come with any digit's X11 code.
    for (quint32 code = 9; code <= 19; ++code) {
        // Eleven rows, codes 9 to 19, which must all give the same answer because the meaning is
        // Return in each.
        QTest::addRow("Return, code %u", code)
            << "1+2" << Press{Qt::Key_Return, none, r, code, 0} << "" << Answered;
    }
    // The keypad's Enter is a different Qt key from Return and carries the keypad modifier, yet it
    // must answer alike.
    QTest::newRow("keypad Enter, code 12")
        << "1+2" << Press{Qt::Key_Enter, Qt::KeypadModifier, r, 12, 0} << "" << Answered;
    QTest::newRow("Return, Windows codes")
        << "1+2" << Press{Qt::Key_Return, none, r, 28, 13} << "" << Answered;
    // With no input there is nothing to delete, and the prompt must survive; the 5 typed
    // afterwards shows that the line still takes text.
    QTest::newRow("Backspace at the prompt, code 15")
        << "" << Press{Qt::Key_Backspace, none, "\b", 15, 0} << "5"
        << "\n? 5";
    QTest::newRow("Backspace, code 15") << "12" << Press{Qt::Key_Backspace, none, "\b", 15, 0} << ""
                                        << "\n? 1";
    QTest::newRow("Backspace, Windows codes")
        << "12" << Press{Qt::Key_Backspace, none, "\b", 14, 8} << ""
        << "\n? 1";
    // The 3 typed afterwards shows where the caret went: between 1 and 2, hence 132.
    QTest::newRow("Left, code 11") << "12" << Press{Qt::Key_Left, none, "", 11, 0} << "3"
                                   << "\n? 132";
    // Home stops after the prompt, not at the start of the line, so the 3 lands before 12.
    QTest::newRow("Home, code 18") << "12" << Press{Qt::Key_Home, none, "", 18, 0} << "3"
                                   << "\n? 312";
    // Page Up must leave the caret at the end of the input, so the 3 is simply appended.
    QTest::newRow("Page Up, code 13") << "12" << Press{Qt::Key_PageUp, none, "", 13, 0} << "3"
                                      << "\n? 123";
    // Digits and other printable keys with another key's code.
    QTest::newRow("7 with X11's Return code") << "" << Press{Qt::Key_7, none, "7", 36, 0} << ""
                                              << "\n? 7";
    // Acting on the code would delete the 1; acting on the meaning appends the 3.
    QTest::newRow("3 with X11's Backspace code") << "1" << Press{Qt::Key_3, none, "3", 22, 0} << ""
                                                 << "\n? 13";
    QTest::newRow("0 with code 9") << "" << Press{Qt::Key_0, none, "0", 9, 0} << ""
                                   << "\n? 0";
    QTest::newRow("Ctrl+5, code 12") << "x" << Press{Qt::Key_5, ctrl, "", 12, 0} << ""
                                     << "\n? x\u2075";
    QTest::newRow("Ctrl+5, Windows codes") << "x" << Press{Qt::Key_5, ctrl, "", 6, 0x35} << ""
                                           << "\n? x\u2075";
    QTest::newRow("Ctrl+minus, code 12") << "x" << Press{Qt::Key_Minus, ctrl, "", 12, 0} << ""
                                         << "\n? x\u207B";
    // Ctrl with a letter that has no symbol must add nothing, not even the letter.
    QTest::newRow("Ctrl+B, code 12") << "x" << Press{Qt::Key_B, ctrl, "", 12, 0} << ""
                                     << "\n? x";
    QTest::newRow("Ctrl+Return, code 12")
        << "1+2" << Press{Qt::Key_Return, ctrl, r, 12, 0} << "" << Answered;
    // With Shift a key as a virtual keyboard sends it: its own key, with no place in a keymap.
    const QList<std::pair<Qt::Key, QString>> shifted{
        {Qt::Key_2, QStringLiteral("\u00B2")},      {Qt::Key_Minus, QStringLiteral("\u207B")},
        {Qt::Key_Period, QStringLiteral("\u0387")}, {Qt::Key_Semicolon, QStringLiteral("\u1D31")},
        {Qt::Key_Slash, QStringLiteral("\u221A")},  {Qt::Key_Apostrophe, QStringLiteral("\u00B0")}};
    // The keys are the unshifted ones, such as 2 with Ctrl+Shift, and the text is left out, so
    // only key and modifiers can choose the symbol.
    for (const auto& [key, symbol] : shifted) {
        QTest::addRow("Ctrl+Shift+%s, no code",
                      qPrintable(QKeySequence(key).toString(QKeySequence::PortableText)))
            << "x" << Press{key, ctrlShift, "", 0, 0} << "" << QStringLiteral("\n? x") + symbol;
    }
    // With no known key, the event's text is all there is to go by.
    QTest::newRow("character without a key name")
        << "" << Press{Qt::Key_unknown, none, "5", 12, 0} << ""
        << "\n? 5";
}

void KeyMeaningTest::keysByMeaning() {
    QFETCH(QString, before);
    QFETCH(Press, press);
    QFETCH(QString, after);
    QFETCH(QString, expected);
    type(*form, before);
    send(form->console(), QEvent::KeyPress, press);
    // The release matters for Enter: the new prompt that ends the expected text is written when
    // the key comes up.
    send(form->console(), QEvent::KeyRelease, press);
    type(*form, after);
    QCOMPARE(consoleText(*form), expected);
}

QTEST_MAIN(KeyMeaningTest)
#include "KeyMeaningTest.moc"
