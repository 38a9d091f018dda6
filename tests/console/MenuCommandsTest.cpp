// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the popup menu: their items, the Insert symbols, the editing commands and
// their enabling, the shortcuts, Clear Screen, the check marks and the Help and Options commands.

#include "WindowTestSupport.h"
#include "console/ConsoleSelection.h"
#include "dialogs/AboutBox.h"
#include "dialogs/ConsoleLookDialogs.h"
#include "dialogs/NumberFormatDialog.h"
#include "dialogs/ShellOpen.h"
#include "settings/PlatformSettingsStore.h"
#include "settings/SettingsStore.h"
#include "tests/dialogs/FormatDialogControls.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

using calcorella::AboutBox;
using calcorella::MainWindow;
using calcorella::NumberFormatDialog;

using namespace windowtest;

namespace {

// Drives a real main window through its menu items, shortcuts, keys and clicks, and compares what
// each command leaves behind: text, caret, selection, clipboard, check marks, dialogs and saved
// settings. Commands are mostly triggered through their QAction, fetched by name with item or by
// place in a menu. init gives each test and each data row a fresh window, an empty clipboard and a
// URL opener that only records; cleanup destroys the window before it takes the test's opener and
// pickers away. Tests that open a modal dialog queue a timer first, because the trigger returns
// only once the dialog is closed.
QAction* item(MainWindow& form, const char* name) {
    return menuItem(form, name);
}

// Lists a menu in order with a dash for each separator. actions() holds hidden items too, which is
// why the File row expects Save as... although the user never sees it.
QStringList captions(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Positions count from the start of the whole console text, so callers add inputStart() to select
// within the input: inputStart() + 1 and length 3 select abc in 1abc.
void select(MainWindow& form, int start, int length) {
    calcorella::setSelectionStart(*form.console(), start);
    calcorella::setSelectionLength(*form.console(), length);
}

// A right click's context menu event on the console.
void openPopupMenu(MainWindow& form) {
    const QPoint point(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, form.console()->mapToGlobal(point));
    // Sent to the viewport, where a scroll area such as the console gets its mouse and context
    // menu events.
    QApplication::sendEvent(form.console()->viewport(), &event);
    // Closed at once so that the menu does not stay over the window; opening it has already
    // updated its items, and they can be read afterwards.
    windowMenu(form, "PopupMenu1")->close();
}

// QTextCursor gives line breaks as U+2029 rather than a line feed, so comparisons with this text
// suit selections within one line.
QString selectedText(const MainWindow& form) {
    return form.console()->textCursor().selectedText();
}

} // namespace

class MenuCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuItems_data();
    void menuItems();
    void saveAsIsHiddenAndDisabled();
    void shortcutsShownOnMainEditItems();
    void insertItems_data();
    void insertItems();
    void insertBeforeRightToLeftSelection();
    void insertRefusedWhileReadOnly_data();
    void insertRefusedWhileReadOnly();
    void editEnabling_data();
    void editEnabling();
    void disabledShortcutSwallowsItsKey();
    void shortcutsRunTheirItems();
    void selectAll_data();
    void selectAll();
    void undoHasOneLevel();
    void undoNeverUndoesProgramWrites_data();
    void undoNeverUndoesProgramWrites();
    void cutCopyPasteDelete();
    void historyCanBeCopiedNotChanged();
    void pastedLineBreaksBecomeBlanks_data();
    void pastedLineBreaksBecomeBlanks();
    void clearScreenKeepsEngineState();
    void numeralsCheckMarks_data();
    void numeralsCheckMarks();
    void expSymbolCheckMarks();
    void backAndFontColor();
    void fontApplyThenCancelKeepsAppliedFont();
    void formatOpensWithCurrentSettings();
    void syntaxOpensHelpFile();
    void syntaxReportsMissingHelpFile();
    void infoKeepsOneAboutBox();
    void wwwOpensWebAddress();
    void exitClosesAndSaves();

private:
    ConfigFolder config;
    std::unique_ptr<MainWindow> form;
    // Every address handed to the URL opener since init, in order; nothing reaches a browser.
    QList<QUrl> opened;
};

