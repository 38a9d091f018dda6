// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "identity/Identity.h"
#include "settings/RegularFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace calcorella {

namespace {

// Names tried in turn for a file this program cannot read, before it writes a new one.
constexpr int AsideNames = 100;

// What the settings path names, links followed.
enum class PathKind { Missing, Regular, NotRegular, LinkToNothing };

struct Place {
    PathKind kind = PathKind::Missing;
    QString file; // the regular file at the end of the links; otherwise the path itself
    bool throughLink = false;
};

Place locate(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        if (!info.exists()) return {PathKind::LinkToNothing, path, true};
        if (!info.isFile()) return {PathKind::NotRegular, path, true};
        return {PathKind::Regular, info.canonicalFilePath(), true};
    }
    if (!info.exists()) return {PathKind::Missing, path, false};
    return {info.isFile() ? PathKind::Regular : PathKind::NotRegular, path, false};
}

void warn(const QString& message) {
    qCWarning(settingsLog).noquote() << message;
}

std::optional<QByteArray> readSettingsBytes(const QString& file) {
    // One byte more than allowed, so that an oversized file is seen as such.
    return readRegularFile(file, MaxSettingsFileBytes + 1);
}

// Writing through a link whose target is not a regular file would replace a device node or
// create a file wherever the link points.
bool mayWrite(const Place& place) {
    if (place.kind == PathKind::NotRegular)
        warn(QStringLiteral("%1 is not a regular file: the settings are neither read nor written")
                 .arg(place.file));
    if (place.kind == PathKind::LinkToNothing)
        warn(QStringLiteral("%1 is a link to nothing: the settings are neither read nor written")
                 .arg(place.file));
    return place.kind == PathKind::Missing || place.kind == PathKind::Regular;
}

QString asideName(const QString& file, int attempt) {
    const QString name = file + QStringLiteral(".unreadable");
    return attempt == 1 ? name : name + u'.' + QString::number(attempt);
}

// Keeps a file with what cannot be read as settings under a name of its own, never over another.
bool moveAside(const QString& file) {
    for (int attempt = 1; attempt <= AsideNames; ++attempt) {
        const QString aside = asideName(file, attempt);
        const QFileInfo taken(aside);
        if (taken.exists() || taken.isSymLink()) continue;
        if (!renameWithoutReplacing(file, aside)) break;
        warn(QStringLiteral("%1 holds what cannot be read as settings; it is kept as %2")
                 .arg(file, aside));
        return true;
    }
    warn(QStringLiteral("%1 holds what cannot be read as settings and cannot be moved aside; it "
                        "is left as it is")
             .arg(file));
    return false;
}

bool save(const QString& file, const QByteArray& bytes) {
    QSaveFile out(file);
    // commit() misses a flush that stops part-way (a full device) and would put the part that
    // was written in place of the old file; without a commit the old file stays.
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() &&
        out.commit())
        return true;
    warn(QStringLiteral("The settings are not written to %1: %2").arg(file, out.errorString()));
    return false;
}

bool create(const QString& file, const QByteArray& bytes) {
    const QString folder = QFileInfo(file).absolutePath();
    if (QDir().mkpath(folder)) return save(file, bytes);
    warn(QStringLiteral("The settings are not written: the folder %1 cannot be made").arg(folder));
    return false;
}

} // namespace

QString SettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/%1/%2.conf")
               .arg(QLatin1String(identity::Organization),
                    QLatin1String(identity::ApplicationName));
}

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

std::optional<SettingsKey> SettingsStore::openKey() const {
    const Place place = locate(m_filePath);
    if (place.kind == PathKind::Missing) return std::nullopt;
    const std::optional<QByteArray> bytes =
        place.kind == PathKind::Regular ? readSettingsBytes(place.file) : std::nullopt;
    std::optional<SettingsKey> key = bytes ? parseSettingsFile(*bytes) : std::nullopt;
    if (!key) qCDebug(settingsLog).noquote() << place.file << "holds no settings that can be read";
    return key;
}

// What cannot be read is moved aside rather than deleted. A link keeps pointing at a file: the
// key it holds is emptied, since a write never goes through a link to nothing.
void SettingsStore::deleteKey() const {
    const Place place = locate(m_filePath);
    if (place.kind != PathKind::Regular) return;
    const std::optional<QByteArray> bytes = readSettingsBytes(place.file);
    if (!bytes) return;
    const std::optional<SettingsDocument> document = parseSettingsDocument(*bytes);
    const bool keep = !document || holdsUnreadLines(*document);
    if (keep && !moveAside(place.file)) return;
    if (place.throughLink)
        save(place.file, serializeSettings(SettingsKey()));
    else if (!keep)
        QFile::remove(place.file);
}

// The file is read again just before it is replaced, so that its lines that hold no value of
// the key stay as they are; a file that does not read as settings is moved aside first.
bool SettingsStore::writeKey(const SettingsKey& key) const {
    const Place place = locate(m_filePath);
    if (!mayWrite(place)) return false;
    if (place.kind == PathKind::Missing) return create(place.file, serializeSettings(key));
    const std::optional<QByteArray> bytes = readSettingsBytes(place.file);
    if (!bytes) {
        warn(QStringLiteral("%1 cannot be read: the settings are not written over it")
                 .arg(place.file));
        return false;
    }
    if (const std::optional<SettingsDocument> document = parseSettingsDocument(*bytes)) {
        const QByteArray rewritten = rewriteSettings(*document, key);
        if (rewritten.size() <= MaxSettingsFileBytes) return save(place.file, rewritten);
    }
    return moveAside(place.file) && save(place.file, serializeSettings(key));
}

} // namespace calcorella
