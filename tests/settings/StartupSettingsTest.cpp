// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and close: the window's size, parts and title, the defaults, and the stored settings
// read once at start and written once at close.

#include "dialogs/NumberFormatDialog.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tests/console/WindowTestSupport.h"
#include "tests/dialogs/FormatDialogControls.h"

#include <QAction>
#include <QFile>
#include <QStatusBar>

using namespace windowtest;
using calcorella::SettingsKey;
using calcorella::SettingsStore;

namespace {

// Stored as a number, red is the lowest byte and blue the highest: this colour is 0x40, 0x50, 0x30
// in hexadecimal, so a close writes it as 0x305040.
const QColor DefaultBackground(64, 80, 48);
const QColor DefaultText(240, 240, 240);

// Both colour helpers read the console's palette, so they compare what the widget is set to paint
// with and not what was stored.
QColor background(const MainWindow& form) {
    return form.console()->palette().color(QPalette::Base);
}
QColor textColor(const MainWindow& form) {
    return form.console()->palette().color(QPalette::Text);
}

// Packs the four style flags into one number so that a single comparison also catches a style that
// should be off: bold with strike-out is 1 | 8 = 9, and a plain font is 0.
int styleMask(const QFont& font) {
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
           (font.strikeOut() ? 8 : 0);
}

// Puts a settings file in place before a window is opened. The folder is made first because QFile
// creates no missing folders, and the file is flushed and closed when the local QFile goes out of
// scope, so the bytes are there for the next openMainWindow.
void storeFile(const QByteArray& values) {
    const QString path = SettingsStore::defaultFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[\\Software\\Quorvanthesoft\\Calcorella]\n" + values);
}

// A complete key of the current layout with a few values replaced or left out.
QByteArray storedValues(const QMap<QByteArray, QByteArray>& changes) {
    // QMap iterates in key order, so the lines come out as Color, E, FontColor and so on up to
    // Version. That differs from the order in which the program reads the values, which therefore
    // can't rest on the order of lines.
    QMap<QByteArray, QByteArray> values{
        {"Version", "string:2"},         {"E", "dword:00000000"},
        {"Numeral", "dword:00000001"},   {"Color", "dword:00112233"},
        {"FontName", "string:Courier"},  {"FontSize", "dword:0000000C"},
        {"FontColor", "dword:00445566"}, {"FontStyle", "dword:00000000"}};
    // A change with a new name would be added and one with a known name replaces the complete
    // key's value.
    for (auto it = changes.begin(); it != changes.end(); ++it) values[it.key()] = it.value();
    QByteArray bytes;
    // An empty value means that the line is left out altogether, which is how a test makes a value
    // missing; an entry such as "dword:" isn't empty and is written.
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!it.value().isEmpty()) bytes += it.key() + '=' + it.value() + '\n';
    return bytes;
}

} // namespace

// Each test opens a real main window, looks at it through its widgets and display settings, and
// reads back through SettingsStore what a close left on disk. Tests of stored values write the
// file first, since the window reads it while starting.
class StartupSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. Without it the
    // file written by one close would be the starting point of the next test; removing a file that
    // isn't there merely returns false.
    void init() { QFile::remove(SettingsStore::defaultFilePath()); }

    void windowAtStartUp();
    void firstRunDefaults();
    void closeWritesAllValues();
    void storedKeyRoundTrip();
    void readingStopsAtFirstBadValue_data();
    void readingStopsAtFirstBadValue();
    void fontStyleNibbles_data();
    void fontStyleNibbles();
    void exponentSymbolOutOfRange();
    void numeralStyleOutOfRange_data();
    void numeralStyleOutOfRange();
    void otherVersionDeletesKey_data();
    void otherVersionDeletesKey();
    void corruptFileGivesDefaults();
    void numberFormatIsNotKept();

private:
    ConfigFolder config;
};

