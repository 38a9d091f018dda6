// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace calcorella {

namespace {

constexpr std::chrono::milliseconds RetryEvery{10};

} // namespace

// flock() rather than fcntl(): its locks belong to the open file, so that two objects of one
// process exclude each other too, and closing another descriptor of the file drops nothing.
FileLock::FileLock(const std::filesystem::path& path, std::chrono::milliseconds wait) {
    // Something else than a regular file there (a FIFO, a device) is no lock file, and opening
    // it must not wait.
    const int fd = ::open(
        path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(RetryEvery);
    }
    ::close(fd);
}

FileLock::~FileLock() {
    if (m_fd >= 0) ::close(m_fd); // closing releases the lock
}

} // namespace calcorella
