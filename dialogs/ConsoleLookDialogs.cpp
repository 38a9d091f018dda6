// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ConsoleLookDialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>

namespace calcorella {

namespace {

ColorPicker& colorPicker() {
    static ColorPicker picker;
    return picker;
}

FontPicker& fontPicker() {
    static FontPicker picker;
    return picker;
}

std::optional<QColor> standardColorDialog(const QColor& initial, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

// Underline and strike-out are not offered; the font's own flags pass through unchanged
// because the hidden boxes keep the states the dialog was preset with. The sample box keeps
// the height the effects gave the row, or a large sample would be clipped away.
void hideEffects(QFontDialog& dialog) {
    const QList<QGroupBox*> boxes = dialog.findChildren<QGroupBox*>();
    const auto isEffects = [](const QGroupBox* box) {
        return !box->findChildren<QCheckBox*>().isEmpty();
    };
    for (QGroupBox* effects : boxes) {
        if (!isEffects(effects)) continue;
        for (QGroupBox* sample : boxes) {
            if (!isEffects(sample)) sample->setMinimumHeight(effects->sizeHint().height());
        }
        effects->hide();
    }
}

// An italic or bold the family has no face for is drawn by slanting or thickening another face,
// which the dialog cannot list, so it selects that other face. Unless the user picked another
// family or style, the style asked for stays, or OK would silently drop it.
QFont keepAskedStyle(QFont chosen, const QFont& shown, const QFont& initial) {
    if (chosen.family() != shown.family() || chosen.styleName() != shown.styleName()) return chosen;
    chosen.setStyleName(initial.styleName());
    chosen.setWeight(initial.weight());
    chosen.setStyle(initial.style());
    return chosen;
}

void addApplyButton(QFontDialog& dialog, const QFont& initial, const FontApply& onApply) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons) return;
    QPushButton* apply = buttons->addButton(QDialogButtonBox::Apply);
    const QFont shown = dialog.currentFont();
    QObject::connect(apply, &QPushButton::clicked, &dialog, [&dialog, shown, initial, onApply] {
        if (onApply) onApply(keepAskedStyle(dialog.currentFont(), shown, initial));
    });
}

// The dialog selects its first style (often "Oblique") when it does not know the font's style
// name, as with DejaVu's "Book", so OK would turn a plain font italic. It is therefore handed
// the family and style actually in use, which also shows a missing family's stand-in.
QFont fontInUse(const QFont& font) {
    const QFontInfo used(font);
    QFont resolved = font;
    resolved.setFamily(used.family());
    resolved.setStyleName(used.styleName());
    return resolved;
}

std::optional<QFont> standardFontDialog(const QFont& initial, const FontApply& onApply,
                                        QWidget* parent) {
    QFontDialog dialog(fontInUse(initial), parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    hideEffects(dialog);
    addApplyButton(dialog, initial, onApply);
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return keepAskedStyle(dialog.selectedFont(), shown, initial);
}

} // namespace

std::optional<QColor> pickColor(const QColor& initial, QWidget* parent) {
    if (colorPicker()) return colorPicker()(initial, parent);
    return standardColorDialog(initial, parent);
}

std::optional<QFont> pickFont(const QFont& initial, const FontApply& onApply, QWidget* parent) {
    if (fontPicker()) return fontPicker()(initial, onApply, parent);
    return standardFontDialog(initial, onApply, parent);
}

void setColorPicker(ColorPicker picker) {
    colorPicker() = std::move(picker);
}

void setFontPicker(FontPicker picker) {
    fontPicker() = std::move(picker);
}

} // namespace calcorella