void StartupSettingsTest::windowAtStartUp() {
    const auto form = openMainWindow();
    QCOMPARE(form->windowTitle(), QStringLiteral("Calcorella 2 - Math Expressions Calculator"));
    // The status panels aren't counted in the central widget's height, so theirs is added: with
    // panels 30 high, the central widget itself must be 624 by 472.
    QCOMPARE(form->centralWidget()->size() + QSize(0, form->statusPanels()->height()),
             QSize(624, 502));
    QCOMPARE(form->statusPanels()->height(), 30);
    QCOMPARE(form->console()->objectName(), QStringLiteral("Memo1"));
    QCOMPARE(form->console()->frameShape(), QFrame::NoFrame);
    QCOMPARE(form->console()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(form->console()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form->console()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(QApplication::focusWidget(), form->console());
    // The first five panels share one width, so checking the first against the sample text below
    // covers the other four. The sixth is measured on its own.
    const int panelWidth = form->statusPanels()->panel(0)->width();
    for (int i = 1; i < 5; ++i)
        QCOMPARE(form->statusPanels()->panel(std::size_t(i))->width(), panelWidth);
    // The minimum is measured in the panel's own font and not given in pixels, so the check holds
    // whatever font the machine supplies.
    const QFontMetrics metrics(form->statusPanels()->panel(0)->font());
    QVERIFY(panelWidth >= metrics.horizontalAdvance(QStringLiteral(" W 00000 ")));
    QVERIFY(
        form->statusPanels()->panel(5)->width() >=
        QFontMetrics(form->statusPanels()->panel(5)->font()).horizontalAdvance(panel(*form, 5)));
    // The dialog exists from the start but stays hidden; numberFormatIsNotKept relies on this to
    // reach its controls.
    QVERIFY(form->formatDialog() != nullptr);
    QVERIFY(!form->formatDialog()->isVisible());
}

void StartupSettingsTest::firstRunDefaults() {
    const auto form = openMainWindow();
    QCOMPARE(background(*form), DefaultBackground);
    QCOMPARE(textColor(*form), DefaultText);
    // QFont::family gives the family that was asked for, even where another font is substituted,
    // so this holds on machines without Consolas. The widths compared below tell what the font in
    // use is like.
    QCOMPARE(form->console()->font().family(), QStringLiteral("Consolas"));
    QCOMPARE(form->console()->font().pointSize(), 20);
    // Without Consolas the console still gets a font whose columns line up.
    const QFontMetrics metrics(form->console()->font());
    // Four narrow and four wide letters take the same width only in a fixed-width font.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
             metrics.horizontalAdvance(QStringLiteral("WWWW")));
    QCOMPARE(styleMask(form->console()->font()), 0);
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), 1);
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), 0);
    QVERIFY(menuItem(*form, "b10ESymbol2")->isChecked());
    QVERIFY(!menuItem(*form, "b10ESymbol1")->isChecked());
    QVERIFY(menuItem(*form, "N4561")->isChecked());
    // Opening a window must not create the file; it first appears at close.
    QVERIFY(!QFile::exists(SettingsStore::defaultFilePath()));
}

void StartupSettingsTest::closeWritesAllValues() {
    // The temporary window lives until the end of this statement, so the close has finished and
    // the window is gone before the store is opened.
    openMainWindow()->close();
    const auto key = SettingsStore().openKey();
    QVERIFY(key.has_value());
    QCOMPARE(key->values().size(), std::size_t(8));
    QCOMPARE(key->readString(u"Version"), QStringLiteral("2"));
    QCOMPARE(key->readInteger(u"E"), 1);
    QCOMPARE(key->readInteger(u"Numeral"), 0);
    // The default background of red 0x40, green 0x50 and blue 0x30, with blue in the highest byte.
    // The text colour has three equal parts, so only this value shows the byte order.
    QCOMPARE(key->readInteger(u"Color"), 0x305040);
    QCOMPARE(key->readString(u"FontName"), QStringLiteral("Consolas"));
    QCOMPARE(key->readInteger(u"FontSize"), 20);
    QCOMPARE(key->readInteger(u"FontColor"), 0xF0F0F0);
    QCOMPARE(key->readInteger(u"FontStyle"), 0);
    // This order can be checked here because init removed the file. Where an older file exists, a
    // value stays on the line of the old one of its name, and the order may differ.
    const QStringList order{"Version",  "E",        "Numeral",   "Color",
                            "FontName", "FontSize", "FontColor", "FontStyle"};
    for (std::size_t i = 0; i < key->values().size(); ++i)
        QCOMPARE(key->values()[i].name, order[int(i)]);
}