void MenuCommandsTest::init() {
    opened.clear();
    calcorella::setUrlOpener([this](const QUrl& url) { opened << url; });
    // editEnabling needs this: its rows without clipboard text expect Paste to be disabled.
    QGuiApplication::clipboard()->clear();
    form = openMainWindow();
}

void MenuCommandsTest::cleanup() {
    // The window goes first, so that nothing can still call the opener or the pickers while they
    // are replaced.
    form.reset();
    calcorella::setUrlOpener({});
    // The pickers set by the colour and font tests capture local variables by reference, and those
    // are gone once the test has returned, so they must not stay installed.
    calcorella::setColorPicker({});
    calcorella::setFontPicker({});
}

void MenuCommandsTest::menuItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    // Both Insert submenus must show these seven captions. The ampersands are mnemonic marks,
    // which QAction::text() keeps.
    const QStringList insert{"°   Degree", "ᴱ   E ( ×10^ )", "π   Pi",       "√   Sqr Root",
                             "& ²   Sqr ", "& ³   Cube ",    "&⁻¹   Invert "};
    QTest::newRow("File") << "File1" << QStringList{"Save as...", "Clear Screen", "-", "Exit"};
    QTest::newRow("Edit") << "Edit1" << QStringList{"Undo",   "-",      "Cut", "Copy",      "Paste",
                                                    "Delete", "Insert", "-",   "Select All"};
    QTest::newRow("Options") << "Options1"
                             << QStringList{"Back Color", "Font Color", "Font Type",        "-",
                                            "Format",     "Numerals",   "E Symbol ( ×10^ )"};
    QTest::newRow("Help") << "Help1" << QStringList{"Syntax", "-", "Info", "WWW"};
    QTest::newRow("Numerals") << "Numerals1" << QStringList{"456", "۴۵۶", "٤٥٦"};
    QTest::newRow("E Symbol") << "b10E1" << QStringList{"#", "ᴱ"};
    QTest::newRow("Insert of Edit") << "Insert2" << insert;
    QTest::newRow("popup") << "PopupMenu1"
                           << QStringList{"Undo",   "-",      "Cut", "Copy",      "Paste",
                                          "Delete", "Insert", "-",   "Select All"};
    QTest::newRow("Insert of popup") << "Insert1" << insert;
}

void MenuCommandsTest::menuItems() {
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    // Looked up here by object name, so that a missing menu fails the row before captions would
    // use a null pointer.
    const auto* found = form->findChild<QMenu*>(menu);
    QVERIFY(found);
    QCOMPARE(captions(found), items);
}

void MenuCommandsTest::saveAsIsHiddenAndDisabled() {
    QVERIFY(!item(*form, "Saveas1")->isVisible());
    QVERIFY(!item(*form, "Saveas1")->isEnabled());
    const QStringList bar{"File", "Edit", "Options", "Help"};
    QStringList titles;
    // The bar's own actions carry the menu titles, so this checks both which menus there are and
    // their order.
    for (const QAction* action : form->menuBar()->actions()) titles << action->text();
    QCOMPARE(titles, bar);
}

void MenuCommandsTest::shortcutsShownOnMainEditItems() {
    const std::pair<const char*, const char*> shortcuts[] = {
        {"Undo2", "Ctrl+Z"},  {"Cut2", "Ctrl+X"},       {"Copy2", "Ctrl+C"},
        {"Paste2", "Ctrl+V"}, {"SelectAll2", "Ctrl+A"}, {"Delete2", ""}};
    for (const auto& [name, keys] : shortcuts)
        QCOMPARE(item(*form, name)->shortcut(), QKeySequence(QString::fromLatin1(keys)));
    // The popup menu holds the same items and shows none of their shortcuts.
    for (const QAction* popupItem : windowMenu(*form, "PopupMenu1")->actions())
        QVERIFY(popupItem->shortcut().isEmpty() || !popupItem->isShortcutVisibleInContextMenu());
}

