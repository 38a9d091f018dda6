// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text form of a settings key where no registry exists: a header naming the key, then one
// line per value, "name=string:text" or "name=dword:0000001E" (eight hexadecimal digits).
// Blank lines and lines starting with ';' or '#' are comments. In string data a backslash
// escapes a backslash, a line feed (\n) or a carriage return (\r). A UTF-8 byte order mark at
// the start is skipped, and kept.
//
// A line after the header that is not such a value (hand-edited, not UTF-8) holds no value but
// is kept byte for byte when the file is written again, so is every comment. The header of
// another key starts lines that are not this program's, up to this key's header again; they
// are kept too. A value line always counts over an unread line of the same name; of two value
// lines of one name the later counts, and the earlier is kept as it is.

#include "settings/SettingsKey.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <optional>
#include <vector>

namespace calcorella {

// Larger files are not settings this program wrote.
inline constexpr qsizetype MaxSettingsFileBytes = 64 * 1024;

// Other: under the header of another key, that header included.
enum class LineKind { Comment, Header, Value, Unread, Other };

struct SettingsLine {
    QByteArray bytes; // as found, without the line feed
    LineKind kind = LineKind::Comment;
    QString name; // of a value
};

// A settings file as read: the key its value lines make, and all its lines in order.
struct SettingsDocument {
    SettingsKey key;
    std::vector<SettingsLine> lines;
    bool byteOrderMark = false;
};

// Nothing when the bytes are no settings file at all: over the size limit, or without the
// header of this key before any line that is not a comment.
std::optional<SettingsDocument> parseSettingsDocument(QByteArrayView bytes);

// The key of parseSettingsDocument.
std::optional<SettingsKey> parseSettingsFile(QByteArrayView bytes);

// Whether the document holds lines that are neither comments nor this key's: unread lines, or
// another key's.
bool holdsUnreadLines(const SettingsDocument& document);

// A new file holding the key.
QByteArray serializeSettings(const SettingsKey& key);

// The document with the key's values in place of its own: each on the line that held it, kept
// byte for byte when the value is the same; values the document lacks after the last line of
// this key, in the key's order. Every other line stays as it was. Values of the document that
// the key lacks are left out.
QByteArray rewriteSettings(const SettingsDocument& document, const SettingsKey& key);

} // namespace calcorella
