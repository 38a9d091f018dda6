// SPDX-License-Identifier: GPL-3.0-or-later
// calcorella-cli: the calculator on standard input and output, or on its arguments.

#include "app/CliMain.h"
#include "format/LocaleSeparators.h"
#include "identity/Identity.h"
#include "terminal/CliOptions.h"
#include "terminal/ExitStatus.h"
#include "terminal/Interactive.h"
#include "terminal/StandardStreams.h"
#include "terminal/TerminalIo.h"
#include "terminal/TerminalSession.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace calcorella;

constexpr std::string_view ProgramName = "calcorella-cli";

// Expressions on the command line come first, and standard input is then left unread. Otherwise
// the interactive mode needs a terminal at both ends; with either one redirected, a plain session
// handles the lines.
int Run(const CliOptions& options) {
    LineSession lines(options.settings);
    ApplyLocaleSeparators(lines.Settings());
    const LineStyle style =
        ChooseLineStyle(IsTerminal(StandardStream::Output), options.color, std::getenv("NO_COLOR"));
    if (!options.expressions.empty()) {
        TerminalSession session(lines, false, style);
        const bool written = RunExpressions(session, options.expressions);
        // An error report counts towards the status here even at a terminal, unlike in the session
        // on standard input below.
        return SessionExitStatus(written, session.ErrorReported());
    }
    const bool typed = IsTerminal(StandardStream::Input);
    if (typed && IsTerminal(StandardStream::Output)) {
        return RunInteractive(lines, style) ? AllEvaluated : ReadWriteFailed;
    }
    // Input typed while output goes to a file still arrives here, with typed true.
    TerminalSession session(lines, typed, style);
    const bool ok = RunTerminalSession(session);
    // Someone typing has seen the error reports; a script learns of them from the status.
    return SessionExitStatus(ok, session.ErrorReported() && !typed);
}

// Exit status 3 comes with a line saying what failed.
int Explained(int status) {
    if (status == ReadWriteFailed) ReportStreamFailure();
    return status;
}

} // namespace

int CliMain(const std::vector<std::string>& arguments) {
    // The words point into the strings of arguments, which must stay alive and unchanged while
    // they are used.
    std::vector<const char*> words;
    for (const std::string& argument : arguments) words.push_back(argument.c_str());
    const CliParseResult parsed = ParseCliOptions(words);
    // Tested before help and version, so a faulty command line is refused even if it also asks for
    // one of them. The status stays BadCommandLine whether or not the message could be written.
    if (!parsed.error.empty()) {
        const std::string message = std::string(ProgramName) + ": " + parsed.error + "\n";
        WriteAll(StandardStream::Error, message + std::string(CliUsage()));
        return BadCommandLine;
    }
    // With both help and version requested, only the help is written.
    if (parsed.options.help) {
        return Explained(WriteAll(StandardStream::Output, CliUsage()) ? AllEvaluated
                                                                      : ReadWriteFailed);
    }
    if (parsed.options.version) {
        const std::string version =
            std::string(ProgramName) + " " + calcorella::identity::Version + "\n";
        return Explained(WriteAll(StandardStream::Output, version) ? AllEvaluated
                                                                   : ReadWriteFailed);
    }
    return Explained(Run(parsed.options));
}
