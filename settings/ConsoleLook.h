// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's look: background colour, text colour and font.

#include <QColor>
#include <QFont>

namespace calcorella {

struct ConsoleLook {
    QColor background;
    QColor text;
    QFont font;
};

// A console font of this face and size; when the face is not installed the closest
// monospaced font takes its place, so that the console's columns stay aligned.
inline QFont consoleFont(const QString& face, int points) {
    QFont font(face, points);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace calcorella
