// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/InsertedText.h"

namespace calcorella {

namespace {

// Line feed, vertical tab, form feed, carriage return, next line, line and paragraph
// separator, and the two frame marks with which the document would open a new block.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
    case u'\uFDD0':
    case u'\uFDD1': return true;
    default: return false;
    }
}

} // namespace

QString oneLine(QStringView text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        line += isLineBreak(text[i]) ? QChar(u' ') : text[i];
    }
    return line;
}

QString cutToRoom(const QString& text, int room) {
    if (room >= text.size()) return text;
    qsizetype kept = std::max(room, 0);
    if (kept > 0 && text[kept - 1].isHighSurrogate()) --kept;
    return text.left(kept);
}

} // namespace calcorella
