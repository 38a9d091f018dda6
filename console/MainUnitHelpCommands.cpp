// SPDX-License-Identifier: GPL-3.0-or-later
// The "Help" menu: the help file, the About box and the maker's page.

#include "console/HelpFile.h"
#include "console/MainUnit.h"
#include "dialogs/AboutU.h"
#include "dialogs/ShellOpen.h"

#include <QMessageBox>
#include <QScreen>

void TMainForm::Syntax1Click() {
    if (const auto path = calcorella::findHelpFile(HelpFileName)) {
        calcorella::openLocalFile(*path);
    } else {
        QMessageBox::critical(this, QStringLiteral("Calcorella"),
                              QStringLiteral("The File \"%1\" is not exist.").arg(HelpFileName));
    }
}

// At most one About box: it deletes itself when it loses activation, which empties AboutForm.
void TMainForm::About1Click() {
    if (!AboutForm) {
        AboutForm = new TAboutForm(WebAddress, screen()->logicalDotsPerInch(), this);
        AboutForm->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    AboutForm->show();
}

void TMainForm::Donate1Click() {
    calcorella::openWebAddress(WebAddress);
}
