// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands, one action each, in one table; the main menu and the console's popup menu
// are lists of those actions. Each action's object name is its item's name in the menu tables
// (Undo2, Degree1, N4561 ...), by which it is traced and found.

#include "console/ConsoleEdit.h"
#include "console/MainWindow.h"
#include "engine/Characters.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <functional>
#include <initializer_list>

namespace calcorella {

namespace chars = mec::chars;

namespace {

struct Command {
    const char* name;
    const char16_t* caption;
    QKeySequence shortcut; // shown in the main menu only
    std::function<void()> run;
};

template <typename Object> Object* named(Object* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    return named(bar->addMenu(caption), name);
}

QMenu* addSubmenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* submenu = named(parent->addMenu(caption), name);
    named(submenu->menuAction(), name);
    return submenu;
}

const char* const InsertCommands[] = {"Degree1", "Base10Exponent2", "Pi1",    "SqrRoot1",
                                      "Sqr1",    "Cube2",           "Invert2"};

} // namespace

QAction* MainWindow::command(const char* name) const {
    return m_commands.value(QString::fromLatin1(name));
}

void MainWindow::createCommands() {
    ConsoleController& controller = m_controller;
    const auto insert = [&controller](QString symbol) {
        return [&controller, symbol] { controller.insertSymbol(symbol); };
    };
    const QString invert = QString(QChar(chars::SuperscriptMinus)) + chars::SuperscriptDigits[1];
    const Command commands[] = {
        {"Saveas1", u"Save as...", {}, {}},
        {"ClearScreen1", u"Clear Screen", {}, [&controller] { controller.clearScreen(); }},
        {"Exit1", u"Exit", {}, [this] { close(); }},
        {"Undo2", u"Undo", Qt::CTRL | Qt::Key_Z, [&controller] { controller.undo(); }},
        {"Cut2", u"Cut", Qt::CTRL | Qt::Key_X, [&controller] { controller.cut(); }},
        {"Copy2", u"Copy", Qt::CTRL | Qt::Key_C, [&controller] { controller.copy(); }},
        {"Paste2", u"Paste", Qt::CTRL | Qt::Key_V, [&controller] { controller.paste(); }},
        {"Delete2", u"Delete", {}, [&controller] { controller.deleteSelection(); }},
        {"SelectAll2", u"Select All", Qt::CTRL | Qt::Key_A,
         [&controller] { controller.selectAll(); }},
        {"Degree1", u"\u00B0   Degree", {}, insert(QChar(chars::Degree))},
        {"Base10Exponent2", u"\u1D31   E ( \u00D710^ )", {}, insert(QChar(chars::ExponentE))},
        {"Pi1", u"\u03C0   Pi", {}, insert(QStringLiteral("\u03C0"))},
        {"SqrRoot1", u"\u221A   Sqr Root", {}, insert(QStringLiteral("\u221A"))},
        {"Sqr1", u"& \u00B2   Sqr ", {}, insert(QChar(chars::SuperscriptDigits[2]))},
        {"Cube2", u"& \u00B3   Cube ", {}, insert(QChar(chars::SuperscriptDigits[3]))},
        {"Invert2", u"&\u207B\u00B9   Invert ", {}, insert(invert)},
        {"Color1", u"Back Color", {}, [this] { pickBackground(); }},
        {"Color2", u"Font Color", {}, [this] { pickTextColor(); }},
        {"Font1", u"Font Type", {}, [this] { pickFont(); }},
        {"Format1", u"Format", {}, [this] { openFormatDialog(); }},
        {"Syntax1", u"Syntax", {}, [this] { openHelpFile(); }},
        {"About1", u"Info", {}, [this] { showAboutBox(); }},
        {"Donate1", u"WWW", {}, [this] { openWebPage(); }},
    };
    QList<QKeySequence> shortcuts;
    for (const Command& spec : commands) {
        QAction* action = named(new QAction(QString::fromUtf16(spec.caption), this), spec.name);
        if (spec.run) connect(action, &QAction::triggered, this, spec.run);
        if (!spec.shortcut.isEmpty()) {
            attachMenuShortcut(action, spec.shortcut);
            shortcuts.append(spec.shortcut);
        }
        m_commands.insert(action->objectName(), action);
    }
    console()->setMenuShortcuts(shortcuts);
    // The program has no save command. The item stays, hidden and disabled, so that the File
    // menu's items keep the object names and places that automation scripts find them by.
    command("Saveas1")->setVisible(false);
    command("Saveas1")->setEnabled(false);
    createChoiceGroups();
}

// The shortcut is shown on the item but taken by a window-wide shortcut that runs the menu's
// enabling first, so that a disabled item still swallows its key. Context menus leave it out.
void MainWindow::attachMenuShortcut(QAction* item, const QKeySequence& keys) {
    item->setShortcut(keys);
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setShortcutVisibleInContextMenu(false);
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, item] { menuShortcut(item); });
}

// A shortcut of the "Edit" menu runs its item only when the menu's enabling allows it; the key
// is taken either way.
void MainWindow::menuShortcut(QAction* item) {
    enableEditCommands();
    if (item->isEnabled()) item->trigger();
}

