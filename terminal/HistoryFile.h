// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines typed at the terminal, kept between runs: UTF-8 text, one line each, the newest
// last. The file is replaced whole (a new file renamed over it, with the old file's mode), so a
// reader never sees half of it; sessions saving together take turns under a lock file beside it
// (history.lock), so that each adds its lines to what the other wrote, and a save merges again when
// the file changed before its rename (another session passed the lock by). A stored line that is
// not UTF-8 or is too long is left out with one warning. A file that cannot be read, is not a
// history file or may not be written is left as it is, with one warning for the session.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calcorella {

inline constexpr std::size_t HistoryLimit = 1000;     // lines kept
inline constexpr std::size_t HistoryLineLimit = 4096; // bytes; a longer line is not kept
// A session holds the lock for a few milliseconds; one that holds it longer is stopped or hung,
// and the others save without it rather than lose their lines. (The one stopped merges their
// lines in when it goes on.)
inline constexpr std::chrono::milliseconds HistoryLockWait{2000};

// $XDG_STATE_HOME/calcorella/history, else $HOME/.local/state/calcorella/history; empty when
// neither is set. Arguments are the two variables' values, null when unset.
std::filesystem::path HistoryPath(const char* stateHome, const char* home);

class HistoryFile {
public:
    explicit HistoryFile(std::filesystem::path path,
                         std::chrono::milliseconds lockWait = HistoryLockWait);

    // The stored lines, oldest first.
    std::vector<std::string> Load();
    // Keeps a typed line unless it is blank, too long, not UTF-8 (a terminal in another encoding)
    // or the same as the one before. Returns whether it was kept, and so belongs in the list of
    // lines to recall.
    bool Add(std::string_view line);
    // Adds the kept lines to the file as it is now (another session may have written it since
    // Load) and keeps the newest HistoryLimit lines. False, with a warning, when the file kept
    // changing under every attempt: the lines are not saved, and the other sessions' are kept.
    bool Save();
    // The session's one warning, once; later troubles are not reported again, but a failed Save
    // always is.
    std::optional<std::string> TakeWarning();
    // Runs inside Save, on every attempt, between reading the file and checking it again before
    // replacing it: lets a test stretch that moment.
    void SetBeforeReplace(std::function<void()> hook) { m_beforeReplace = std::move(hook); }

private:
    enum class Replacing { Done, Failed, FileChanged };

    // Reads the file; nullopt, with a warning, when it must not be used.
    std::optional<std::vector<std::string>> Read();
    Replacing SaveOnce();
    Replacing Write(const std::vector<std::string>& lines, const std::vector<std::string>& merged);
    void Warn(std::string text);
    void Fail(std::string text);

    std::filesystem::path m_path;
    std::chrono::milliseconds m_lockWait;
    std::function<void()> m_beforeReplace;
    bool m_writable = false; // decided by Load
    std::vector<std::string> m_added;
    std::string m_last; // the newest line, stored or added
    std::optional<std::string> m_warning;
    bool m_warned = false;
};

} // namespace calcorella
