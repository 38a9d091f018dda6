// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: one console above a status bar, the menus, and the dialogs they open. It
// composes the parts: the line session (engine and display settings), the console with its
// controller, the status bar and one action per menu command.

#include "console/ConsoleController.h"
#include "format/LineSession.h"

#include <QApplication>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <functional>
#include <initializer_list>

class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;

namespace calcorella {

class AboutBox;
class ConsoleStatusBar;
class NumberFormatDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // beep: the system's default beep, or what a test counts in its place.
    explicit MainWindow(QWidget* parent = nullptr,
                        const std::function<void()>& beep = &QApplication::beep);

    ConsoleEdit* console() const { return m_controller.console(); }
    const ConsoleController& controller() const { return m_controller; }
    ConsoleStatusBar* statusPanels() const { return m_statusBar; }
    NumberFormatDialog* formatDialog() const { return m_formatDialog; }
    AboutBox* aboutBox() const;
    const DisplaySettings& display() const { return m_session.Settings(); }

    const QString& helpFileName() const { return m_helpFileName; }
    void setHelpFileName(const QString& name) { m_helpFileName = name; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window.
    void createCommands();
    void attachMenuShortcut(QAction* item, const QKeySequence& keys);
    void createChoiceGroups();
    void createMenus();
    void addItems(QMenu* menu, std::initializer_list<const char*> names);
    void addEditItems(QMenu* menu, const char* undoSeparator, const char* insertMenu,
                      const char* selectAllSeparator);
    void placeWindow();
    void setFrame(const QRect& frame, const QSize& margins);
    void fitShownFrame();
    void setUpWindow();

    // The stored choices.
    void readStoredSettings();
    void writeStoredSettings() const;
    void checkStyleItems();

    // What the commands do beyond the console's editing.
    void enableEditCommands();
    void menuShortcut(QAction* item);
    void popUpMenu(const QPoint& globalPos);
    void pickBackground();
    void pickTextColor();
    void pickFont();
    void openFormatDialog();
    void openHelpFile();
    void showAboutBox();
    void openWebPage();

    QAction* command(const char* name) const;

    LineSession m_session;
    ConsoleStatusBar* m_statusBar;
    ConsoleController m_controller;
    QMap<QString, QAction*> m_commands;
    QActionGroup* m_numerals = nullptr;
    QActionGroup* m_expSymbols = nullptr;
    QMenu* m_popupMenu = nullptr;
    NumberFormatDialog* m_formatDialog = nullptr;
    QPointer<AboutBox> m_aboutBox;
    bool m_fitted = false;
    QString m_helpFileName = QStringLiteral("Calcorella.htm");
    const QString m_webAddress = QStringLiteral("https://quorvanthesoft.example/calcorella");
};

} // namespace calcorella
