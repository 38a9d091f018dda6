// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/TerminalIo.h"

#include "terminal/StandardStreams.h"

#include <array>

namespace calcorella {

namespace {

// Drives a session from the standard streams: input goes in through Feed, the output gathers in
// one string, and Flush writes and empties it. A failed read or write ends the run with false,
// while its cause stays with the stream functions, where ReportStreamFailure looks it up.
constexpr std::size_t ReadSize = 64 * 1024;

std::string_view Failed(StandardStream stream) {
    switch (stream) {
    case StandardStream::Input: return "cannot read standard input";
    case StandardStream::Output: return "cannot write to standard output";
    case StandardStream::Error: break;
    }
    return "cannot write to standard error";
}

bool Flush(std::string& out) {
    const bool written = WriteAll(StandardStream::Output, out);
    out.clear();
    return written;
}

} // namespace

bool RunTerminalSession(TerminalSession& session) {
    std::array<char, ReadSize> buffer;
    std::string out;
    session.Start(out);
    for (;;) {
        // Flushing before the read shows the first prompt, and later the answers to the last
        // piece, before the program waits for input.
        if (!Flush(out)) return false;
        const std::optional<std::size_t> n = ReadInput(buffer);
        if (!n) return false;
        if (*n == 0) break;
        session.Feed(std::string_view(buffer.data(), *n), out);
    }
    session.Finish(out);
    return Flush(out);
}

bool RunExpressions(TerminalSession& session, std::span<const std::string> expressions) {
    std::string out;
    for (const std::string& expression : expressions) {
        session.Feed(expression, out);
        // Without this line break, the expressions "1+2" and "3" would run together as "1+23".
        session.Feed("\n", out);
    }
    session.Finish(out);
    return Flush(out);
}

void ReportStreamFailure() {
    const std::optional<StreamFailure> failure = FirstStreamFailure();
    if (!failure || failure->stream == StandardStream::Error) return;
    WriteAll(StandardStream::Error, "calcorella-cli: " + std::string(Failed(failure->stream)) +
                                        ": " + failure->reason + "\n");
}

} // namespace calcorella
