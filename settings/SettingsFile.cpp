// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "identity/Identity.h"

#include <QSet>
#include <algorithm>

namespace calcorella {

namespace {

// Reads the text form of the settings key and writes it back with as little change as possible.
// Parsing drops a byte order mark, splits the bytes into lines and classifies them in order,
// carrying the current section from line to line and collecting the values in a SettingsKey. The
// document keeps both the lines and that key. A rewrite compares the key it is given with the one
// that was read: lines of unchanged values, comments and unreadable lines go out with their own
// bytes, changed values get a new line, and new ones follow the last line of this key's section.
const QString StringType = QStringLiteral("string");
const QString IntegerType = QStringLiteral("dword");

QString header() {
    return QStringLiteral("[\\Software\\%1\\%2]")
        .arg(QLatin1String(identity::Organization), QLatin1String(identity::ApplicationName));
}

// Undoes escape(). A backslash must be followed by another backslash, n or r; any other sequence
// refuses the whole text, so its line is kept as unread instead of being half understood.
std::optional<QString> unescape(QStringView data) {
    QString text;
    text.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != u'\\') {
            text += data[i];
            continue;
        }
        // Steps on to the character after the backslash; a backslash at the very end has none.
        if (++i == data.size()) return std::nullopt;
        switch (data[i].unicode()) {
        case u'\\': text += u'\\'; break;
        case u'n': text += u'\n'; break;
        case u'r': text += u'\r'; break;
        default: return std::nullopt;
        }
    }
    return text;
}

// Keeps a value on one line. The backslash is doubled so that text holding a backslash and an n
// does not read back as a line feed.
QString escape(const QString& text) {
    QString data;
    data.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': data += u"\\\\"; break;
        case u'\n': data += u"\\n"; break;
        case u'\r': data += u"\\r"; break;
        default: data += c;
        }
    }
    return data;
}

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// One to eight hexadecimal digits, nothing else: the integer's 32 bits.
std::optional<qint32> parseInteger(QStringView data) {
    if (data.isEmpty() || data.size() > 8 || !std::all_of(data.begin(), data.end(), isHexDigit))
        return std::nullopt;
    // Eight digits at most fill 32 bits, so the conversion cannot overflow; fffffff6 becomes
    // 4294967286 and, as a signed number, -10.
    return static_cast<qint32>(data.toUInt(nullptr, 16));
}

