// SPDX-License-Identifier: GPL-3.0-or-later
// The "Options" menu: the console's colours and font, the number format, the digit script and
// the exponent sign of shown values.

#include "console/ConsoleLook.h"
#include "console/MainWindow.h"
#include "dialogs/ConsoleLookDialogs.h"
#include "dialogs/NumberFormatDialog.h"

void MainWindow::Color1Click() {
    if (const auto color =
            calcorella::pickColor(calcorella::consoleLook(*console).background, this))
        calcorella::setConsoleBackground(*console, *color);
}

void MainWindow::Color2Click() {
    if (const auto color = calcorella::pickColor(calcorella::consoleLook(*console).text, this))
        calcorella::setConsoleTextColor(*console, *color);
}

// Apply changes the font while the dialog stays open; Cancel keeps what Apply set.
void MainWindow::Font1Click() {
    const auto apply = [this](const QFont& font) { applyFont(font); };
    if (const auto font = calcorella::pickFont(console->font(), apply, this))
        console->setFont(*font);
}

void MainWindow::applyFont(const QFont& font) {
    console->setFont(font);
}

// The dialog's own buttons store the settings; how it was closed does not matter here.
void MainWindow::Format1Click() {
    formatDialog->selectPositions(static_cast<int>(display.FloatFormat), display.FloatPrecision,
                                  display.FloatDigits);
    formatDialog->exec();
}

// The check marks follow through the items' exclusive groups. Lines already shown keep their
// digits and signs.
void MainWindow::N4561Click() {
    display.NumeralStyle = calcorella::NumeralStyleKind::Latin;
}
void MainWindow::N2Click() {
    display.NumeralStyle = calcorella::NumeralStyleKind::ExtendedArabicIndic;
}
void MainWindow::N3Click() {
    display.NumeralStyle = calcorella::NumeralStyleKind::ArabicIndic;
}
void MainWindow::b10ESymbol1Click() {
    display.ExpSymbol = calcorella::ExpSymbolKind::Hash;
}
void MainWindow::b10ESymbol2Click() {
    display.ExpSymbol = calcorella::ExpSymbolKind::E;
}
