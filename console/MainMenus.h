// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The items of the main menu and of the console's popup menu, under their designed names.

class QAction;
class QMenu;

// The object names of the editing items, which differ between the two menus.
struct EditItemNames {
    const char* undo;
    const char* undoSeparator;
    const char* cut;
    const char* copy;
    const char* paste;
    const char* del;
    const char* insert;
    const char* selectAllSeparator;
    const char* selectAll;
};

// The editing items, alike in the main menu's "Edit" and in the popup menu.
struct EditMenuItems {
    QMenu* Menu = nullptr;
    QAction* Undo = nullptr;
    QAction* Cut = nullptr;
    QAction* Copy = nullptr;
    QAction* Paste = nullptr;
    QAction* Delete = nullptr;
    QMenu* Insert = nullptr;
    QAction* SelectAll = nullptr;
};

struct MainMenuItems {
    QMenu* File1 = nullptr;
    QAction* Saveas1 = nullptr;
    QAction* ClearScreen1 = nullptr;
    QAction* Exit1 = nullptr;
    EditMenuItems Edit1;
    QMenu* Options1 = nullptr;
    QAction* Color1 = nullptr;
    QAction* Color2 = nullptr;
    QAction* Font1 = nullptr;
    QAction* Format1 = nullptr;
    QMenu* Numerals1 = nullptr;
    QAction* N4561 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QMenu* b10E1 = nullptr;
    QAction* b10ESymbol1 = nullptr;
    QAction* b10ESymbol2 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Syntax1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Donate1 = nullptr;
};
