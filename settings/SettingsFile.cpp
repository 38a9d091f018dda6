// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "identity/Identity.h"

#include <algorithm>

namespace calcorella {

namespace {

const QString StringType = QStringLiteral("string");
const QString IntegerType = QStringLiteral("dword");

QString header() {
    return QStringLiteral("[\\Software\\%1\\%2]")
        .arg(QLatin1String(identity::Organization), QLatin1String(identity::ApplicationName));
}

std::optional<QString> unescape(QStringView data) {
    QString text;
    text.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != u'\\') {
            text += data[i];
            continue;
        }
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

// One "name=type:data" line into key; false when the line is not one.
bool parseValue(QStringView line, SettingsKey& key) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) return false;
    const QString name = line.left(equals).trimmed().toString();
    const QStringView rest = line.mid(equals + 1);
    const qsizetype colon = rest.indexOf(u':');
    if (name.isEmpty() || colon < 0) return false;
    const QStringView type = rest.left(colon).trimmed();
    const QStringView data = rest.mid(colon + 1);
    if (type == StringType) {
        const std::optional<QString> text = unescape(data);
        if (text) key.writeString(name, *text);
        return text.has_value();
    }
    if (type == IntegerType) {
        const std::optional<qint32> value = parseInteger(data.trimmed());
        if (value) key.writeInteger(name, *value);
        return value.has_value();
    }
    if (!isTypeName(type)) return false;
    key.writeOther(name, type.toString(), withoutTrailingReturns(data).toString());
    return true;
}

QString valueLine(const StoredValue& value) {
    switch (value.type) {
    case ValueType::String: return value.name + u'=' + StringType + u':' + escape(value.text);
    case ValueType::Integer:
        return value.name + u'=' + IntegerType + u':' +
               QStringLiteral("%1").arg(static_cast<quint32>(value.integer), 8, 16, QChar(u'0'));
    case ValueType::Other: break;
    }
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

// A line that is not UTF-8 is no value of this program's, whatever it looks like.
bool readValue(QByteArrayView line, SettingsKey& key) {
    if (line.endsWith('\r')) line.chop(1);
    return line.isValidUtf8() && parseValue(QString::fromUtf8(line), key);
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

bool isValueLine(const SettingsLine& line) {
    return line.kind == LineKind::Value;
}

QByteArray valueLines(const SettingsKey& key) {
    QByteArray bytes;
    for (const StoredValue& value : key.values()) bytes += valueLine(value).toUtf8() + '\n';
    return bytes;
}

} // namespace

std::optional<SettingsDocument> parseSettingsDocument(QByteArrayView bytes) {
    if (bytes.size() > MaxSettingsFileBytes) return std::nullopt;
    SettingsDocument document;
    bool inKey = false;
    for (const QByteArrayView line : splitLines(bytes)) {
        LineKind kind = LineKind::Comment;
        if (!isComment(line)) {
            if (inKey) {
                kind = readValue(line, document.key) ? LineKind::Value : LineKind::Unread;
            } else {
                if (!isHeader(line)) return std::nullopt;
                kind = LineKind::Header;
                inKey = true;
            }
        }
        document.lines.push_back({line.toByteArray(), kind});
    }
    if (!inKey) return std::nullopt;
    return document;
}

std::optional<SettingsKey> parseSettingsFile(QByteArrayView bytes) {
    std::optional<SettingsDocument> document = parseSettingsDocument(bytes);
    if (!document) return std::nullopt;
    return std::move(document->key);
}

bool holdsUnreadLines(const SettingsDocument& document) {
    return std::any_of(document.lines.begin(), document.lines.end(),
                       [](const SettingsLine& line) { return line.kind == LineKind::Unread; });
}

QByteArray serializeSettings(const SettingsKey& key) {
    return headerBytes() + '\n' + valueLines(key);
}

QByteArray rewriteSettings(const SettingsDocument& document, const SettingsKey& key) {
    const auto firstValue = std::find_if(document.lines.begin(), document.lines.end(), isValueLine);
    QByteArray bytes;
    for (auto line = document.lines.begin(); line != firstValue; ++line)
        bytes += line->bytes + '\n';
    bytes += valueLines(key);
    for (auto line = firstValue; line != document.lines.end(); ++line)
        if (!isValueLine(*line)) bytes += line->bytes + '\n';
    return bytes;
}

} // namespace calcorella
