// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An advisory lock on a file kept for the purpose, held for the object's life. Processes (and
// objects of one process) taking the lock of the same file take turns. A lock file is never
// removed: one removed while another process waits on it would let two hold "the" lock.

#include <chrono>
#include <filesystem>

namespace calcorella {

class FileLock {
public:
    // Waits at most `wait` for the lock, making the file if need be.
    FileLock(const std::filesystem::path& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the time ran out or the file could not be opened.
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace calcorella
