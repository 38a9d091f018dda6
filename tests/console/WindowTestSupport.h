// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the window's test programs: a settings folder of the suite's own, a shown and
// active main window, and short ways to read the console and drive it with keys and clicks.

#include "console/Accessibility.h"
#include "console/ConsoleEdit.h"
#include "console/ConsoleLines.h"
#include "console/ConsoleStatusBar.h"
#include "console/MainWindow.h"
#include "dialogs/NumberFormatDialog.h"
#ifdef _WIN32
#include "settings/RegistryStore.h"
#endif
#include "tests/dialogs/FormatDialogControls.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

namespace windowtest {

using calcorella::ConsoleEdit;
using calcorella::MainWindow;

// Points the settings store at a fresh folder for as long as it lives. On Windows, where the
// store is the user's registry key, that key is deleted before and after.
class ConfigFolder {
public:
    ConfigFolder() {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        clearRegistryKey();
    }
    ~ConfigFolder() { clearRegistryKey(); }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;
    QString path() const { return m_dir.path(); }

private:
    static void clearRegistryKey() {
#ifdef _WIN32
        calcorella::RegistryStore().deleteKey();
#endif
    }

    QTemporaryDir m_dir;
};

// Makes a shown window the active one, as a click on it would.
inline void activate(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("%s did not activate", qPrintable(window.objectName()));
}

// A main window made as the program makes it, its accessibility installed first; a test may
// count the beeps.
inline std::unique_ptr<MainWindow>
makeMainWindow(const std::function<void()>& beep = &QApplication::beep) {
    calcorella::installAccessibility();
    return std::make_unique<MainWindow>(nullptr, beep);
}

// A main window as the program shows it: visible, active, the console focused.
inline std::unique_ptr<MainWindow>
openMainWindow(const std::function<void()>& beep = &QApplication::beep) {
    auto form = makeMainWindow(beep);
    form->show();
    activate(*form);
    return form;
}

// Chooses a number format as a user does: the Format dialog's list positions, then Ok.
inline void chooseNumberFormat(const MainWindow& form, calcorella::FloatFormatKind format,
                               int precision, int digits) {
    const QWidget& dialog = *form.formatDialog();
    formatdialog::formatList(dialog)->setCurrentIndex(static_cast<int>(format));
    formatdialog::precisionList(dialog)->setCurrentIndex(precision);
    formatdialog::digitsList(dialog)->setCurrentIndex(digits);
    formatdialog::okButton(dialog)->click();
}

// An item or a separator of the menus, by its object name.
inline QAction* menuItem(const MainWindow& form, const char* name) {
    auto* item = form.findChild<QAction*>(QString::fromLatin1(name));
    if (!item) qFatal("no menu item %s", name);
    return item;
}

inline QMenu* windowMenu(const MainWindow& form, const char* name) {
    auto* menu = form.findChild<QMenu*>(QString::fromLatin1(name));
    if (!menu) qFatal("no menu %s", name);
    return menu;
}

// Where a window's frame stands against the screen's available area, for failure messages.
inline QString fitText(const QRect& frame, const QRect& available) {
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1, %2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("frame at %1 outside %2").arg(rect(frame), rect(available));
}

inline QString consoleText(const MainWindow& form) {
    return form.console()->toPlainText();
}

inline QString lastLineText(const MainWindow& form) {
    return calcorella::lastLine(*form.console()->document()).text();
}

inline int caretPosition(const MainWindow& form) {
    return form.console()->textCursor().position();
}

inline QString panel(const MainWindow& form, int index) {
    return form.statusPanels()->panel(static_cast<std::size_t>(index))->text();
}

inline void type(MainWindow& form, const QString& text) {
    QTest::keyClicks(form.console(), text);
}

inline void key(MainWindow& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.console(), key, modifiers);
}

// Types text behind the prompt and presses Enter.
inline void enter(MainWindow& form, const QString& text) {
    type(form, text);
    key(form, Qt::Key_Return);
}

// The point of the console's view where a click puts the caret at offset.
inline QPoint pointAt(const MainWindow& form, int offset) {
    QTextCursor cursor(form.console()->document());
    cursor.setPosition(offset);
    return form.console()->cursorRect(cursor).center();
}

// Places the caret, as the control does, where the mouse clicks at offset.
inline void clickAt(MainWindow& form, int offset) {
    QTest::mouseClick(form.console()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pointAt(form, offset));
}

// Selects count characters from the caret to the left, as Shift+Left does.
inline void selectLeft(MainWindow& form, int count) {
    for (int i = 0; i < count; ++i) key(form, Qt::Key_Left, Qt::ShiftModifier);
}

} // namespace windowtest
