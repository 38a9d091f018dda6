// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the console's popup menu as designed: items, captions, access keys,
// shortcuts and check marks, each item connected to its handler.

#include "console/MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QShortcut>

namespace {

constexpr EditItemNames MainEditNames{"Undo2",   "N7",      "Cut2", "Copy2",     "Paste2",
                                      "Delete2", "Insert2", "N8",   "SelectAll2"};
constexpr EditItemNames PopupEditNames{"Undo1",   "N5",      "Cut1", "Copy1",     "Paste1",
                                       "Delete1", "Insert1", "N6",   "SelectAll1"};

template <typename Widget> void name(Widget* widget, const char* objectName) {
    widget->setObjectName(QString::fromLatin1(objectName));
}

QAction* addItem(QMenu* menu, const char* objectName, const QString& caption) {
    QAction* item = menu->addAction(caption);
    name(item, objectName);
    return item;
}

QMenu* addSubmenu(QMenu* parent, const char* objectName, const QString& caption) {
    QMenu* submenu = parent->addMenu(caption);
    name(submenu, objectName);
    name(submenu->menuAction(), objectName);
    return submenu;
}

QMenu* addMenu(QMenuBar* bar, const char* objectName, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    name(menu, objectName);
    return menu;
}

void addSeparator(QMenu* menu, const char* objectName) {
    name(menu->addSeparator(), objectName);
}

// A check item of an exclusive group; choosing the checked one again changes nothing.
QAction* addChoice(QMenu* menu, QActionGroup* group, const char* objectName,
                   const QString& caption) {
    QAction* item = addItem(menu, objectName, caption);
    item->setCheckable(true);
    group->addAction(item);
    return item;
}

} // namespace

void MainWindow::createMenus() {
    createFileMenu();
    createMainEditMenu();
    createOptionsMenu();
    createHelpMenu();
    createConsolePopup();
    // A menu closed without a choice (Esc, a click elsewhere) leaves the keyboard with the menu
    // bar, which shows no highlight and swallows the next key; the console takes it back. Not
    // while the arrow keys have moved on to the next menu: screen readers would announce the
    // console with that menu open.
    const MainMenuItems& m = mainMenu;
    for (QMenu* menu : {m.File1, m.Edit1.Menu, m.Options1, m.Help1}) {
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (menuBar()->hasFocus() && !QApplication::activePopupWidget())
                        console->setFocus();
                },
                Qt::QueuedConnection);
        });
    }
}

void MainWindow::createFileMenu() {
    MainMenuItems& m = mainMenu;
    m.File1 = addMenu(menuBar(), "File1", QStringLiteral("File"));
    // The program has no save command; the item stays in the menu, hidden and disabled.
    m.Saveas1 = addItem(m.File1, "Saveas1", QStringLiteral("Save as..."));
    m.Saveas1->setVisible(false);
    m.Saveas1->setEnabled(false);
    m.ClearScreen1 = addItem(m.File1, "ClearScreen1", QStringLiteral("Clear Screen"));
    addSeparator(m.File1, "N1");
    m.Exit1 = addItem(m.File1, "Exit1", QStringLiteral("Exit"));
    connect(m.ClearScreen1, &QAction::triggered, this, &MainWindow::ClearScreen1Click);
    connect(m.Exit1, &QAction::triggered, this, &MainWindow::Exit1Click);
}

EditMenuItems MainWindow::createEditItems(QMenu* menu, const EditItemNames& names) {
    EditMenuItems items;
    items.Menu = menu;
    items.Undo = addItem(menu, names.undo, QStringLiteral("Undo"));
    addSeparator(menu, names.undoSeparator);
    items.Cut = addItem(menu, names.cut, QStringLiteral("Cut"));
    items.Copy = addItem(menu, names.copy, QStringLiteral("Copy"));
    items.Paste = addItem(menu, names.paste, QStringLiteral("Paste"));
    items.Delete = addItem(menu, names.del, QStringLiteral("Delete"));
    items.Insert = addSubmenu(menu, names.insert, QStringLiteral("Insert"));
    addSeparator(menu, names.selectAllSeparator);
    items.SelectAll = addItem(menu, names.selectAll, QStringLiteral("Select All"));
    return items;
}