void StartupSettingsTest::storedKeyRoundTrip() {
    {
        // The first window lives in a block of its own, so it is destroyed before the second one
        // opens and nothing but the file links the two. Every setting changed here differs from
        // its default, so a default can't pass for a restored value.
        const auto form = openMainWindow();
        menuItem(*form, "b10ESymbol1")->trigger();
        menuItem(*form, "N3")->trigger();
        // palette() gives a read-only view, so a copy is changed and then set as a whole, keeping
        // the other colour roles.
        QPalette palette = form->console()->palette();
        palette.setColor(QPalette::Base, QColor(10, 20, 30));
        palette.setColor(QPalette::Text, QColor(200, 100, 50));
        form->console()->setPalette(palette);
        QFont font(QStringLiteral("DejaVu Serif"), 15);
        font.setBold(true);
        font.setStrikeOut(true);
        form->console()->setFont(font);
        form->close();
    }
    const auto form = openMainWindow();
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), 0);
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), 2);
    QVERIFY(menuItem(*form, "b10ESymbol1")->isChecked());
    QVERIFY(menuItem(*form, "N3")->isChecked());
    QVERIFY(!menuItem(*form, "N4561")->isChecked());
    QCOMPARE(background(*form), QColor(10, 20, 30));
    QCOMPARE(textColor(*form), QColor(200, 100, 50));
    QCOMPARE(form->console()->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(form->console()->font().pointSize(), 15);
    QCOMPARE(styleMask(form->console()->font()), 1 | 8);
}

// valuesRead counts the values accepted before the bad one, in the reading order E, Numeral,
// Color, FontName, FontSize, FontColor, FontStyle. A bad Color thus gives 2, and 7 means that
// nothing stopped the reading. Version is not counted.
void StartupSettingsTest::readingStopsAtFirstBadValue_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value"); // empty: the value is missing
    QTest::addColumn<int>("valuesRead");
    // The single digit also shows that an integer needn't be written with all eight.
    QTest::newRow("all values") << QByteArray("E") << QByteArray("dword:0") << 7;
    QTest::newRow("E missing") << QByteArray("E") << QByteArray() << 0;
    QTest::newRow("Numeral as string") << QByteArray("Numeral") << QByteArray("string:1") << 1;
    QTest::newRow("Color missing") << QByteArray("Color") << QByteArray() << 2;
    QTest::newRow("FontName as integer") << QByteArray("FontName") << QByteArray("dword:1") << 3;
    QTest::newRow("FontSize as string") << QByteArray("FontSize") << QByteArray("string:12") << 4;
    QTest::newRow("FontColor missing") << QByteArray("FontColor") << QByteArray() << 5;
    QTest::newRow("FontStyle of another type")
        << QByteArray("FontStyle") << QByteArray("hex:0F") << 6;
    QTest::newRow("E not hexadecimal") << QByteArray("E") << QByteArray("dword:0G") << 0;
    QTest::newRow("Numeral empty") << QByteArray("Numeral") << QByteArray("dword:") << 1;
    QTest::newRow("Color with a sign") << QByteArray("Color") << QByteArray("dword:-1") << 2;
    // The C++ literal holds single backslashes, so the file contains C:\Fonts\x and the reader
    // meets \F as an escape.
    QTest::newRow("FontName with an unknown escape")
        << QByteArray("FontName") << QByteArray("string:C:\\Fonts\\x") << 3;
    // A lone byte E9 at the end starts a UTF-8 sequence that is never completed.
    QTest::newRow("FontName not UTF-8")
        << QByteArray("FontName") << QByteArray("string:Caf\xE9") << 3;
    // Nine hexadecimal digits: 0x123456789 doesn't fit in 32 bits.
    QTest::newRow("FontSize too long")
        << QByteArray("FontSize") << QByteArray("dword:123456789") << 4;
    QTest::newRow("FontColor without a type")
        << QByteArray("FontColor") << QByteArray("00445566") << 5;
    QTest::newRow("FontStyle of a bad type name")
        << QByteArray("FontStyle") << QByteArray("d word:F0") << 6;
}