// Each item of the Edit menu's Insert and of the popup menu's Insert, by its place there.
void MenuCommandsTest::insertItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("symbol");
    // In the order of the Insert captions, since a row pairs a symbol with its index. The last one
    // is two characters long.
    const char* const symbols[] = {"°", "ᴱ", "π", "√", "²", "³", "⁻¹"};
    // Two menus with seven symbols each give fourteen rows, which insertRefusedWhileReadOnly uses
    // again.
    for (const char* menu : {"Insert2", "Insert1"}) {
        for (int i = 0; i < 7; ++i) {
            QTest::addRow("%s %d", menu, i) << menu << i << QString::fromUtf8(symbols[i]);
        }
    }
}

// The index counts from 0 and would count separators too, but the Insert menus have none. An index
// past the end is an error in QList::at.
QAction* insertItem(MainWindow& form, const QString& menu, int index) {
    return windowMenu(form, qPrintable(menu))->actions().at(index);
}

// With abc selected the symbol goes before it; the caret ends right after the symbol and
// nothing is selected or replaced. Undo then finds nothing to undo.
void MenuCommandsTest::insertItems() {
    QFETCH(QString, menu);
    QFETCH(int, index);
    QFETCH(QString, symbol);
    type(*form, QStringLiteral("1abc"));
    // Leaves the 1 out of the selection, so that putting the symbol at the start of the input
    // would be noticed.
    select(*form, form->controller().inputStart() + 1, 3);
    insertItem(*form, menu, index)->trigger();
    QCOMPARE(form->controller().inputText(), u'1' + symbol + QStringLiteral("abc"));
    // size() counts UTF-16 units: with ⁻¹ the caret must be 3 past the start of the input, with π
    // only 2.
    QCOMPARE(caretPosition(*form), form->controller().inputStart() + 1 + symbol.size());
    QVERIFY(!form->console()->textCursor().hasSelection());
    item(*form, "Undo2")->trigger();
    QCOMPARE(form->controller().inputText(), u'1' + symbol + QStringLiteral("abc"));
}

void MenuCommandsTest::insertBeforeRightToLeftSelection() {
    type(*form, QStringLiteral("abc"));
    // Selecting leftwards leaves the caret at the left end instead of the right one. The result
    // must not depend on that: the symbol still goes before abc and the caret right after it.
    selectLeft(*form, 3);
    item(*form, "Pi1")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("πabc"));
    QCOMPARE(caretPosition(*form), form->controller().inputStart() + 1);
}

void MenuCommandsTest::insertRefusedWhileReadOnly_data() {
    // The same menus and places serve here; the symbol column is not fetched, because no text may
    // appear.
    insertItems_data();
}

void MenuCommandsTest::insertRefusedWhileReadOnly() {
    QFETCH(QString, menu);
    QFETCH(int, index);
    enter(*form, QStringLiteral("1+2"));
    // The console starts with a line feed and "? ", so the 1 is at position 3 and position 4 lies
    // between 1 and +. A click there puts the caret in the history, which makes the console
    // read-only.
    clickAt(*form, 4);
    QVERIFY(form->console()->isReadOnly());
    const QString before = consoleText(*form);
    insertItem(*form, menu, index)->trigger();
    QCOMPARE(consoleText(*form), before);
    QCOMPARE(caretPosition(*form), 4);
}

void MenuCommandsTest::editEnabling_data() {
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("nothing") << false << QString() << false;
    QTest::newRow("selection") << true << QString() << false;
    QTest::newRow("clipboard text") << false << QStringLiteral("7") << false;
    QTest::newRow("both") << true << QStringLiteral("7") << false;
    // Even here Cut, Delete and Paste are expected to be enabled: enabling follows the selection
    // and the clipboard alone, and refusing the change is left to the commands, as
    // historyCanBeCopiedNotChanged checks.
    QTest::newRow("read-only history selection") << true << QStringLiteral("7") << true;
}

