// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GNU readline, loaded when interactive use begins, so that one-shot and piped runs do not pay
// for loading it (and the terminal database library) at every start.

#include <readline/history.h>
#include <readline/readline.h>

namespace calcorella {

struct Readline {
    decltype(&::rl_callback_handler_install) callbackHandlerInstall;
    decltype(&::rl_callback_handler_remove) callbackHandlerRemove;
    decltype(&::rl_callback_read_char) callbackReadChar;
    decltype(&::rl_callback_sigcleanup) callbackSigcleanup;
    decltype(&::rl_free_line_state) freeLineState;
    decltype(&::rl_echo_signal_char) echoSignalChar;
    decltype(&::rl_replace_line) replaceLine;
    decltype(&::rl_crlf) crlf;
    decltype(&::rl_on_new_line) onNewLine;
    decltype(&::rl_redisplay) redisplay;
    decltype(&::rl_resize_terminal) resizeTerminal;
    decltype(&::rl_cleanup_after_signal) cleanupAfterSignal;
    decltype(&::rl_reset_after_signal) resetAfterSignal;
    decltype(&::rl_forced_update_display) forcedUpdateDisplay;
    decltype(&::rl_completion_matches) completionMatches;
    decltype(&::add_history) addHistory;
    decltype(&::using_history) usingHistory;
    decltype(&::stifle_history) stifleHistory;
    decltype(&::rl_readline_name) readlineName;
    decltype(&::rl_catch_signals) catchSignals;
    decltype(&::rl_catch_sigwinch) catchSigwinch;
    decltype(&::rl_attempted_completion_function) attemptedCompletionFunction;
    decltype(&::rl_completer_word_break_characters) completerWordBreakCharacters;
    decltype(&::rl_attempted_completion_over) attemptedCompletionOver;
    decltype(&::rl_completion_append_character) completionAppendCharacter;
};

// The library's entry points, or null when it cannot be loaded.
const Readline* LoadReadline();

} // namespace calcorella
