// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/StandardStreams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace calcorella {

namespace {

// Reads and writes the standard descriptors with plain POSIX calls, starting a call again when a
// signal interrupted it. On any other error NoteFailure records the stream and the system's
// message, and the caller gets nullopt or false. The record is kept for the rest of the run, so
// FirstStreamFailure can be asked after the work has ended.
int Descriptor(StandardStream stream) {
    switch (stream) {
    case StandardStream::Input: return STDIN_FILENO;
    case StandardStream::Output: return STDOUT_FILENO;
    case StandardStream::Error: return STDERR_FILENO;
    }
    return STDERR_FILENO;
}

std::optional<StreamFailure> firstFailure;

// Takes errno as the failed call left it.
void NoteFailure(StandardStream stream) {
    // The message is copied into a std::string at once, since a later strerror call may overwrite
    // its text.
    if (!firstFailure) firstFailure = StreamFailure{stream, std::strerror(errno)};
}

} // namespace

bool IsTerminal(StandardStream stream) {
    return isatty(Descriptor(stream)) == 1;
}

std::optional<std::size_t> ReadInput(std::span<char> buffer) {
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) {
            NoteFailure(StandardStream::Input);
            return std::nullopt;
        }
    }
}

bool WriteAll(StandardStream stream, std::string_view bytes) {
    const int fd = Descriptor(stream);
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            NoteFailure(stream);
            return false;
        }
        // write may take only part of the bytes, say 4096 of 10000; the next round then offers the
        // remaining 5904.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<StreamFailure> FirstStreamFailure() {
    return firstFailure;
}

} // namespace calcorella
