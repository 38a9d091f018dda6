// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calcorella {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

bool isRegular(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// For file systems without hard links (FAT, some network shares): a rename after a check, which
// leaves only a race open.
bool renameIfAbsent(const QByteArray& from, const QByteArray& to) {
    struct stat status {};
    if (::lstat(to.constData(), &status) == 0 || errno != ENOENT) return false;
    return ::rename(from.constData(), to.constData()) == 0;
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qsizetype maxBytes) {
    // Opening a FIFO without O_NONBLOCK waits for a writer; what opened is checked before reading.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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

bool renameWithoutReplacing(const QString& path, const QString& newPath) {
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(newPath);
    // link() refuses a name that is taken, where rename() would replace what holds it.
    if (::link(from.constData(), to.constData()) == 0) return ::unlink(from.constData()) == 0;
    return (errno == EPERM || errno == EOPNOTSUPP) && renameIfAbsent(from, to);
}

} // namespace calcorella
