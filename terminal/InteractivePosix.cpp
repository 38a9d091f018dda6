// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX: GNU readline through its callback interface, so that signals are handled by this loop
// between keys: Ctrl+C clears the line, Ctrl+Z and fg give the line back as it was, and a
// session ended by its terminal closing or by SIGTERM keeps its lines as after Ctrl+D. Without
// the library the lines are read as they come.

#include "format/Prompt.h"
#include "terminal/HistoryFile.h"
#include "terminal/Interactive.h"
#include "terminal/NameCompletion.h"
#include "terminal/ReadlinePosix.h"
#include "terminal/StandardStreams.h"
#include "terminal/TerminalIo.h"
#include "terminal/TerminalSession.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <sys/select.h>
#include <unistd.h>

namespace calcorella {

namespace {

// Every ASCII character that cannot be part of a name (letters, digits, '_').
constexpr const char* NameBreaks = " \t\n!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~";

// Ctrl+C, a resized window, Ctrl+Z and fg, and the two that end a session from outside: its
// terminal closing (SIGHUP) and SIGTERM.
constexpr std::array<int, 6> HandledSignals{SIGINT, SIGWINCH, SIGTSTP, SIGCONT, SIGHUP, SIGTERM};

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t suspended = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t ending = 0; // the signal that ends the session

extern "C" void OnSignal(int signal) {
    switch (signal) {
    case SIGINT: interrupted = 1; break;
    case SIGWINCH: resized = 1; break;
    case SIGTSTP: suspended = 1; break;
    case SIGCONT: continued = 1; break;
    default: ending = signal; break;
    }
}

void Install(int signal, struct sigaction* previous = nullptr) {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, previous); // no SA_RESTART: the wait for keys must wake up
}

// The handled signals stay blocked except inside the wait for keys, so that none is lost between
// checking the flags and waiting. One ignored at the start stays ignored (nohup, a shell without
// job control). The end of the scope puts back the handlers and the mask found.
class SignalScope {
public:
    SignalScope() {
        sigset_t handled;
        sigemptyset(&handled);
        for (const int signal : HandledSignals) sigaddset(&handled, signal);
        sigprocmask(SIG_BLOCK, &handled, &m_previousMask);
        m_waiting = m_previousMask;
        for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
            Install(HandledSignals[i], &m_previous[i]);
            if (m_previous[i].sa_handler == SIG_IGN)
                sigaction(HandledSignals[i], &m_previous[i], nullptr);
            else
                sigdelset(&m_waiting, HandledSignals[i]);
        }
    }
    ~SignalScope() {
        for (std::size_t i = 0; i < HandledSignals.size(); ++i)
            sigaction(HandledSignals[i], &m_previous[i], nullptr);
        sigprocmask(SIG_SETMASK, &m_previousMask, nullptr);
    }
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

    // The mask inside the wait for keys.
    const sigset_t& Waiting() const { return m_waiting; }

private:
    sigset_t m_previousMask;
    sigset_t m_waiting;
    std::array<struct sigaction, HandledSignals.size()> m_previous{};
};

// What the signal would have done had it not been handled: for SIGTSTP a stop, from which this
// returns on SIGCONT; for SIGHUP and SIGTERM the end, by that signal, as the parent expects.
void ActAsDefault(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    std::raise(signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr); // the signal takes effect here
    sigprocmask(SIG_BLOCK, &only, nullptr);
    Install(signal);
}

struct Editor {
    const mec::Engine& engine;
    TerminalSession session;
    HistoryFile history;
    bool ended = false;
    bool failed = false;
};

// Readline's callbacks carry no context; this is the one editor they serve.
Editor* editor = nullptr;
const Readline* rl = nullptr;

void ReportWarning(HistoryFile& history) {
    if (const std::optional<std::string> warning = history.TakeWarning()) {
        WriteAll(StandardStream::Error, "calcorella-cli: " + *warning + "\n");
    }
}

void OnLine(char* line) {
    if (line == nullptr) {
        // Removed here, readline does not show a new prompt after Ctrl+D.
        rl->callbackHandlerRemove();
        editor->ended = true;
        return;
    }
    const std::string text(line);
    std::free(line);
    if (editor->history.Add(text)) rl->addHistory(text.c_str());
    std::string out;
    editor->session.Feed(text, out);
    editor->session.Feed("\n", out);
    if (!WriteAll(StandardStream::Output, out)) editor->failed = true;
}

