// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/HistoryFile.h"

#include "format/Utf8.h"
#include "terminal/FileLock.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

namespace calcorella {

namespace fs = std::filesystem;

namespace {

// Full lines of the longest kind; anything larger was not written by this program.
constexpr std::uintmax_t MaxFileSize = HistoryLimit * (HistoryLineLimit + 1);
constexpr int TemporaryNameAttempts = 8;
// Each attempt takes milliseconds; a file changed under every one of them is not settling.
constexpr int SaveAttempts = 3;

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool IsUtf8(std::string_view text) {
    return Utf16ToUtf8(Utf8ToUtf16(text)) == text;
}

// What the writer may store: exactly the lines the reader gives back.
bool IsStorable(std::string_view line) {
    return !IsBlank(line) && line.size() <= HistoryLineLimit &&
           line.find('\0') == std::string_view::npos && IsUtf8(line);
}

struct StoredLines {
    std::vector<std::string> lines;
    std::size_t left = 0; // not UTF-8 or too long: an earlier version wrote what was typed
};

// The stored lines, or nullopt when the text is not a history file at all (NUL bytes: a binary
// file). A bad line costs only itself.
std::optional<StoredLines> ParseHistory(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    StoredLines stored;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (IsStorable(line))
            stored.lines.emplace_back(line);
        else if (!IsBlank(line))
            ++stored.left;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (stored.lines.size() > HistoryLimit)
        stored.lines.erase(stored.lines.begin(),
                           stored.lines.end() - static_cast<std::ptrdiff_t>(HistoryLimit));
    return stored;
}

bool IsReadOnly(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::string TemporaryName(const fs::path& target, std::mt19937_64& random) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    return target.filename().string() + suffix;
}

// The mode of the file replaced, so that a file made readable to others stays so; the lines typed
// may be private, so a new file is the user's alone.
fs::perms NewFileMode(const fs::path& target) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (ec || status.type() != fs::file_type::regular)
        return fs::perms::owner_read | fs::perms::owner_write;
    return status.permissions() & fs::perms::mask;
}

bool WriteLines(std::FILE* file, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) return false;
        if (std::fputc('\n', file) == EOF) return false;
    }
    return std::fflush(file) == 0;
}

} // namespace

fs::path HistoryPath(const char* stateHome, const char* home) {
    // A relative XDG_STATE_HOME is invalid and ignored, as the XDG rules say.
    if (stateHome != nullptr && fs::path(stateHome).is_absolute())
        return fs::path(stateHome) / "calcorella" / "history";
    if (home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "state" / "calcorella" / "history";
    return {};
}

HistoryFile::HistoryFile(fs::path path, std::chrono::milliseconds lockWait)
    : m_path(std::move(path)), m_lockWait(lockWait) {}

std::vector<std::string> HistoryFile::Load() {
    if (m_path.empty()) {
        Warn("no home folder for the history file; this session's lines are not kept");
        return {};
    }
    std::optional<std::vector<std::string>> lines = Read();
    if (!lines) return {};
    m_writable = !IsReadOnly(m_path);
    if (!m_writable)
        Warn("history file " + Quoted(m_path) + " is read-only; this session's lines are not kept");
    if (!lines->empty()) m_last = lines->back();
    return std::move(*lines);
}

bool HistoryFile::Add(std::string_view line) {
    if (!IsStorable(line) || line == m_last) return false;
    m_added.emplace_back(line);
    m_last = line;
    return true;
}

// Reading, merging and replacing are one turn under the lock: a session reading between another's
// read and rename would otherwise rename its merge over the other's and drop its lines. A session
// that waited too long saves without its turn, so every save also checks, just before its rename,
// that the file still holds what it merged, and merges again if not.
bool HistoryFile::Save() {
    if (!m_writable || m_added.empty()) return true;
    std::error_code ec;
    fs::create_directories(m_path.parent_path(), ec); // the lock file's place; Write tells
    const FileLock lock(m_path.string() + ".lock", m_lockWait);
    for (int attempt = 0; attempt < SaveAttempts; ++attempt) {
        if (SaveOnce() != Replacing::FileChanged) return true;
    }
    Fail("history file " + Quoted(m_path) +
         " kept changing while it was saved; this session's lines are not kept");
    return false;
}

// A file that may not be used has its warning and is left as it is.
HistoryFile::Replacing HistoryFile::SaveOnce() {
    const std::optional<std::vector<std::string>> stored = Read();
    if (!stored) return Replacing::Failed;
    if (IsReadOnly(m_path)) {
        Warn("history file " + Quoted(m_path) +
             " became read-only; this session's lines are not kept");
        return Replacing::Failed;
    }
    std::vector<std::string> lines = *stored;
    for (const std::string& line : m_added) {
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }
    if (lines.size() > HistoryLimit)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(HistoryLimit));
    if (m_beforeReplace) m_beforeReplace();
    const Replacing replacing = Write(lines, *stored);
    if (replacing == Replacing::Failed)
        Warn("history file " + Quoted(m_path) +
             " cannot be written; this session's lines are not kept");
    return replacing;
}

