// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegularFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calcorella {

namespace {

constexpr int TemporaryNameAttempts = 8;

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool close() {
        const bool closed = m_fd < 0 || ::close(m_fd) == 0;
        m_fd = -1;
        return closed;
    }

private:
    int m_fd;
};

bool isRegular(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// For file systems without hard links (FAT, some network shares): a rename after a check, which
// leaves only a race open.
bool renameIfAbsent(const char* from, const char* to) {
    struct stat status {};
    if (::lstat(to, &status) == 0 || errno != ENOENT) return false;
    return ::rename(from, to) == 0;
}

bool writeAll(int fd, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t count = ::write(fd, bytes.data(), static_cast<std::size_t>(bytes.size()));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes = bytes.sliced(count);
    }
    return true;
}

std::filesystem::path temporaryName(const std::filesystem::path& path) {
    return path.native() + "." + std::to_string(QRandomGenerator::global()->generate64()) + ".tmp";
}

QString lastError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

std::filesystem::path systemPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString displayName(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::optional<QByteArray> readRegularFile(const std::filesystem::path& path, qsizetype maxBytes) {
    // Opening a FIFO without O_NONBLOCK waits for a writer; what opened is checked before reading.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || !isRegular(file.get())) return std::nullopt;
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < maxBytes) {
        const ssize_t count =
            ::read(file.get(), bytes.data() + size, static_cast<std::size_t>(maxBytes - size));
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) size += count;
    }
    bytes.truncate(size);
    return bytes;
}

bool renameWithoutReplacing(const std::filesystem::path& path,
                            const std::filesystem::path& newPath) {
    // link() refuses a name that is taken, where rename() would replace what holds it.
    if (::link(path.c_str(), newPath.c_str()) == 0) return ::unlink(path.c_str()) == 0;
    return (errno == EPERM || errno == EOPNOTSUPP) && renameIfAbsent(path.c_str(), newPath.c_str());
}

std::optional<QString> replaceFile(const std::filesystem::path& path, QByteArrayView bytes) {
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    std::filesystem::path temporary;
    int fd = -1;
    for (int i = 0; i < TemporaryNameAttempts && fd < 0; ++i) {
        temporary = temporaryName(path);
        // A new file gets the mode the user's umask gives; a replaced one keeps its own.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return lastError();
    Descriptor file(fd);
    // A flush that stops part-way (a full device) must not put the part written in place of the
    // old file, nor must a crash just after the rename.
    const bool written = (!replacing || ::fchmod(file.get(), old.st_mode & 07777) == 0) &&
                         writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    const QString error = written ? QString() : lastError();
    if (file.close() && written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return std::nullopt;
    const QString failure = error.isEmpty() ? lastError() : error;
    ::unlink(temporary.c_str());
    return failure;
}

} // namespace calcorella
