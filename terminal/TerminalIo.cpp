// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/TerminalIo.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace calcorella {

namespace {

constexpr std::size_t ReadSize = 64 * 1024;

bool WriteAll(int fd, std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    data.clear();
    return true;
}

} // namespace

bool RunTerminalSession(TerminalSession& session, int input, int output) {
    std::array<char, ReadSize> buffer;
    std::string out;
    session.Start(out);
    for (;;) {
        if (!WriteAll(output, out)) return false;
        const ssize_t n = read(input, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        session.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)), out);
    }
    session.Finish(out);
    return WriteAll(output, out);
}

} // namespace calcorella