bool isTypeName(QStringView type) {
    return !type.isEmpty() && std::all_of(type.begin(), type.end(), [](QChar c) {
        return (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'_' || c == u'-';
    });
}

// Data of a type this program does not know is kept as written, except for carriage returns at
// its end: they could not survive the next write, where one would read as part of a CR LF.
QStringView withoutTrailingReturns(QStringView data) {
    while (data.endsWith(u'\r')) data.chop(1);
    return data;
}

// One "name=type:data" line into key; its name, or nothing when the line is not one.
std::optional<QString> parseValue(QStringView line, SettingsKey& key) {
    const qsizetype equals = line.indexOf(u'=');
    // Refuses a line without an equals sign (-1) as well as one that starts with it (0).
    if (equals <= 0) return std::nullopt;
    const QString name = line.left(equals).trimmed().toString();
    const QStringView rest = line.mid(equals + 1);
    // Only the first equals sign and the first colon after it divide the line, so data may hold
    // both: a=string:b=c:d gives a the text "b=c:d".
    const qsizetype colon = rest.indexOf(u':');
    if (name.isEmpty() || colon < 0) return std::nullopt;
    const QStringView type = rest.left(colon).trimmed();
    const QStringView data = rest.mid(colon + 1);
    if (type == StringType) {
        // The data is not trimmed, as spaces at either end belong to the text; an integer's are
        // dropped below.
        const std::optional<QString> text = unescape(data);
        if (!text) return std::nullopt;
        key.writeString(name, *text);
    } else if (type == IntegerType) {
        const std::optional<qint32> value = parseInteger(data.trimmed());
        if (!value) return std::nullopt;
        key.writeInteger(name, *value);
    } else {
        // The key is written only after a line has passed its checks, so a refused line leaves no
        // value behind.
        if (!isTypeName(type)) return std::nullopt;
        key.writeOther(name, type.toString(), withoutTrailingReturns(data).toString());
    }
    return name;
}

QString valueLine(const StoredValue& value) {
    switch (value.type) {
    case ValueType::String: return value.name + u'=' + StringType + u':' + escape(value.text);
    case ValueType::Integer:
        // The cast to unsigned gives negative numbers their 32-bit pattern, padded to eight
        // digits: -10 is written as fffffff6 and 255 as 000000ff.
        return value.name + u'=' + IntegerType + u':' +
               QStringLiteral("%1").arg(static_cast<quint32>(value.integer), 8, 16, QChar(u'0'));
    case ValueType::Other: break;
    }
    // Data of an unknown type goes out unescaped, just as parseValue took it in without
    // unescaping.
    return value.name + u'=' + value.typeName + u':' + value.text;
}

QByteArray headerBytes() {
    return header().toUtf8();
}

bool isComment(QByteArrayView line) {
    const QByteArrayView trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#');
}

bool isHeader(QByteArrayView line) {
    return line.trimmed().compare(headerBytes(), Qt::CaseInsensitive) == 0;
}

bool isAnyHeader(QByteArrayView line) {
    const QByteArrayView trimmed = line.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// A line that is not UTF-8 is no value of this program's, whatever it looks like.
std::optional<QString> readValue(QByteArrayView line, SettingsKey& key) {
    // Takes off the carriage return of a CR LF line end, which splitLines leaves on the line; it
    // would otherwise become part of a string.
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isValidUtf8()) return std::nullopt;
    return parseValue(QString::fromUtf8(line), key);
}

// The lines of bytes split at line feeds; a final line feed ends the last line.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        lines.push_back(end < 0 ? bytes : bytes.first(end));
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
    }
    return lines;
}

// Lines that belong to this key's own section, comments aside; rewriteSettings puts new values
// after the last of them.
bool isKeyLine(const SettingsLine& line) {
    return line.kind == LineKind::Header || line.kind == LineKind::Value ||
           line.kind == LineKind::Unread;
}

bool sameValue(const StoredValue& a, const StoredValue& b) {
    return a.type == b.type && a.typeName == b.typeName && a.text == b.text &&
           a.integer == b.integer;
}

// Of value lines with one name, the last gave the value; the others are kept as they are.
std::vector<bool> givingLines(const std::vector<SettingsLine>& lines) {
    std::vector<bool> giving(lines.size(), false);
    QSet<QString> seen; // case-folded, as names compare
    // Runs from the last line to the first, so the first line met with a name is the one whose
    // value stands in the key.
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i].kind != LineKind::Value) continue;
        const QString folded = lines[i].name.toCaseFolded();
        giving[i] = !seen.contains(folded);
        seen.insert(folded);
    }
    return giving;
}

// The line of one value of the document: as it was while the key holds the same value.
QByteArray rewrittenValueLine(const SettingsLine& line, bool giving, const SettingsKey& read,
                              const SettingsKey& key) {
    const StoredValue* value = key.find(line.name);
    // An earlier duplicate stays as it is, since the later line overrides it on the next read too.
    if (!value || !giving) return line.bytes;
    const StoredValue* before = read.find(line.name);
    return before && sameValue(*before, *value) ? line.bytes : valueLine(*value).toUtf8();
}

// Gives lines for the values that the key read from the document did not hold, in the key's order.
QByteArray newValueLines(const SettingsKey& read, const SettingsKey& key) {
    QByteArray bytes;
    for (const StoredValue& value : key.values())
        if (!read.find(value.name)) bytes += valueLine(value).toUtf8() + '\n';
    return bytes;
}

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// Where a document's lines stand: before this key's header, under it, under another key's.
enum class Section { None, Key, Other };

