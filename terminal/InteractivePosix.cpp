// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX: GNU readline through its callback interface, so that Ctrl+C is a signal this loop
// handles between keys rather than one that ends the program. Without the library the lines
// are read as they come.

#include "format/Prompt.h"
#include "terminal/HistoryFile.h"
#include "terminal/Interactive.h"
#include "terminal/NameCompletion.h"
#include "terminal/ReadlinePosix.h"
#include "terminal/StandardStreams.h"
#include "terminal/TerminalIo.h"
#include "terminal/TerminalSession.h"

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

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t resized = 0;

extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

extern "C" void OnResize(int) {
    resized = 1;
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

void Install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr); // no SA_RESTART: the wait below must wake up
}

// Waits for keys and hands them to readline. The two signals stay blocked except inside the
// wait, so none is lost between checking the flags and waiting.
void ReadKeys() {
    sigset_t handled;
    sigemptyset(&handled);
    sigaddset(&handled, SIGINT);
    sigaddset(&handled, SIGWINCH);
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &handled, &previous);
    sigset_t waiting = previous;
    sigdelset(&waiting, SIGINT);
    sigdelset(&waiting, SIGWINCH);
    Install(SIGINT, OnInterrupt);
    Install(SIGWINCH, OnResize);
    while (!editor->ended && !editor->failed) {
        if (interrupted) {
            interrupted = 0;
            ClearLine();
        }
        if (resized) {
            resized = 0;
            rl->resizeTerminal();
        }
        fd_set input;
        FD_ZERO(&input);
        FD_SET(STDIN_FILENO, &input);
        if (pselect(STDIN_FILENO + 1, &input, nullptr, nullptr, nullptr, &waiting) < 0) {
            if (errno != EINTR) editor->failed = true;
            continue;
        }
        rl->callbackReadChar();
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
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
    rl->callbackHandlerInstall(Utf16ToUtf8(Prompt).c_str(), OnLine);
    ReadKeys();
    rl->callbackHandlerRemove();
    state.history.Save();
    ReportWarning(state.history);
    editor = nullptr;
    return !state.failed;
}

} // namespace calcorella