// Values are read in a fixed order; the first missing, mistyped or malformed one ends the
// reading, and those before it stay applied.
void StartupSettingsTest::readingStopsAtFirstBadValue() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(int, valuesRead);
    // When a row's own name is FontStyle, the list has that key twice and the later pair wins, so
    // the row's bad value is the one written. The style is F0, italic, only in the row that reads
    // everything.
    storeFile(storedValues({{"FontStyle", valuesRead == 7 ? "dword:F0" : ""}, {name, value}}));
    const auto form = openMainWindow();
    const QFont font = form->console()->font();
    // Each comparison asks whether its value came before the stop. With valuesRead at 2, E and
    // Numeral come from the file as 0 and 1, while the background, font and text colour must still
    // be the defaults.
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), valuesRead > 0 ? 0 : 1);
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), valuesRead > 1 ? 1 : 0);
    // The stored 0x00112233 has red in its lowest byte, hence 0x33, 0x22, 0x11.
    QCOMPARE(background(*form), valuesRead > 2 ? QColor(0x33, 0x22, 0x11) : DefaultBackground);
    QCOMPARE(font.family(),
             valuesRead > 3 ? QStringLiteral("Courier") : QStringLiteral("Consolas"));
    QCOMPARE(font.pointSize(), valuesRead > 4 ? 12 : 20);
    QCOMPARE(textColor(*form), valuesRead > 5 ? QColor(0x66, 0x55, 0x44) : DefaultText);
    QCOMPARE(font.italic(), valuesRead > 6);
}

// A style is on when its whole hexadecimal digit is F: the lowest digit is bold, the next italic,
// and the two after that underline and strike-out. So 70 gives no italic, although three of the
// four bits are set, and digits above the lowest four have no effect.
void StartupSettingsTest::fontStyleNibbles_data() {
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<int>("mask");
    QTest::newRow("bold") << QByteArray("0000000F") << 1;
    QTest::newRow("italic only") << QByteArray("000000F0") << 2;
    QTest::newRow("half a nibble") << QByteArray("00000070") << 0;
    QTest::newRow("underline and strike-out") << QByteArray("0000FF00") << (4 | 8);
    QTest::newRow("all") << QByteArray("0000FFFF") << 15;
    QTest::newRow("higher bits only") << QByteArray("FFFF0000") << 0;
}

void StartupSettingsTest::fontStyleNibbles() {
    QFETCH(QByteArray, style);
    QFETCH(int, mask);
    storeFile(storedValues({{"FontStyle", "dword:" + style}}));
    QCOMPARE(styleMask(openMainWindow()->console()->font()), mask);
}

void StartupSettingsTest::exponentSymbolOutOfRange() {
    // 5 is no valid choice, and it is read as 0, not as the first-run default of 1, so the two can
    // be told apart.
    storeFile(storedValues({{"E", "dword:00000005"}, {"Numeral", "dword:0"}}));
    const auto form = openMainWindow();
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), 0);
    QVERIFY(menuItem(*form, "b10ESymbol1")->isChecked());
    QVERIFY(!menuItem(*form, "b10ESymbol2")->isChecked());
    // The result is large enough to be written with an exponent, which brings the sign into the
    // console text.
    enter(*form, QStringLiteral("10^20"));
    QVERIFY(consoleText(*form).contains(QStringLiteral("\n= 1#20\n")));
}

