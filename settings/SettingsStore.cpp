// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "identity/Identity.h"
#include "settings/RegularFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace calcorella {

namespace {

namespace fs = std::filesystem;

// Names tried in turn for a file this program cannot read, before it writes a new one.
constexpr int AsideNames = 100;

// What the settings path names, links followed.
enum class PathKind { Missing, Regular, NotRegular, LinkToNothing };

struct Place {
    PathKind kind = PathKind::Missing;
    fs::path file; // the regular file at the end of the links; otherwise the path itself
    bool throughLink = false;
};

Place locate(const fs::path& path) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    if (type == fs::file_type::symlink) {
        const fs::file_type target = fs::status(path, ec).type();
        if (target == fs::file_type::not_found || target == fs::file_type::none)
            return {PathKind::LinkToNothing, path, true};
        if (target != fs::file_type::regular) return {PathKind::NotRegular, path, true};
        const fs::path file = fs::canonical(path, ec);
        return {PathKind::Regular, ec ? path : file, true};
    }
    if (type == fs::file_type::not_found || type == fs::file_type::none)
        return {PathKind::Missing, path, false};
    return {type == fs::file_type::regular ? PathKind::Regular : PathKind::NotRegular, path, false};
}

void warn(const QString& message) {
    qCWarning(settingsLog).noquote() << message;
}

std::optional<QByteArray> readSettingsBytes(const fs::path& file) {
    // One byte more than allowed, so that an oversized file is seen as such.
    return readRegularFile(file, MaxSettingsFileBytes + 1);
}

// Writing through a link whose target is not a regular file would replace a device node or
// create a file wherever the link points.
bool mayWrite(const Place& place) {
    if (place.kind == PathKind::NotRegular)
        warn(QStringLiteral("%1 is not a regular file: the settings are neither read nor written")
                 .arg(displayName(place.file)));
    if (place.kind == PathKind::LinkToNothing)
        warn(QStringLiteral("%1 is a link to nothing: the settings are neither read nor written")
                 .arg(displayName(place.file)));
    return place.kind == PathKind::Missing || place.kind == PathKind::Regular;
}

fs::path asideName(const fs::path& file, int attempt) {
    fs::path name = file;
    name += ".unreadable";
    if (attempt > 1) name += "." + std::to_string(attempt);
    return name;
}

bool isTaken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Keeps a file with what cannot be read as settings under a name of its own, never over another.
bool moveAside(const fs::path& file) {
    for (int attempt = 1; attempt <= AsideNames; ++attempt) {
        const fs::path aside = asideName(file, attempt);
        if (isTaken(aside)) continue;
        if (!renameWithoutReplacing(file, aside)) break;
        warn(QStringLiteral("%1 holds what cannot be read as settings; it is kept as %2")
                 .arg(displayName(file), displayName(aside)));
        return true;
    }
    warn(QStringLiteral("%1 holds what cannot be read as settings and cannot be moved aside; it "
                        "is left as it is")
             .arg(displayName(file)));
    return false;
}

bool save(const fs::path& file, const QByteArray& bytes) {
    const std::optional<QString> error = replaceFile(file, bytes);
    if (error)
        warn(QStringLiteral("The settings are not written to %1: %2")
                 .arg(displayName(file), *error));
    return !error;
}

bool create(const fs::path& file, const QByteArray& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (!ec) return save(file, bytes);
    warn(QStringLiteral("The settings are not written: the folder %1 cannot be made")
             .arg(displayName(file.parent_path())));
    return false;
}

// An empty file holds no key, and nothing to keep.
bool isEmptyFile(const QByteArray& bytes) {
    return bytes.isEmpty();
}

// Qt reads the folder's variable as UTF-8 and would lose the bytes that are not; whenever Qt
// took the folder from the variable, the variable's own bytes name it.
fs::path configFolder() {
    const QString location =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && location == QFile::decodeName(configHome))
        return environmentPath("XDG_CONFIG_HOME");
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty() &&
        location == QDir::cleanPath(QFile::decodeName(home)) + QStringLiteral("/.config"))
        return environmentPath("HOME") / ".config";
    return systemPath(location);
}

} // namespace

fs::path SettingsStore::defaultPath() {
    return configFolder() / identity::Organization /
           (std::string(identity::ApplicationName) + ".conf");
}

QString SettingsStore::defaultFilePath() {
    return displayName(defaultPath());
}

SettingsStore::SettingsStore(fs::path path) : m_path(std::move(path)) {}

SettingsStore::SettingsStore(const QString& filePath) : m_path(systemPath(filePath)) {}

QString SettingsStore::filePath() const {
    return displayName(m_path);
}

std::optional<SettingsKey> SettingsStore::openKey() const {
    const Place place = locate(m_path);
    if (place.kind == PathKind::Missing) return std::nullopt;
    const std::optional<QByteArray> bytes =
        place.kind == PathKind::Regular ? readSettingsBytes(place.file) : std::nullopt;
    if (bytes && isEmptyFile(*bytes)) return std::nullopt;
    std::optional<SettingsKey> key = bytes ? parseSettingsFile(*bytes) : std::nullopt;
    if (!key)
        qCDebug(settingsLog).noquote()
            << displayName(place.file) << "holds no settings that can be read";
    return key;
}

// What cannot be read is moved aside rather than deleted. A link keeps pointing at a file: the
// key it holds is emptied, since a write never goes through a link to nothing.
void SettingsStore::deleteKey() const {
    const Place place = locate(m_path);
    if (place.kind != PathKind::Regular) return;
    const std::optional<QByteArray> bytes = readSettingsBytes(place.file);
    if (!bytes || (isEmptyFile(*bytes) && place.throughLink)) return;
    const std::optional<SettingsDocument> document = parseSettingsDocument(*bytes);
    const bool keep = !isEmptyFile(*bytes) && (!document || holdsUnreadLines(*document));
    std::error_code ec;
    if (keep && !moveAside(place.file)) return;
    if (place.throughLink)
        save(place.file, serializeSettings(SettingsKey()));
    else if (!keep)
        fs::remove(place.file, ec);
}

// The file is read again just before it is replaced, so that its lines that hold no value of
// the key stay as they are; a file that does not read as settings is moved aside first.
bool SettingsStore::writeKey(const SettingsKey& key) const {
    const Place place = locate(m_path);
    if (!mayWrite(place)) return false;
    if (place.kind == PathKind::Missing) return create(place.file, serializeSettings(key));
    const std::optional<QByteArray> bytes = readSettingsBytes(place.file);
    if (!bytes) {
        warn(QStringLiteral("%1 cannot be read: the settings are not written over it")
                 .arg(displayName(place.file)));
        return false;
    }
    if (isEmptyFile(*bytes)) return save(place.file, serializeSettings(key));
    if (const std::optional<SettingsDocument> document = parseSettingsDocument(*bytes)) {
        const QByteArray rewritten = rewriteSettings(*document, key);
        if (rewritten.size() <= MaxSettingsFileBytes) return save(place.file, rewritten);
    }
    return moveAside(place.file) && save(place.file, serializeSettings(key));
}

} // namespace calcorella
