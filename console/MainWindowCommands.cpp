// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that open something: the colour and font pickers, the number-format dialog, the
// help file, the About box and the maker's web page.

#include "console/ConsoleEdit.h"
#include "console/ConsoleStyling.h"
#include "console/HelpFile.h"
#include "console/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/ConsoleLookDialogs.h"
#include "dialogs/NumberFormatDialog.h"
#include "dialogs/ShellOpen.h"

#include <QMessageBox>
#include <QScreen>

namespace calcorella {

void MainWindow::pickBackground() {
    if (const auto color = pickColor(consoleLook(*console()).background, this))
        setConsoleBackground(*console(), *color);
}

void MainWindow::pickTextColor() {
    if (const auto color = pickColor(consoleLook(*console()).text, this))
        setConsoleTextColor(*console(), *color);
}

// Apply changes the font while the dialog stays open; Cancel keeps what Apply set.
void MainWindow::pickFont() {
    ConsoleEdit& edit = *console();
    const auto apply = [&edit](const QFont& font) { edit.setFont(font); };
    if (const auto font = calcorella::pickFont(edit.font(), apply, this)) edit.setFont(*font);
}

// The dialog's own buttons store the settings; how it was closed does not matter here.
void MainWindow::openFormatDialog() {
    const DisplaySettings& display = m_session.Settings();
    m_formatDialog->selectPositions(static_cast<int>(display.FloatFormat), display.FloatPrecision,
                                    display.FloatDigits);
    m_formatDialog->exec();
}

void MainWindow::openHelpFile() {
    if (const auto path = findHelpFile(m_helpFileName)) {
        openLocalFile(*path);
    } else {
        QMessageBox::critical(this, QStringLiteral("Calcorella"),
                              QStringLiteral("The File \"%1\" is not exist.").arg(m_helpFileName));
    }
}

// At most one About box: it deletes itself when it loses activation, which empties m_aboutBox.
void MainWindow::showAboutBox() {
    if (!m_aboutBox) {
        m_aboutBox = new AboutBox(m_webAddress, screen()->logicalDotsPerInch(), this);
        m_aboutBox->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    m_aboutBox->show();
}

void MainWindow::openWebPage() {
    openWebAddress(m_webAddress);
}

AboutBox* MainWindow::aboutBox() const {
    return m_aboutBox;
}

} // namespace calcorella