// Each menu updates its own items when it opens; Undo, Insert and Select All stay enabled.
void MenuCommandsTest::editEnabling() {
    QFETCH(bool, selection);
    QFETCH(QString, clipboard);
    QFETCH(bool, readOnly);
    enter(*form, QStringLiteral("1+2"));
    type(*form, QStringLiteral("45"));
    if (!clipboard.isEmpty()) QGuiApplication::clipboard()->setText(clipboard);
    // The click comes before the selection, because clicking afterwards would drop it.
    if (readOnly) clickAt(*form, 4);
    // Selects "+2" in the history or "45" in the input.
    if (selection) select(*form, readOnly ? 4 : form->controller().inputStart(), 2);
    // Emitting the signal runs the menu's update without showing the menu. The popup menu is
    // really opened, by the event of a right click.
    Q_EMIT windowMenu(*form, "Edit1")->aboutToShow();
    openPopupMenu(*form);
    for (const char* menu : {"Edit1", "PopupMenu1"}) {
        const QList<QAction*> items = windowMenu(*form, menu)->actions();
        // Places count separators, which stand at 1 and 7 in both menus.
        QCOMPARE(items.at(2)->isEnabled(), selection);            // Cut
        QCOMPARE(items.at(3)->isEnabled(), selection);            // Copy
        QCOMPARE(items.at(5)->isEnabled(), selection);            // Delete
        QCOMPARE(items.at(4)->isEnabled(), !clipboard.isEmpty()); // Paste
        for (int always : {0, 6, 8})
            QVERIFY(items.at(always)->isEnabled()); // Undo, Insert, Select All
    }
}

