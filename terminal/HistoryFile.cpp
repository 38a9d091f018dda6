// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/HistoryFile.h"

#include "format/Utf8.h"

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

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The stored lines, or nullopt when the text is not a history file: NUL bytes, invalid UTF-8
// or over-long lines.
std::optional<std::vector<std::string>> ParseHistory(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    if (Utf16ToUtf8(Utf8ToUtf16(text)) != text) return std::nullopt;
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (line.size() > HistoryLineLimit) return std::nullopt;
        if (!IsBlank(line)) lines.emplace_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (lines.size() > HistoryLimit)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(HistoryLimit));
    return lines;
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

HistoryFile::HistoryFile(fs::path path) : m_path(std::move(path)) {}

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
    if (IsBlank(line) || line.size() > HistoryLineLimit || line == m_last) return false;
    m_added.emplace_back(line);
    m_last = line;
    return true;
}

void HistoryFile::Save() {
    if (!m_writable || m_added.empty()) return;
    std::optional<std::vector<std::string>> lines = Read();
    if (!lines) return;
    if (IsReadOnly(m_path)) {
        Warn("history file " + Quoted(m_path) +
             " became read-only; this session's lines are not kept");
        return;
    }
    for (const std::string& line : m_added) {
        if (lines->empty() || lines->back() != line) lines->push_back(line);
    }
    if (lines->size() > HistoryLimit)
        lines->erase(lines->begin(), lines->end() - static_cast<std::ptrdiff_t>(HistoryLimit));
    if (!Write(*lines))
        Warn("history file " + Quoted(m_path) +
             " cannot be written; this session's lines are not kept");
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
    std::optional<std::vector<std::string>> lines = ParseHistory(text);
    if (!lines) Warn(name + " is not a history file; it is left as it is");
    return lines;
}

// Writes a new file beside the target and renames it over the target, so that a reader, or a
// session ending at the same moment, sees the old file or the new one and never a mixture.
bool HistoryFile::Write(const std::vector<std::string>& lines) {
    std::error_code ec;
    const bool link = fs::symlink_status(m_path, ec).type() == fs::file_type::symlink;
    const fs::path target = link ? fs::canonical(m_path, ec) : m_path;
    if (link && ec) return false;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    std::mt19937_64 random(std::random_device{}());
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int i = 0; i < TemporaryNameAttempts && file == nullptr; ++i) {
        temporary = target.parent_path() / TemporaryName(target, random);
        file = std::fopen(temporary.c_str(), "wbx");
    }
    if (file == nullptr) return false;
    const bool written = WriteLines(file, lines);
    const bool closed = std::fclose(file) == 0;
    std::error_code ignored;
    // The lines typed may be private: only the user reads them.
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, ignored);
    if (written && closed) {
        fs::rename(temporary, target, ec);
        if (!ec) return true;
    }
    fs::remove(temporary, ignored);
    return false;
}

void HistoryFile::Warn(std::string text) {
    if (m_warned) return;
    m_warned = true;
    m_warning = std::move(text);
}

} // namespace calcorella