// The order of the tests matters. Comments are taken out first and never change the section. This
// key's header is recognised in any section, so the key may resume after another one. A bracketed
// line is tested before a value is tried, so it starts another section even if it holds an equals
// sign.
SettingsLine classify(QByteArrayView line, Section& section, SettingsKey& key) {
    // Copies the line's bytes, so the document does not depend on the buffer it was parsed from.
    SettingsLine entry{line.toByteArray(), LineKind::Comment, {}};
    if (isComment(line)) return entry;
    if (isHeader(line)) {
        section = Section::Key;
        entry.kind = LineKind::Header;
    } else if (section == Section::None) {
        entry.kind = LineKind::Unread; // no settings file: see parseSettingsDocument
    } else if (isAnyHeader(line) || section == Section::Other) {
        section = Section::Other;
        entry.kind = LineKind::Other;
    } else if (std::optional<QString> name = readValue(line, key)) {
        entry.kind = LineKind::Value;
        entry.name = std::move(*name);
    } else {
        entry.kind = LineKind::Unread;
    }
    return entry;
}

} // namespace

std::optional<SettingsDocument> parseSettingsDocument(QByteArrayView bytes) {
    if (bytes.size() > MaxSettingsFileBytes) return std::nullopt;
    SettingsDocument document;
    document.byteOrderMark = bytes.startsWith(ByteOrderMark);
    // Left in place, the mark would hide a header on the first line; rewriteSettings puts it back.
    if (document.byteOrderMark) bytes = bytes.sliced(ByteOrderMark.size());
    Section section = Section::None;
    for (const QByteArrayView line : splitLines(bytes)) {
        document.lines.push_back(classify(line, section, document.key));
        if (section == Section::None && document.lines.back().kind != LineKind::Comment)
            return std::nullopt;
    }
    // Reached without a header when the input is empty or holds nothing but comments and blank
    // lines.
    if (section == Section::None) return std::nullopt;
    return document;
}

std::optional<SettingsKey> parseSettingsFile(QByteArrayView bytes) {
    std::optional<SettingsDocument> document = parseSettingsDocument(bytes);
    if (!document) return std::nullopt;
    return std::move(document->key);
}

// Lines under another key's header count as well; comments and blank lines do not.
bool holdsUnreadLines(const SettingsDocument& document) {
    return std::any_of(document.lines.begin(), document.lines.end(), [](const SettingsLine& line) {
        return line.kind == LineKind::Unread || line.kind == LineKind::Other;
    });
}

// An empty key stands for what was read, so all the values count as new.
QByteArray serializeSettings(const SettingsKey& key) {
    return headerBytes() + '\n' + newValueLines(SettingsKey(), key);
}

QByteArray rewriteSettings(const SettingsDocument& document, const SettingsKey& key) {
    const std::vector<SettingsLine>& lines = document.lines;
    const auto lastKeyLine = std::find_if(lines.rbegin(), lines.rend(), isKeyLine);
    // Turns the reverse iterator into an index: with five lines and the last key line at index 3,
    // the distance to rend() is 4, less one is 3. A parsed document has at least its header, so
    // such a line is found.
    const std::size_t newValuesAfter = static_cast<std::size_t>(lines.rend() - lastKeyLine) - 1;
    const std::vector<bool> giving = givingLines(lines);
    QByteArray bytes = document.byteOrderMark ? ByteOrderMark.toByteArray() : QByteArray();
    // A value line whose name is no longer in the key is left out, duplicates included. Lines were
    // stored without their line feed, so each one written gets it back, the last one too.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SettingsLine& line = lines[i];
        if (line.kind != LineKind::Value)
            bytes += line.bytes + '\n';
        else if (key.find(line.name))
            bytes += rewrittenValueLine(line, giving[i], document.key, key) + '\n';
        if (i == newValuesAfter) bytes += newValueLines(document.key, key);
    }
    return bytes;
}

} // namespace calcorella
