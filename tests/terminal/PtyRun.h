// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs calcorella-cli on a pseudo-terminal, as a person at a terminal would: keys typed into
// it, the screen's bytes read back. POSIX only.

#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace ptytest {

struct PtyCommand {
    std::vector<std::string> args;                                // after the program name
    std::vector<std::pair<std::string, std::string>> environment; // set on top of the test's
    std::vector<std::string> unset;                               // removed from the test's
    std::string errorFile; // standard error goes here, apart from the screen
    std::string inputFile; // standard input from this file instead of the terminal, if set
};

class PtyRun {
public:
    explicit PtyRun(const PtyCommand& command);
    ~PtyRun();
    PtyRun(const PtyRun&) = delete;
    PtyRun& operator=(const PtyRun&) = delete;

    void Type(std::string_view keys);
    // Reads until text shows after everything earlier calls consumed, and consumes it. False
    // when the program ends first or stays silent for a long time (a hang).
    bool Expect(std::string_view text);
    // Reads to the end of the program's output; its exit status, or -1 if it did not exit.
    int Finish();
    // Everything the screen received so far.
    const std::string& Screen() const { return m_screen; }

private:
    bool ReadMore();

    pid_t m_pid = -1;
    int m_master = -1;
    std::string m_screen;
    std::size_t m_consumed = 0;
    bool m_closed = false; // the program has let go of the terminal
};

} // namespace ptytest