void StartupSettingsTest::numeralStyleOutOfRange_data() {
    QTest::addColumn<QByteArray>("numeral");
    QTest::newRow("3") << QByteArray("dword:00000003");
    // All 32 bits set is -1 as a signed integer, so this row tests below the range as the other
    // tests above it.
    QTest::newRow("-1") << QByteArray("dword:ffffffff");
}

// Read as Latin digits, as the exponent sign is read as '#': one Numerals item is checked, and a
// close stores what the window shows.
void StartupSettingsTest::numeralStyleOutOfRange() {
    QFETCH(QByteArray, numeral);
    storeFile(storedValues({{"E", "dword:00000001"}, {"Numeral", numeral}}));
    const auto form = openMainWindow();
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), 0);
    QVERIFY(menuItem(*form, "N4561")->isChecked());
    QVERIFY(!menuItem(*form, "N2")->isChecked() && !menuItem(*form, "N3")->isChecked());
    enter(*form, QStringLiteral("12+3"));
    QVERIFY(consoleText(*form).contains(QStringLiteral("\n= 15\n")));
    form->close();
    // The file held 3 or -1 before; the close replaces it with the 0 in use.
    QCOMPARE(SettingsStore().openKey()->readInteger(u"Numeral"), 0);
}

void StartupSettingsTest::otherVersionDeletesKey_data() {
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("1") << QByteArray("string:1");
    QTest::newRow("missing") << QByteArray();
    // The number is right but the type isn't: only a string counts as the version.
    QTest::newRow("integer 2") << QByteArray("dword:2");
}

void StartupSettingsTest::otherVersionDeletesKey() {
    QFETCH(QByteArray, version);
    // The rest of the key is complete, with E at 0 and a colour of its own. Seeing 1 and the
    // default background therefore proves that none of it was applied.
    storeFile(storedValues({{"Version", version}}));
    const auto form = openMainWindow();
    // This has to come before the close, which writes a new file at the same path.
    QVERIFY(!QFile::exists(SettingsStore::defaultFilePath()));
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), 1);
    QCOMPARE(background(*form), DefaultBackground);
    form->close();
    QCOMPARE(SettingsStore().openKey()->readString(u"Version"), QStringLiteral("2"));
}

void StartupSettingsTest::corruptFileGivesDefaults() {
    // The E line is well formed and says 0, yet the window must show the default 1: a good line in
    // such a file isn't picked out. The close then stores that 1.
    storeFile("E=dword:0\nthis is not a value\n");
    const auto form = openMainWindow();
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), 1);
    QCOMPARE(background(*form), DefaultBackground);
    form->close();
    QCOMPARE(SettingsStore().openKey()->readInteger(u"E"), 1);
}

void StartupSettingsTest::numberFormatIsNotKept() {
    {
        const auto form = openMainWindow();
        // The hidden dialog is worked through its child controls without being shown; the click on
        // OK is what carries the choices into the window's display settings.
        const QWidget& dialog = *form->formatDialog();
        formatdialog::formatList(dialog)->setCurrentIndex(2);
        formatdialog::precisionList(dialog)->setCurrentIndex(4);
        formatdialog::digitsList(dialog)->setCurrentIndex(2);
        formatdialog::okButton(dialog)->click();
        QVERIFY(form->display().FloatFormat == calcorella::FloatFormatKind::Fixed);
        QCOMPARE(form->display().FloatPrecision, 4);
        form->close();
    }
    // A new window has the general format with 15 and 22 again, although the first one was closed
    // normally and so wrote its settings.
    const auto form = openMainWindow();
    QVERIFY(form->display().FloatFormat == calcorella::FloatFormatKind::General);
    QCOMPARE(form->display().FloatPrecision, 15);
    QCOMPARE(form->display().FloatDigits, 22);
}

// Supplies main with an application object and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(StartupSettingsTest)
#include "StartupSettingsTest.moc"
