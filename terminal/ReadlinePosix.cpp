// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/ReadlinePosix.h"

#include <dlfcn.h>
#include <optional>
#include <string>

namespace calcorella {

namespace {

// Fills `entry` with the named symbol; false when the library lacks it.
template <typename T> bool Find(void* library, const char* name, T& entry) {
    // dlsym checks the name alone, so the type of each field must match the library's declaration.
    // For a variable such as rl_catch_signals the entry is its address, and writing through it
    // changes readline's own setting.
    entry = reinterpret_cast<T>(dlsym(library, name));
    return entry != nullptr;
}

// All or nothing: a table is returned only with every entry filled, so callers need not test
// single pointers.
std::optional<Readline> Load() {
    // The version the program was built against.
    const std::string name = "libreadline.so." + std::to_string(RL_VERSION_MAJOR);
    // RTLD_NOW resolves the library's own undefined functions here, so a missing one fails the
    // load rather than a later call. RTLD_LOCAL keeps its symbols from libraries loaded
    // afterwards.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    Readline rl{};
    // The chain stops at the first missing symbol and leaves the later entries null; such a
    // partial table is dropped below.
    const bool found =
        Find(library, "rl_callback_handler_install", rl.callbackHandlerInstall) &&
        Find(library, "rl_callback_handler_remove", rl.callbackHandlerRemove) &&
        Find(library, "rl_callback_read_char", rl.callbackReadChar) &&
        Find(library, "rl_callback_sigcleanup", rl.callbackSigcleanup) &&
        Find(library, "rl_free_line_state", rl.freeLineState) &&
        Find(library, "rl_echo_signal_char", rl.echoSignalChar) &&
        Find(library, "rl_replace_line", rl.replaceLine) && Find(library, "rl_crlf", rl.crlf) &&
        Find(library, "rl_on_new_line", rl.onNewLine) &&
        Find(library, "rl_redisplay", rl.redisplay) &&
        Find(library, "rl_resize_terminal", rl.resizeTerminal) &&
        Find(library, "rl_cleanup_after_signal", rl.cleanupAfterSignal) &&
        Find(library, "rl_reset_after_signal", rl.resetAfterSignal) &&
        Find(library, "rl_forced_update_display", rl.forcedUpdateDisplay) &&
        Find(library, "rl_completion_matches", rl.completionMatches) &&
        Find(library, "add_history", rl.addHistory) &&
        Find(library, "using_history", rl.usingHistory) &&
        Find(library, "stifle_history", rl.stifleHistory) &&
        Find(library, "rl_readline_name", rl.readlineName) &&
        Find(library, "rl_catch_signals", rl.catchSignals) &&
        Find(library, "rl_catch_sigwinch", rl.catchSigwinch) &&
        Find(library, "rl_attempted_completion_function", rl.attemptedCompletionFunction) &&
        Find(library, "rl_completer_word_break_characters", rl.completerWordBreakCharacters) &&
        Find(library, "rl_attempted_completion_over", rl.attemptedCompletionOver) &&
        Find(library, "rl_completion_append_character", rl.completionAppendCharacter);
    if (!found) {
        dlclose(library);
        return std::nullopt;
    }
    return rl; // the library stays loaded for the rest of the run
}

} // namespace

const Readline* LoadReadline() {
    // Load runs on the first call alone. A failure is remembered too, so later calls return null
    // without trying again, and a success gives every caller a pointer to the same table.
    static const std::optional<Readline> readline = Load();
    return readline ? &*readline : nullptr;
}

} // namespace calcorella
