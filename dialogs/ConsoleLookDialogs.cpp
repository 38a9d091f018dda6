#include "dialogs/ConsoleLookDialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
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
// because the hidden boxes keep the states the dialog was preset with.
void hideEffects(QFontDialog& dialog) {
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        if (!box->findChildren<QCheckBox*>().isEmpty()) box->hide();
    }
}

void addApplyButton(QFontDialog& dialog, const FontApply& onApply) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons) return;
    QPushButton* apply = buttons->addButton(QDialogButtonBox::Apply);
    QObject::connect(apply, &QPushButton::clicked, &dialog, [&dialog, onApply] {
        if (onApply) onApply(dialog.currentFont());
    });
}

std::optional<QFont> standardFontDialog(const QFont& initial, const FontApply& onApply,
                                        QWidget* parent) {
    QFontDialog dialog(initial, parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    hideEffects(dialog);
    addApplyButton(dialog, onApply);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedFont();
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
