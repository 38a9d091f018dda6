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
    // A small shell between, as a shell with job control: the program runs as a job in the
    // foreground. When the job stops, the shell puts the terminal back in its own modes, writes
    // "[stopped]" and continues the job in the foreground (fg). When the job ends, it writes
    // "[line mode]" if the terminal is back in line mode with echo, else "[raw mode]", and
    // exits with the job's status.
    bool jobControl = false;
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
    // Sends the signal to the terminal's foreground process group: the program, also as a job.
    void SignalProgram(int signal);
    // Closes the terminal, as when its window is closed.
    void Hangup();
    // Reads to the end of the program's output; its exit status, 128 + N when signal N ended
    // it (as a shell says), or -1 if it did not end.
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
