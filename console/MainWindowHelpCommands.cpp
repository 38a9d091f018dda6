// SPDX-License-Identifier: GPL-3.0-or-later
// The "Help" menu: the help file, the About box and the maker's page.

#include "console/HelpFile.h"
#include "console/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/ShellOpen.h"

#include <QMessageBox>
#include <QScreen>

void MainWindow::Syntax1Click() {
    if (const auto path = calcorella::findHelpFile(helpFileName)) {
        calcorella::openLocalFile(*path);
    } else {
        QMessageBox::critical(this, QStringLiteral("Calcorella"),
                              QStringLiteral("The File \"%1\" is not exist.").arg(helpFileName));
    }
}

// At most one About box: it deletes itself when it loses activation, which empties aboutBox.
void MainWindow::About1Click() {
    if (!aboutBox) {
        aboutBox = new AboutBox(webAddress, screen()->logicalDotsPerInch(), this);
        aboutBox->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    aboutBox->show();
}

void MainWindow::Donate1Click() {
    calcorella::openWebAddress(webAddress);
}
