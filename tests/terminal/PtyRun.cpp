// SPDX-License-Identifier: GPL-3.0-or-later
#include "PtyRun.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <string_view>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace ptytest {

namespace {

// Only a guard against a hung program; no test depends on how fast anything is.
constexpr int SilenceLimitMs = 20000;

// Differs from 126 (a redirection failed) and 127 (execv failed), so the status from Finish hints
// at which step broke.
constexpr int ShellFailed = 125;

// Returns only by _exit, which keeps the forked copy of the test runner from running its exit
// handlers and flushing its buffers. The argument pointers borrow from command, which lives until
// execv replaces the process.
[[noreturn]] void RunProgram(const PtyCommand& command) {
    std::vector<char*> argv{const_cast<char*>(CALCORELLA_CLI_PATH)};
    for (const std::string& arg : command.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

void Say(std::string_view text) {
    if (write(STDOUT_FILENO, text.data(), text.size()) < 0) _exit(ShellFailed);
}

bool InLineMode() {
    termios modes{};
    return tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & ICANON) != 0 &&
           (modes.c_lflag & ECHO) != 0;
}

// What a shell with job control does around one foreground job.
[[noreturn]] void RunShell(const PtyCommand& command) {
    // Taken before the fork, so the job cannot have changed the modes yet. Standard input must be
    // the terminal: with an inputFile that is a regular file this fails and the shell exits with
    // 125.
    termios shellModes{};
    if (tcgetattr(STDIN_FILENO, &shellModes) != 0) _exit(ShellFailed);
    signal(SIGTTOU, SIG_IGN); // the shell takes the terminal back from the background
    const pid_t job = fork();
    if (job < 0) _exit(ShellFailed);
    if (job == 0) {
        // Parent and child both set the group and the foreground, since either may run first after
        // the fork.
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        // An ignored signal stays ignored across execv, so the program would otherwise inherit the
        // shell's setting.
        signal(SIGTTOU, SIG_DFL);
        RunProgram(command);
    }
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    for (;;) {
        int status = 0;
        // WUNTRACED makes a stop return too; without it the shell would wait on a stopped job for
        // good.
        if (waitpid(job, &status, WUNTRACED) != job) _exit(ShellFailed);
        if (WIFSTOPPED(status)) {
            // The order matters: take the terminal, restore the modes, write the message, and give
            // the terminal back before SIGCONT, so that the job wakes up in the foreground.
            tcsetpgrp(STDIN_FILENO, getpgrp());
            tcsetattr(STDIN_FILENO, TCSADRAIN, &shellModes);
            Say("\r\n[stopped]\r\n");
            tcsetpgrp(STDIN_FILENO, job);
            kill(-job, SIGCONT);
            continue;
        }
        // The modes are read before anything else touches them, so they are what the job left
        // behind.
        Say(InLineMode() ? "[line mode]\r\n" : "[raw mode]\r\n");
        _exit(WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status));
    }
}

[[noreturn]] void RunChild(const PtyCommand& command) {
    // Removal comes first, so a name in both lists ends up set.
    for (const std::string& name : command.unset) unsetenv(name.c_str());
    for (const auto& [name, value] : command.environment) setenv(name.c_str(), value.c_str(), 1);
    if (!command.inputFile.empty()) {
        const int input = open(command.inputFile.c_str(), O_RDONLY);
        if (input < 0 || dup2(input, STDIN_FILENO) < 0) _exit(126);
    }
    const int error = open(command.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (error < 0 || dup2(error, STDERR_FILENO) < 0) _exit(126);
    if (command.jobControl) RunShell(command);
    RunProgram(command);
}

// A machine without pseudo-terminals (a chroot without /dev/pts) cannot run these tests at all;
// they are skipped there with one message instead of failing one by one.
class PseudoTerminals : public ::testing::Environment {
    void SetUp() override {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0) GTEST_SKIP() << "no pseudo-terminals here (is /dev/pts mounted?)";
        close(master);
    }
};

// The variable exists only so that the registration runs during static initialization, before the
// tests start. GoogleTest owns and deletes the object.
const auto* const pseudoTerminals = ::testing::AddGlobalTestEnvironment(new PseudoTerminals);

} // namespace

PtyRun::PtyRun(const PtyCommand& command) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    m_pid = forkpty(&m_master, nullptr, nullptr, &size);
    if (m_pid == 0) RunChild(command);
}

// With job control the program is in a group of its own, so killing m_pid alone would leave it
// running. The group is looked up through m_master, hence before the close.
PtyRun::~PtyRun() {
    if (m_master >= 0) {
        const pid_t foreground = tcgetpgrp(m_master);
        if (foreground > 0) kill(-foreground, SIGKILL);
    }
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0) close(m_master);
}

// A write may take only part of the keys, so the rest is sent again. On an error other than EINTR
// the remaining keys are dropped without a report.
void PtyRun::Type(std::string_view keys) {
    while (!keys.empty() && m_master >= 0) {
        const ssize_t n = write(m_master, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PtyRun::SignalProgram(int signal) {
    const pid_t foreground = m_master >= 0 ? tcgetpgrp(m_master) : -1;
    if (foreground > 0) kill(-foreground, signal);
}

void PtyRun::Hangup() {
    if (m_master >= 0) close(m_master);
    m_master = -1;
}

// False means silence, an error or the end, but only a failed or empty read sets m_closed. Finish
// relies on that difference.
bool PtyRun::ReadMore() {
    pollfd ready{m_master, POLLIN, 0};
    if (m_master < 0 || poll(&ready, 1, SilenceLimitMs) <= 0) return false;
    std::array<char, 4096> buffer;
    const ssize_t n = read(m_master, buffer.data(), buffer.size());
    if (n <= 0) {
        m_closed = true; // EIO once the program has closed the terminal
        return false;
    }
    m_screen.append(buffer.data(), static_cast<std::size_t>(n));
    return true;
}

// The search covers all text kept since the last match, so a text split over two reads is still
// found. A miss leaves m_consumed where it was.
bool PtyRun::Expect(std::string_view text) {
    for (;;) {
        const std::size_t at = m_screen.find(text, m_consumed);
        if (at != std::string::npos) {
            m_consumed = at + text.size();
            return true;
        }
        if (!ReadMore()) return false;
    }
}

int PtyRun::Finish() {
    while (ReadMore()) {
    }
    // waitpid below blocks, so a program that still holds the terminal is given up here. After
    // Hangup there is nothing left to read, and the wait goes ahead.
    if (m_pid <= 0 || (m_master >= 0 && !m_closed)) return -1;
    int status = 0;
    const pid_t done = waitpid(m_pid, &status, 0);
    // The process is reaped and its number may be reused, so the destructor must not signal it.
    m_pid = -1;
    if (done <= 0) return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace ptytest
