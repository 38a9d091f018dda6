// SPDX-License-Identifier: GPL-3.0-or-later
// The "Options" menu: the console's colours and font, the number format, the digit script and
// the exponent sign of shown values.

#include "console/ConsoleLook.h"
#include "console/MainUnit.h"
#include "dialogs/ConsoleLookDialogs.h"
#include "dialogs/FormatFormUnit.h"

void TMainForm::Color1Click() {
    if (const auto color = calcorella::pickColor(calcorella::consoleLook(*Memo1).background, this))
        calcorella::setConsoleBackground(*Memo1, *color);
}

void TMainForm::Color2Click() {
    if (const auto color = calcorella::pickColor(calcorella::consoleLook(*Memo1).text, this))
        calcorella::setConsoleTextColor(*Memo1, *color);
}

// Apply changes the font while the dialog stays open; Cancel keeps what Apply set.
void TMainForm::Font1Click() {
    const auto apply = [this](const QFont& font) { FontDialog1Apply(font); };
    if (const auto font = calcorella::pickFont(Memo1->font(), apply, this)) Memo1->setFont(*font);
}

void TMainForm::FontDialog1Apply(const QFont& font) {
    Memo1->setFont(font);
}

// The dialog's own buttons store the settings; how it was closed does not matter here.
void TMainForm::Format1Click() {
    FormatForm->selectPositions(static_cast<int>(Settings.FloatFormat), Settings.FloatPrecision,
                                Settings.FloatDigits);
    FormatForm->exec();
}

// The check marks follow through the items' exclusive groups. Lines already shown keep their
// digits and signs.
void TMainForm::N4561Click() {
    Settings.NumeralStyle = calcorella::NumeralStyleKind::Latin;
}
void TMainForm::N2Click() {
    Settings.NumeralStyle = calcorella::NumeralStyleKind::ExtendedArabicIndic;
}
void TMainForm::N3Click() {
    Settings.NumeralStyle = calcorella::NumeralStyleKind::ArabicIndic;
}
void TMainForm::b10ESymbol1Click() {
    Settings.ExpSymbol = calcorella::ExpSymbolKind::Hash;
}
void TMainForm::b10ESymbol2Click() {
    Settings.ExpSymbol = calcorella::ExpSymbolKind::E;
}