// Check items of exclusive groups, each holding the value it stands for; choosing the checked
// one again changes nothing. Lines already shown keep their digits and signs.
void MainWindow::createChoiceGroups() {
    struct Choice {
        const char* name;
        const char16_t* caption;
        int value;
    };
    const auto group = [this](std::initializer_list<Choice> choices, auto choose) {
        auto* choiceGroup = new QActionGroup(this);
        for (const Choice& choice : choices) {
            QAction* action =
                named(choiceGroup->addAction(QString::fromUtf16(choice.caption)), choice.name);
            action->setCheckable(true);
            action->setData(choice.value);
            m_commands.insert(action->objectName(), action);
        }
        connect(choiceGroup, &QActionGroup::triggered, this,
                [choose](const QAction* action) { choose(action->data().toInt()); });
        return choiceGroup;
    };
    DisplaySettings& display = m_session.Settings();
    m_numerals = group({{"N4561", u"456", int(NumeralStyleKind::Latin)},
                        {"N2", u"\u06F4\u06F5\u06F6", int(NumeralStyleKind::ExtendedArabicIndic)},
                        {"N3", u"\u0664\u0665\u0666", int(NumeralStyleKind::ArabicIndic)}},
                       [&display](int value) { display.NumeralStyle = NumeralStyleKind(value); });
    m_expSymbols = group({{"b10ESymbol1", u"#", int(ExpSymbolKind::Hash)},
                          {"b10ESymbol2", u"\u1D31", int(ExpSymbolKind::E)}},
                         [&display](int value) { display.ExpSymbol = ExpSymbolKind(value); });
}

void MainWindow::checkStyleItems() {
    const DisplaySettings& display = m_session.Settings();
    for (QAction* action : m_numerals->actions())
        action->setChecked(action->data().toInt() == int(display.NumeralStyle));
    for (QAction* action : m_expSymbols->actions())
        action->setChecked(action->data().toInt() == int(display.ExpSymbol));
}

void MainWindow::createMenus() {
    QMenu* file = addMenu(menuBar(), "File1", QStringLiteral("File"));
    addItems(file, {"Saveas1", "ClearScreen1", "-N1", "Exit1"});
    QMenu* edit = addMenu(menuBar(), "Edit1", QStringLiteral("Edit"));
    addEditItems(edit, "N7", "Insert2", "N8");
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::enableEditCommands);
    QMenu* options = addMenu(menuBar(), "Options1", QStringLiteral("Options"));
    addItems(options, {"Color1", "Color2", "Font1", "-N4", "Format1"});
    addSubmenu(options, "Numerals1", QStringLiteral("Numerals"))->addActions(m_numerals->actions());
    addSubmenu(options, "b10E1", QStringLiteral("E Symbol ( \u00D710^ )"))
        ->addActions(m_expSymbols->actions());
    QMenu* help = addMenu(menuBar(), "Help1", QStringLiteral("Help"));
    addItems(help, {"Syntax1", "-N9", "About1", "Donate1"});
    m_popupMenu = named(new QMenu(this), "PopupMenu1");
    addEditItems(m_popupMenu, "N5", "Insert1", "N6");
    // A menu closed without a choice (Esc, a click elsewhere) leaves the keyboard with the menu
    // bar, which shows no highlight and swallows the next key; the console takes it back. Not
    // while the arrow keys have moved on to the next menu: screen readers would announce the
    // console with that menu open.
    for (QMenu* menu : {file, edit, options, help}) {
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (menuBar()->hasFocus() && !QApplication::activePopupWidget())
                        console()->setFocus();
                },
                Qt::QueuedConnection);
        });
    }
}

// Items by name; a name starting with '-' is a separator of that name.
void MainWindow::addItems(QMenu* menu, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (name[0] == '-')
            named(menu->addSeparator(), name + 1);
        else
            menu->addAction(command(name));
    }
}

// The editing items, alike in the main menu's "Edit" and in the popup menu but for the names of
// their separators and their "Insert" submenus.
void MainWindow::addEditItems(QMenu* menu, const char* undoSeparator, const char* insertMenu,
                              const char* selectAllSeparator) {
    addItems(menu, {"Undo2"});
    named(menu->addSeparator(), undoSeparator);
    addItems(menu, {"Cut2", "Copy2", "Paste2", "Delete2"});
    QMenu* insert = addSubmenu(menu, insertMenu, QStringLiteral("Insert"));
    for (const char* name : InsertCommands) insert->addAction(command(name));
    named(menu->addSeparator(), selectAllSeparator);
    addItems(menu, {"SelectAll2"});
}

// Each menu updates the items when it opens: Paste needs text on the clipboard, Cut, Copy and
// Delete a selection.
void MainWindow::enableEditCommands() {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    command("Paste2")->setEnabled(clipboard && clipboard->hasText());
    const bool selected = console()->textCursor().hasSelection();
    for (const char* name : {"Cut2", "Copy2", "Delete2"}) command(name)->setEnabled(selected);
}

void MainWindow::popUpMenu(const QPoint& globalPos) {
    enableEditCommands();
    m_popupMenu->popup(globalPos);
}

} // namespace calcorella