void MainWindow::createMainEditMenu() {
    EditMenuItems& e = mainMenu.Edit1;
    e = createEditItems(addMenu(menuBar(), "Edit1", QStringLiteral("Edit")), MainEditNames);
    createInsertItems(e.Insert, true);
    connect(e.Menu, &QMenu::aboutToShow, this, &MainWindow::Edit1Click);
    connect(e.Undo, &QAction::triggered, this, &MainWindow::Undo2Click);
    connect(e.Cut, &QAction::triggered, this, &MainWindow::Cut2Click);
    connect(e.Copy, &QAction::triggered, this, &MainWindow::Copy2Click);
    connect(e.Paste, &QAction::triggered, this, &MainWindow::Paste2Click);
    connect(e.Delete, &QAction::triggered, this, &MainWindow::Delete2Click);
    connect(e.SelectAll, &QAction::triggered, this, &MainWindow::SelectAll2Click);
    attachMenuShortcuts();
}

// The shortcuts are shown on the items but taken by window-wide shortcuts that run the menu's
// enabling first, so that a disabled item still swallows its key.
void MainWindow::attachMenuShortcuts() {
    const EditMenuItems& e = mainMenu.Edit1;
    QList<QKeySequence> keys;
    for (const auto& entry :
         {std::pair{e.Undo, Qt::Key_Z}, std::pair{e.Cut, Qt::Key_X}, std::pair{e.Copy, Qt::Key_C},
          std::pair{e.Paste, Qt::Key_V}, std::pair{e.SelectAll, Qt::Key_A}}) {
        QAction* item = entry.first; // clang 14 cannot capture a structured binding
        const QKeySequence sequence(Qt::CTRL | entry.second);
        item->setShortcut(sequence);
        item->setShortcutContext(Qt::WidgetShortcut);
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, [this, item] { menuShortcut(item); });
        keys.append(sequence);
    }
    console->setMenuShortcuts(keys);
}

void MainWindow::createConsolePopup() {
    EditMenuItems& p = popupMenu;
    p = createEditItems(new QMenu(this), PopupEditNames);
    p.Menu->setObjectName(QStringLiteral("PopupMenu1"));
    createInsertItems(p.Insert, false);
    connect(p.Undo, &QAction::triggered, this, &MainWindow::Undo1Click);
    connect(p.Cut, &QAction::triggered, this, &MainWindow::Cut1Click);
    connect(p.Copy, &QAction::triggered, this, &MainWindow::Copy1Click);
    connect(p.Paste, &QAction::triggered, this, &MainWindow::Paste1Click);
    connect(p.Delete, &QAction::triggered, this, &MainWindow::Delete1Click);
    connect(p.SelectAll, &QAction::triggered, this, &MainWindow::SelectAll1Click);
}

void MainWindow::createInsertItems(QMenu* insert, bool mainMenu) {
    using Handler = void (MainWindow::*)();
    struct InsertItem {
        const char* mainName;
        const char* popupName;
        const char16_t* caption;
        Handler mainHandler;
        Handler popupHandler;
    };
    static const std::array<InsertItem, 7> items{{
        {"Degree1", "N12", u"\u00B0   Degree", &MainWindow::Degree1Click, &MainWindow::N12Click},
        {"Base10Exponent2", "Base10Exponent1", u"\u1D31   E ( \u00D710^ )",
         &MainWindow::Base10Exponent1Click, &MainWindow::Base10Exponent1Click},
        {"Pi1", "N11", u"\u03C0   Pi", &MainWindow::Pi1Click, &MainWindow::N11Click},
        {"SqrRoot1", "N10", u"\u221A   Sqr Root", &MainWindow::SqrRoot1Click,
         &MainWindow::N10Click},
        {"Sqr1", "N13", u"& \u00B2   Sqr ", &MainWindow::N13Click, &MainWindow::N13Click},
        {"Cube2", "Cube1", u"& \u00B3   Cube ", &MainWindow::N14Click, &MainWindow::N14Click},
        {"Invert2", "Invert1", u"&\u207B\u00B9   Invert ", &MainWindow::N15Click,
         &MainWindow::N15Click},
    }};
    for (const InsertItem& item : items) {
        QAction* action = addItem(insert, mainMenu ? item.mainName : item.popupName,
                                  QString::fromUtf16(item.caption));
        connect(action, &QAction::triggered, this, mainMenu ? item.mainHandler : item.popupHandler);
    }
}

