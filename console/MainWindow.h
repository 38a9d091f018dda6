// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: one console above a status bar. The user types behind the last prompt; Enter
// evaluates the line and appends the answer. Only the input behind the last prompt can change:
// the key and mouse handlers switch the control's read-only flag according to where the caret
// is, and every edit, whatever its channel, passes the console's gate (ConsoleGate).

#include "console/ConsoleEdit.h"
#include "console/MainMenus.h"
#include "engine/Engine.h"
#include "format/DisplaySettings.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class QLabel;
class QStatusBar;
class AboutBox;
class NumberFormatDialog;

class MainWindow : public QMainWindow, private calcorella::ConsoleEvents {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    ConsoleEdit* console;
    QStatusBar* statusPanels;
    std::array<QLabel*, 6> panels{};
    MainMenuItems mainMenu;
    EditMenuItems popupMenu;
    NumberFormatDialog* formatDialog = nullptr;
    QPointer<AboutBox> aboutBox;

    calcorella::DisplaySettings display;
    QString helpFileName = QStringLiteral("Calcorella.htm");
    QString webAddress = QStringLiteral("https://quorvanthesoft.example/calcorella");

    // The last line without its prompt, kept current on every change of the console text.
    QString inputText;
    QString lastInput;
    bool recallArmed = false;
    bool enterPending = false;
    bool caretOutsideInput = false;
    bool mouseSelecting = false;

    // Offset of the first input character.
    int inputStart() const;

    void updateStatusBar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the designed window.
    void createConsole();
    void createStatusBar();
    void createMenus();
    void createFileMenu();
    EditMenuItems createEditItems(QMenu* menu, const EditItemNames& names);
    void createMainEditMenu();
    void attachMenuShortcuts();
    void createConsolePopup();
    void createInsertItems(QMenu* insert, bool mainMenu);
    void createOptionsMenu();
    void createHelpMenu();
    void placeWindow();

    // Start-up and close.
    void setUpWindow();
    void saveOnClose();
    void sizeStatusPanels();
    void writeStartLayout();
    void readStoredSettings();
    void writeStoredSettings() const;
    void checkStyleItems();

    // The console's events.
    void consoleTextChanged();
    void keyDown(int& key, Qt::KeyboardModifiers shift) override;
    void typedCharacter(QChar& key) override;
    void keyActed(int key) override;
    void keyUp(int key, Qt::KeyboardModifiers shift) override;
    void mouseDown(Qt::MouseButton button) override;
    void mouseMove() override;
    void mouseUp() override;
    void contextMenuAt(const QPoint& globalPos) override;

    // The paths of a key-down and the steps of Enter.
    void recallStep(int key);
    void backspacePath();
    void navigationPath();
    void outsidePath(int& key);
    void generalPath(int& key, Qt::KeyboardModifiers shift);
    void ctrlStep(int key);
    bool enterKeyDown();
    void enterKeyUp();
    void followCaretAfterMove();
    void followClick();
    bool caretInInput(int minimumColumn) const;
    // Between an Enter's key-down and its key-up: the line Enter opened waits for its prompt,
    // and nothing the user does may write there or anywhere else.
    bool promptPending() const;
    void updateCaretPanels();

    // Commands.
    bool inputWritable() const;
    void enableEditItems(const EditMenuItems& items);
    void menuShortcut(QAction* item);
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void SelectAll();
    void insertSymbol(const QString& symbol);

    // Menu handlers.
    void ClearScreen1Click();
    void Exit1Click();
    void Edit1Click();
    void Undo2Click();
    void Cut2Click();
    void Copy2Click();
    void Paste2Click();
    void Delete2Click();
    void SelectAll2Click();
    void Undo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void SelectAll1Click();
    void Degree1Click();
    void N12Click();
    void Base10Exponent1Click();
    void Pi1Click();
    void N11Click();
    void SqrRoot1Click();
    void N10Click();
    void N13Click();
    void N14Click();
    void N15Click();
    void Color1Click();
    void Color2Click();
    void Font1Click();
    void applyFont(const QFont& font);
    void Format1Click();
    void N4561Click();
    void N2Click();
    void N3Click();
    void b10ESymbol1Click();
    void b10ESymbol2Click();
    void Syntax1Click();
    void About1Click();
    void Donate1Click();

    mec::Engine m_engine;
};