// Ctrl+X with nothing selected: the menu disables Cut and takes the key, which never reaches
// the console (there it would type nothing but refresh the panels).
void MenuCommandsTest::disabledShortcutSwallowsItsKey() {
    type(*form, QStringLiteral("12"));
    // Emptied by hand so that a refresh of the panels, the one trace the key would leave in the
    // console, can be seen.
    form->statusPanels()->panel(0)->clear();
    // Press and release are sent apart, so that the checks between them see the effect of the
    // press alone.
    QTest::keyPress(form->console(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!menuItem(*form, "Cut2")->isEnabled());
    QVERIFY(form->statusPanels()->panel(0)->text().isEmpty());
    QCOMPARE(form->controller().inputText(), QStringLiteral("12"));
    QTest::keyRelease(form->console(), Qt::Key_X, Qt::ControlModifier);
}

void MenuCommandsTest::shortcutsRunTheirItems() {
    enter(*form, QStringLiteral("1+2"));
    type(*form, QStringLiteral("345"));
    key(*form, Qt::Key_A, Qt::ControlModifier);
    // The answer of 1+2 stands above, so this also shows that Ctrl+A takes the input only and not
    // the history.
    QCOMPARE(selectedText(*form), QStringLiteral("345"));
    key(*form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("345"));
    key(*form, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(form->controller().inputText().isEmpty());
    // Pasting twice shows that the caret ends after the pasted text and gives Undo two edits to
    // tell apart: it must take back the second 345 only.
    key(*form, Qt::Key_V, Qt::ControlModifier);
    key(*form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form->controller().inputText(), QStringLiteral("345345"));
    key(*form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->controller().inputText(), QStringLiteral("345"));
}

void MenuCommandsTest::selectAll_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("empty input") << QString();
    QTest::newRow("1+2") << QStringLiteral("1+2");
}

void MenuCommandsTest::selectAll() {
    QFETCH(QString, input);
    enter(*form, QStringLiteral("7"));
    type(*form, input);
    // Moves the caret away from the end, so that finding it there afterwards is the work of Select
    // All. With empty input there is nowhere to go.
    key(*form, Qt::Key_Left);
    for (const char* menu : {"Edit1", "PopupMenu1"}) {
        // Place 8 is Select All in both menus. The second round starts with the text already
        // selected and must give the same result.
        windowMenu(*form, menu)->actions().at(8)->trigger();
        QCOMPARE(selectedText(*form), input);
        QCOMPARE(form->console()->textCursor().selectionStart(), form->controller().inputStart());
        // The caret is at the end of the console text, so the selection runs forwards, from just
        // after the prompt to the last character.
        QCOMPARE(caretPosition(*form), consoleText(*form).size());
    }
}

// One level: a second Undo redoes; a third undoes again. Only the last edit is ever undone; a
// run of typing is one edit.
void MenuCommandsTest::undoHasOneLevel() {
    type(*form, QStringLiteral("98"));
    // Both digits go at once, since they were typed in one run.
    item(*form, "Undo2")->trigger();
    QVERIFY(form->controller().inputText().isEmpty());
    item(*form, "Undo2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("98"));
    key(*form, Qt::Key_Backspace);
    key(*form, Qt::Key_Backspace);
    type(*form, QStringLiteral("12"));
    // Moving the caret ends the run of typing, so the 3 becomes an edit of its own: Undo turns 132
    // into 12 and not into an empty input.
    key(*form, Qt::Key_Left);
    type(*form, QStringLiteral("3"));
    QCOMPARE(form->controller().inputText(), QStringLiteral("132"));
    item(*form, "Undo2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("12"));
    item(*form, "Undo2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("132"));
    item(*form, "Undo2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("12"));
    // A new edit takes the place of the remembered one, so the next Undo removes the 4 and has no
    // way back to 132.
    type(*form, QStringLiteral("4"));
    item(*form, "Undo2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("12"));
}

void MenuCommandsTest::undoNeverUndoesProgramWrites_data() {
    QTest::addColumn<QString>("write");
    QTest::newRow("answer and prompt") << QStringLiteral("enter");
    QTest::newRow("recall") << QStringLiteral("recall");
    QTest::newRow("Ctrl symbol") << QStringLiteral("ctrl");
    QTest::newRow("Clear Screen") << QStringLiteral("clear");
}

void MenuCommandsTest::undoNeverUndoesProgramWrites() {
    QFETCH(QString, write);
    // An edit by the user that Undo could take back, if the program's write after it did not put
    // an end to that.
    type(*form, QStringLiteral("5"));
    if (write == u"enter" || write == u"recall") key(*form, Qt::Key_Return);
    // Recall needs an earlier input to bring back, which is why its row presses Return first.
    if (write == u"recall") key(*form, Qt::Key_Down);
    if (write == u"ctrl") key(*form, Qt::Key_2, Qt::ControlModifier);
    if (write == u"clear") item(*form, "ClearScreen1")->trigger();
    const QString before = consoleText(*form);
    item(*form, "Undo2")->trigger();
    QCOMPARE(consoleText(*form), before);
}

void MenuCommandsTest::cutCopyPasteDelete() {
    type(*form, QStringLiteral("12345"));
    // Selects 23 of 12345.
    select(*form, form->controller().inputStart() + 1, 2);
    item(*form, "Cut2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("145"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("23"));
    // Cut leaves the caret where 23 was, so pasting restores 12345.
    item(*form, "Paste2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("12345"));
    select(*form, form->controller().inputStart(), 1);
    item(*form, "Copy2")->trigger();
    // Works on the 1 that Copy left selected. The clipboard still holds that 1 afterwards.
    item(*form, "Delete2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("2345"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
    item(*form, "Undo2")->trigger();
    QCOMPARE(form->controller().inputText(), QStringLiteral("12345"));
}

// The read-only history can be selected and copied; Cut, Delete, Paste and Undo change nothing.
void MenuCommandsTest::historyCanBeCopiedNotChanged() {
    enter(*form, QStringLiteral("1+2"));
    type(*form, QStringLiteral("9"));
    clickAt(*form, 3);
    // Positions 3 to 6 are the 1+2 of the first input line, after the leading line feed and the
    // prompt.
    select(*form, 3, 3);
    QVERIFY(form->console()->isReadOnly());
    const QString before = consoleText(*form);
    item(*form, "Copy2")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1+2"));
    // Each command has something it could do: the selection for Cut and Delete, the copied 1+2 for
    // Paste, and the typed 9 for Undo. The text must stay the same after each of them, so one
    // comparison inside the loop is enough.
    for (const char* name : {"Cut2", "Delete2", "Paste2", "Undo2"}) {
        item(*form, name)->trigger();
        QCOMPARE(consoleText(*form), before);
    }
}

void MenuCommandsTest::pastedLineBreaksBecomeBlanks_data() {
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("a b");
    QTest::newRow("trailing line feed") << QStringLiteral("1+2\n") << QStringLiteral("1+2 ");
    // A carriage return and line feed together are one line break and give one blank, not two.
    QTest::newRow("CR LF") << QStringLiteral("x=1\r\ny=2") << QStringLiteral("x=1 y=2");
    QTest::newRow("CR") << QStringLiteral("3\r4") << QStringLiteral("3 4");
    QTest::newRow("paragraph separator") << QStringLiteral("5\u20296") << QStringLiteral("5 6");
    QTest::newRow("line separator") << QStringLiteral("7\u20288") << QStringLiteral("7 8");
    QTest::newRow("vertical tab, form feed, next line")
        << QStringLiteral("1\v2\f3\u00854") << QStringLiteral("1 2 3 4");
    // Qt's text documents use these two characters to mark the beginning and end of a frame, so
    // they must not get into the console as they are.
    QTest::newRow("frame marks") << QStringLiteral("\uFDD0\uFDD1") << QStringLiteral("  ");
    // The three blanks at the end are the break after 3, the blank line's own blank and the last
    // break. The prompt copied along is kept as plain text.
    QTest::newRow("lines of the history")
        << QStringLiteral("? 1+2\n= 3\n \n") << QStringLiteral("? 1+2 = 3   ");
}

// A pasted text stays on the input line, through the menu and through Shift+Insert alike; the
// history keeps its lines and nothing of the text is lost.
void MenuCommandsTest::pastedLineBreaksBecomeBlanks() {
    QFETCH(QString, copied);
    QFETCH(QString, pasted);
    enter(*form, QStringLiteral("1+2"));
    // Takes off the last prompt and its blank, leaving the lines above the input, which the paste
    // must not touch.
    const QString history = consoleText(*form).chopped(2);
    QGuiApplication::clipboard()->setText(copied);
    key(*form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(consoleText(*form), history + QStringLiteral("? ") + pasted);
    QCOMPARE(form->controller().inputText(), pasted);
    // The whole paste is one edit, so a single Undo empties the input again and makes room for the
    // second way of pasting.
    item(*form, "Undo2")->trigger();
    QVERIFY(form->controller().inputText().isEmpty());
    key(*form, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(consoleText(*form), history + QStringLiteral("? ") + pasted);
}

void MenuCommandsTest::clearScreenKeepsEngineState() {
    enter(*form, QStringLiteral("x=5"));
    // An unfinished input, which Clear Screen must throw away without taking it for the last
    // input; that stays x=5.
    type(*form, QStringLiteral("12"));
    item(*form, "ClearScreen1")->trigger();
    QCOMPARE(consoleText(*form), QStringLiteral("\n? "));
    QCOMPARE(caretPosition(*form), 3);
    QVERIFY(form->controller().inputText().isEmpty());
    QCOMPARE(form->controller().lastInput(), QStringLiteral("x=5"));
    // Both the variable and the last answer are 5 if the engine kept its state, so the sum is 10.
    enter(*form, QStringLiteral("x+ans"));
    QCOMPARE(consoleText(*form), QStringLiteral("\n? x+ans\n= 10\n \n? "));
}

// The style is the number of the NumeralStyle value the item selects, and twelve is how 12 looks
// in those digits.
void MenuCommandsTest::numeralsCheckMarks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("twelve");
    QTest::newRow("456") << "N4561" << 0 << QStringLiteral("12");
    QTest::newRow("۴۵۶") << "N2" << 1 << QStringLiteral("۱۲");
    QTest::newRow("٤٥٦") << "N3" << 2 << QStringLiteral("١٢");
}

// Lines already shown keep their digits; the next result and typed digits follow the choice.
// Choosing the item twice changes nothing more.
void MenuCommandsTest::numeralsCheckMarks() {
    QFETCH(QString, name);
    QFETCH(int, style);
    QFETCH(QString, twelve);
    enter(*form, QStringLiteral("3*4"));
    const QString before = consoleText(*form);
    for (int i = 0; i < 2; ++i) item(*form, name.toLatin1().constData())->trigger();
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), style);
    // Exactly the chosen item may be checked; the other two must be cleared.
    for (const char* other : {"N4561", "N2", "N3"})
        QCOMPARE(item(*form, other)->isChecked(), name == QLatin1String(other));
    QCOMPARE(consoleText(*form), before);
    // Types the keys 1 and 2, which must arrive in the input as digits of the chosen style.
    type(*form, QStringLiteral("12"));
    QCOMPARE(form->controller().inputText(), twelve);
    key(*form, Qt::Key_Return);
    // Entering the converted digits shows that they are also read back as numbers: the answer is
    // 12 again, in the same digits.
    QVERIFY(
        consoleText(*form).endsWith(QStringLiteral("\n= ") + twelve + QStringLiteral("\n \n? ")));
}

void MenuCommandsTest::expSymbolCheckMarks() {
    enter(*form, QStringLiteral("10^20"));
    item(*form, "b10ESymbol1")->trigger();
    // Choosing an item that is already checked must not uncheck it.
    item(*form, "b10ESymbol1")->trigger();
    QVERIFY(item(*form, "b10ESymbol1")->isChecked());
    QVERIFY(!item(*form, "b10ESymbol2")->isChecked());
    enter(*form, QStringLiteral("10^20"));
    // The first answer keeps the symbol it was written with; only the answer after the choice has
    // the new one.
    QCOMPARE(consoleText(*form), QStringLiteral("\n? 10^20\n= 1ᴱ20\n \n? 10^20\n= 1#20\n \n? "));
    item(*form, "b10ESymbol2")->trigger();
    // The numbers follow the order of the submenu, # before ᴱ, so the second item gives 1.
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), 1);
    QVERIFY(!item(*form, "b10ESymbol1")->isChecked());
}

void MenuCommandsTest::backAndFontColor() {
    QList<QColor> offered;
    // What the picker returns; an empty optional stands for a cancelled dialog.
    std::optional<QColor> answer = QColor(1, 2, 3);
    // Takes the place of the colour dialog and notes the colour each command offers to start with.
    calcorella::setColorPicker([&](const QColor& initial, QWidget*) {
        offered << initial;
        return answer;
    });
    item(*form, "Color1")->trigger();
    item(*form, "Color2")->trigger();
    answer.reset();
    item(*form, "Color1")->trigger();
    const QPalette palette = form->console()->palette();
    QCOMPARE(palette.color(QPalette::Base), QColor(1, 2, 3));
    QCOMPARE(palette.color(QPalette::Text), QColor(1, 2, 3));
    // The first two are the background and text colours of a new window. The third is the
    // background just set, so each command offers the colour in use, and cancelling has left it
    // alone.
    QCOMPARE(offered, (QList<QColor>{QColor(64, 80, 48), QColor(240, 240, 240), QColor(1, 2, 3)}));
}

void MenuCommandsTest::fontApplyThenCancelKeepsAppliedFont() {
    QFont offered;
    calcorella::setFontPicker(
        [&](const QFont& initial, const calcorella::FontApply& apply, QWidget*) {
            offered = initial;
            // Applying takes effect while the picker is still open. The empty result then means
            // Cancel, which must not bring the old font back.
            apply(QFont(QStringLiteral("DejaVu Serif"), 11));
            return std::optional<QFont>();
        });
    item(*form, "Font1")->trigger();
    // family() and pointSize() give the font that was asked for, so this holds even where that
    // font is not installed.
    QCOMPARE(offered.family(), QStringLiteral("Consolas"));
    QCOMPARE(offered.pointSize(), 20);
    QCOMPARE(form->console()->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(form->console()->font().pointSize(), 11);
}

void MenuCommandsTest::formatOpensWithCurrentSettings() {
    chooseNumberFormat(*form, calcorella::FloatFormatKind::Fixed, 7, 3);
    // Positions left in the closed dialog that the next opening must not show.
    formatdialog::formatList(*form->formatDialog())->setCurrentIndex(0);
    formatdialog::precisionList(*form->formatDialog())->setCurrentIndex(0);
    QList<int> shown;
    // Triggering Format runs the dialog's own event loop and does not return until the dialog
    // closes. The timer is therefore started first and fires inside that loop, where the lists can
    // be read.
    QTimer::singleShot(0, form.get(), [&] {
        shown = {formatdialog::formatList(*form->formatDialog())->currentIndex(),
                 formatdialog::precisionList(*form->formatDialog())->currentIndex(),
                 formatdialog::digitsList(*form->formatDialog())->currentIndex()};
        QVERIFY(form->formatDialog()->isModal());
        // Closes the dialog, which lets the trigger below return.
        form->formatDialog()->reject();
    });
    item(*form, "Format1")->trigger();
    // Index 2 is the fixed format; 7 and 3 are the precision and digits chosen at the start. The
    // two lists set to 0 in the closed dialog must be back at their current values.
    QCOMPARE(shown, (QList<int>{2, 7, 3}));
    QVERIFY(!form->formatDialog()->isVisible());
}

void MenuCommandsTest::syntaxOpensHelpFile() {
    // A name of its own keeps this file apart from Calcorella.htm, which
    // syntaxReportsMissingHelpFile must not find beside the test program.
    form->setHelpFileName(QStringLiteral("MenuCommandsTest-help.htm"));
    QFile help(QCoreApplication::applicationDirPath() + u'/' + form->helpFileName());
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    item(*form, "Syntax1")->trigger();
    // Removed before the comparison, because a failed QCOMPARE returns at once and would leave the
    // file behind.
    help.remove();
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(help.fileName())});
}

void MenuCommandsTest::syntaxReportsMissingHelpFile() {
    // The test means something only without a help page beside the test program, so that is made
    // sure of first.
    QVERIFY(
        !QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/Calcorella.htm")));
    const QString before = consoleText(*form);
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Started before the trigger, since the message box holds it up until accept() closes the box.
    // The text and icon are copied out because the box may be gone afterwards.
    QTimer::singleShot(0, form.get(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    item(*form, "Syntax1")->trigger();
    QCOMPARE(text, QStringLiteral("The File \"Calcorella.htm\" is not exist."));
    QCOMPARE(icon, QMessageBox::Critical);
    // Reporting the missing file must be all that happens: no address is opened and the console
    // keeps its text.
    QVERIFY(opened.isEmpty());
    QCOMPARE(consoleText(*form), before);
}

void MenuCommandsTest::infoKeepsOneAboutBox() {
    item(*form, "About1")->trigger();
    // A QPointer turns null when its object is deleted, so it can tell later that the closed box
    // is really gone.
    const QPointer<AboutBox> first = form->aboutBox();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(first->windowFlags() & Qt::WindowStaysOnTopHint);
    item(*form, "About1")->trigger();
    // A second Info while the box is open must return to the same box and not make another.
    QCOMPARE(form->aboutBox(), first.data());
    first->close();
    // Waits while events are processed, because the box need not be deleted yet when close()
    // returns.
    QTRY_VERIFY(!first);
    QVERIFY(!form->aboutBox());
    // After the first box is gone, Info must be able to make a new one.
    item(*form, "About1")->trigger();
    QVERIFY(form->aboutBox() != nullptr);
}

void MenuCommandsTest::wwwOpensWebAddress() {
    item(*form, "Donate1")->trigger();
    // Comparing the whole list also shows that the address is opened once and nothing else with
    // it.
    QCOMPARE(opened,
             QList<QUrl>{QUrl(QStringLiteral("https://quorvanthesoft.example/calcorella"))});
}

void MenuCommandsTest::exitClosesAndSaves() {
    // With no earlier file, the value read at the end can only have been stored by this window.
    QFile::remove(calcorella::SettingsStore::defaultFilePath());
    item(*form, "N3")->trigger();
    item(*form, "Exit1")->trigger();
    // Closing only hides the window here; form still owns it until cleanup.
    QVERIFY(!form->isVisible());
    // Read through a new store, so the value comes from what was saved and not from the window. 2
    // is the style that N3 selects.
    QCOMPARE(calcorella::PlatformSettingsStore().openKey()->readInteger(u"Numeral"), 2);
}

QTEST_MAIN(MenuCommandsTest)
#include "MenuCommandsTest.moc"