std::optional<std::string> HistoryFile::TakeWarning() {
    std::optional<std::string> warning = std::move(m_warning);
    m_warning.reset();
    return warning;
}

std::optional<std::vector<std::string>> HistoryFile::Read() {
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(m_path, ec);
    if (link.type() == fs::file_type::not_found) return std::vector<std::string>{};
    // A link is followed only to a regular file; nothing at the other end is not a file to create.
    const fs::file_status target = fs::status(m_path, ec);
    const std::string name = "history file " + Quoted(m_path);
    if (target.type() != fs::file_type::regular) {
        Warn(name + " is not a regular file; it is left as it is");
        return std::nullopt;
    }
    if (fs::file_size(m_path, ec) > MaxFileSize && !ec) {
        Warn(name + " is not a history file; it is left as it is");
        return std::nullopt;
    }
    std::ifstream in(m_path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        Warn(name + " cannot be read; it is left as it is");
        return std::nullopt;
    }
    std::optional<StoredLines> stored = ParseHistory(text);
    if (!stored) {
        Warn(name + " is not a history file; it is left as it is");
        return std::nullopt;
    }
    if (stored->left > 0)
        Warn(name + " holds " + std::to_string(stored->left) +
             " line(s) that are not UTF-8 text or are too long; they are left out");
    return std::move(stored->lines);
}

// Writes a new file beside the target and renames it over the target, so that a reader, or a
// session ending at the same moment, sees the old file or the new one and never a mixture.
// Nothing is renamed when the file no longer holds the lines `merged` came from.
HistoryFile::Replacing HistoryFile::Write(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& merged) {
    std::error_code ec;
    const bool link = fs::symlink_status(m_path, ec).type() == fs::file_type::symlink;
    const fs::path target = link ? fs::canonical(m_path, ec) : m_path;
    if (link && ec) return Replacing::Failed;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return Replacing::Failed;
    std::mt19937_64 random(std::random_device{}());
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int i = 0; i < TemporaryNameAttempts && file == nullptr; ++i) {
        temporary = target.parent_path() / TemporaryName(target, random);
        file = std::fopen(temporary.c_str(), "wbx");
    }
    if (file == nullptr) return Replacing::Failed;
    std::error_code ignored;
    fs::permissions(temporary, NewFileMode(target), ec); // before any line is in it
    const bool written = !ec && WriteLines(file, lines);
    const bool closed = std::fclose(file) == 0;
    if (written && closed) {
        if (Read() != merged) {
            fs::remove(temporary, ignored);
            return Replacing::FileChanged;
        }
        fs::rename(temporary, target, ec);
        if (!ec) return Replacing::Done;
    }
    fs::remove(temporary, ignored);
    return Replacing::Failed;
}

void HistoryFile::Warn(std::string text) {
    if (m_warned) return;
    Fail(std::move(text));
}

// Said whatever was said before: the session's status tells of it too.
void HistoryFile::Fail(std::string text) {
    m_warned = true;
    m_warning = std::move(text);
}

} // namespace calcorella
