// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standard colour and font dialogs for the console's look. The font dialog has an Apply
// button and no effects section. Both are replaceable so that tests need no real dialog.

#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

class QWidget;

namespace calcorella {

using FontApply = std::function<void(const QFont&)>;
using ColorPicker = std::function<std::optional<QColor>(const QColor&, QWidget*)>;
using FontPicker = std::function<std::optional<QFont>(const QFont&, const FontApply&, QWidget*)>;

// The chosen colour, or nothing when the user cancels.
std::optional<QColor> pickColor(const QColor& initial, QWidget* parent);

// The chosen font, or nothing when the user cancels; Apply calls onApply with the dialog's
// current font while the dialog stays open.
std::optional<QFont> pickFont(const QFont& initial, const FontApply& onApply, QWidget* parent);

// Install replacements; an empty one restores the standard dialog.
void setColorPicker(ColorPicker picker);
void setFontPicker(FontPicker picker);

} // namespace calcorella