void MainWindow::createOptionsMenu() {
    MainMenuItems& m = mainMenu;
    m.Options1 = addMenu(menuBar(), "Options1", QStringLiteral("Options"));
    m.Color1 = addItem(m.Options1, "Color1", QStringLiteral("Back Color"));
    m.Color2 = addItem(m.Options1, "Color2", QStringLiteral("Font Color"));
    m.Font1 = addItem(m.Options1, "Font1", QStringLiteral("Font Type"));
    addSeparator(m.Options1, "N4");
    m.Format1 = addItem(m.Options1, "Format1", QStringLiteral("Format"));

    m.Numerals1 = addSubmenu(m.Options1, "Numerals1", QStringLiteral("Numerals"));
    auto* numerals = new QActionGroup(m.Numerals1);
    m.N4561 = addChoice(m.Numerals1, numerals, "N4561", QStringLiteral("456"));
    m.N2 = addChoice(m.Numerals1, numerals, "N2", QStringLiteral("\u06F4\u06F5\u06F6"));
    m.N3 = addChoice(m.Numerals1, numerals, "N3", QStringLiteral("\u0664\u0665\u0666"));

    m.b10E1 = addSubmenu(m.Options1, "b10E1", QStringLiteral("E Symbol ( \u00D710^ )"));
    auto* expSymbols = new QActionGroup(m.b10E1);
    m.b10ESymbol1 = addChoice(m.b10E1, expSymbols, "b10ESymbol1", QStringLiteral("#"));
    m.b10ESymbol2 = addChoice(m.b10E1, expSymbols, "b10ESymbol2", QStringLiteral("\u1D31"));

    connect(m.Color1, &QAction::triggered, this, &MainWindow::Color1Click);
    connect(m.Color2, &QAction::triggered, this, &MainWindow::Color2Click);
    connect(m.Font1, &QAction::triggered, this, &MainWindow::Font1Click);
    connect(m.Format1, &QAction::triggered, this, &MainWindow::Format1Click);
    connect(m.N4561, &QAction::triggered, this, &MainWindow::N4561Click);
    connect(m.N2, &QAction::triggered, this, &MainWindow::N2Click);
    connect(m.N3, &QAction::triggered, this, &MainWindow::N3Click);
    connect(m.b10ESymbol1, &QAction::triggered, this, &MainWindow::b10ESymbol1Click);
    connect(m.b10ESymbol2, &QAction::triggered, this, &MainWindow::b10ESymbol2Click);
}

void MainWindow::createHelpMenu() {
    MainMenuItems& m = mainMenu;
    m.Help1 = addMenu(menuBar(), "Help1", QStringLiteral("Help"));
    m.Syntax1 = addItem(m.Help1, "Syntax1", QStringLiteral("Syntax"));
    addSeparator(m.Help1, "N9");
    m.About1 = addItem(m.Help1, "About1", QStringLiteral("Info"));
    m.Donate1 = addItem(m.Help1, "Donate1", QStringLiteral("WWW"));
    connect(m.Syntax1, &QAction::triggered, this, &MainWindow::Syntax1Click);
    connect(m.About1, &QAction::triggered, this, &MainWindow::About1Click);
    connect(m.Donate1, &QAction::triggered, this, &MainWindow::Donate1Click);
}