char* NextName(const char* text, int state) {
    static std::vector<std::string> names;
    static std::size_t next = 0;
    if (state == 0) {
        names = CompleteName(editor->engine, text);
        next = 0;
    }
    if (next == names.size()) return nullptr;
    return strdup(names[next++].c_str()); // readline frees each match
}

char** CompleteAt(const char* text, int, int) {
    *rl->attemptedCompletionOver = 1; // names only, never file names
    *rl->completionAppendCharacter = '\0';
    return rl->completionMatches(text, NextName);
}

// The input is UTF-8 whatever the locale says; readline must know it to move over characters
// rather than bytes.
void UseUtf8Characters() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Ctrl+C: the typed line goes, a fresh prompt comes, the session goes on.
void ClearLine() {
    rl->freeLineState();
    rl->callbackSigcleanup();
    rl->echoSignalChar(SIGINT);
    rl->replaceLine("", 1);
    rl->usingHistory();
    rl->crlf();
    rl->onNewLine();
    rl->redisplay();
}

// After a stop: the shell has put the terminal in its own modes meanwhile. Readline's come back
// and the prompt is drawn again with the line as it was.
void Resume() {
    rl->cleanupAfterSignal(); // nothing to undo after Suspend; after SIGSTOP, the modes it set
    rl->resetAfterSignal();
    rl->forcedUpdateDisplay();
}

// Ctrl+Z: the terminal as the shell left it, then the stop. A program that nothing stops (its
// process group has no shell to return to) goes on at once; otherwise SIGCONT resumes it.
void Suspend() {
    rl->echoSignalChar(SIGTSTP);
    rl->cleanupAfterSignal();
    ActAsDefault(SIGTSTP);
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGCONT) != 1) Resume();
}

// Waits for keys and hands them to readline, acting on the signals between keys.
void ReadKeys(const SignalScope& signals) {
    while (!editor->ended && !editor->failed && ending == 0) {
        if (interrupted) {
            interrupted = 0;
            ClearLine();
        }
        if (resized) {
            resized = 0;
            rl->resizeTerminal();
        }
        if (suspended) {
            suspended = 0;
            Suspend();
        }
        if (continued) {
            continued = 0;
            Resume();
        }
        fd_set input;
        FD_ZERO(&input);
        FD_SET(STDIN_FILENO, &input);
        if (pselect(STDIN_FILENO + 1, &input, nullptr, nullptr, nullptr, &signals.Waiting()) < 0) {
            if (errno != EINTR) editor->failed = true;
            continue;
        }
        rl->callbackReadChar();
    }
}

void SetUpReadline(HistoryFile& history) {
    *rl->readlineName = "calcorella"; // for "$if calcorella" in the user's inputrc
    *rl->catchSignals = 0;
    *rl->catchSigwinch = 0;
    *rl->attemptedCompletionFunction = CompleteAt;
    *rl->completerWordBreakCharacters = NameBreaks;
    rl->stifleHistory(static_cast<int>(HistoryLimit));
    for (const std::string& line : history.Load()) rl->addHistory(line.c_str());
}

} // namespace

bool RunInteractive(LineSession& lines, const LineStyle& style) {
    rl = LoadReadline();
    if (rl == nullptr) {
        WriteAll(StandardStream::Error,
                 "calcorella-cli: GNU readline cannot be loaded; lines are read without editing\n");
        TerminalSession session(lines, true, style);
        return RunTerminalSession(session);
    }
    UseUtf8Characters();
    Editor state{lines.Engine(), TerminalSession(lines, false, style),
                 HistoryFile(HistoryPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")))};
    editor = &state;
    SetUpReadline(state.history);
    ReportWarning(state.history);
    const SignalScope signals;
    rl->callbackHandlerInstall(Utf16ToUtf8(Prompt).c_str(), OnLine);
    ReadKeys(signals);
    if (ending != 0) {
        rl->callbackSigcleanup();
        rl->crlf(); // the shell's prompt on a line of its own
    }
    rl->callbackHandlerRemove(); // the terminal's modes as they were
    if (!state.history.Save()) state.failed = true;
    ReportWarning(state.history);
    editor = nullptr;
    if (ending != 0) ActAsDefault(ending);
    return !state.failed;
}

} // namespace calcorella
