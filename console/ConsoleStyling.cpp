// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleStyling.h"

#include <QPlainTextEdit>

namespace calcorella {

namespace {

// The palette is changed in a copy and set back, so the other roles keep their colours. Without a
// colour group, setColor covers the active, inactive and disabled states alike.
void setPaletteColor(QPlainTextEdit& console, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = console.palette();
    palette.setColor(role, color);
    console.setPalette(palette);
}

} // namespace

ConsoleLook consoleLook(const QPlainTextEdit& console) {
    const QPalette& palette = console.palette();
    return {palette.color(QPalette::Base), palette.color(QPalette::Text), console.font()};
}

void setConsoleBackground(QPlainTextEdit& console, const QColor& color) {
    setPaletteColor(console, QPalette::Base, color);
}

void setConsoleTextColor(QPlainTextEdit& console, const QColor& color) {
    setPaletteColor(console, QPalette::Text, color);
}

void applyConsoleLook(QPlainTextEdit& console, const ConsoleLook& look) {
    // Each setter starts from the palette the control has by then, so the text colour is added to
    // the new background and does not undo it.
    setConsoleBackground(console, look.background);
    setConsoleTextColor(console, look.text);
    console.setFont(look.font);
}

} // namespace calcorella
