// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ConsoleStyling.h"

#include <QPlainTextEdit>

namespace calcorella {

namespace {

void setPaletteColor(QPlainTextEdit& memo, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = memo.palette();
    palette.setColor(role, color);
    memo.setPalette(palette);
}

} // namespace

ConsoleLook consoleLook(const QPlainTextEdit& memo) {
    const QPalette& palette = memo.palette();
    return {palette.color(QPalette::Base), palette.color(QPalette::Text), memo.font()};
}

void setConsoleBackground(QPlainTextEdit& memo, const QColor& color) {
    setPaletteColor(memo, QPalette::Base, color);
}

void setConsoleTextColor(QPlainTextEdit& memo, const QColor& color) {
    setPaletteColor(memo, QPalette::Text, color);
}

void applyConsoleLook(QPlainTextEdit& memo, const ConsoleLook& look) {
    setConsoleBackground(memo, look.background);
    setConsoleTextColor(memo, look.text);
    memo.setFont(look.font);
}

} // namespace calcorella
