// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/Utf8.h"
#include "terminal/StandardStreams.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <windows.h>

namespace calcorella {

namespace {

constexpr wchar_t CtrlZ = 0x1A; // typed at the start of a console line: end of input

HANDLE Handle(StandardStream stream) {
    switch (stream) {
    case StandardStream::Input: return GetStdHandle(STD_INPUT_HANDLE);
    case StandardStream::Output: return GetStdHandle(STD_OUTPUT_HANDLE);
    case StandardStream::Error: return GetStdHandle(STD_ERROR_HANDLE);
    }
    return INVALID_HANDLE_VALUE;
}

std::optional<StreamFailure> firstFailure;

// The system's words for the error, without the line break and full stop that end them.
std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string message;
    if (length > 0) message.assign(reinterpret_cast<const char16_t*>(text), length);
    LocalFree(text);
    while (!message.empty() &&
           std::u16string_view(u" .\r\n").find(message.back()) != std::u16string_view::npos)
        message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : Utf16ToUtf8(message);
}

// Takes GetLastError() as the failed call left it.
void NoteFailure(StandardStream stream) {
    if (!firstFailure) firstFailure = StreamFailure{stream, SystemMessage(GetLastError())};
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The colour of error lines is an escape sequence, which a console reads only when asked to.
void ReadEscapes(HANDLE console) {
    DWORD mode = 0;
    if (GetConsoleMode(console, &mode))
        SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// A console delivers UTF-16; a pair split between two reads waits here for its second half.
char16_t pendingHighSurrogate = 0;

std::optional<std::size_t> ReadConsoleUtf8(HANDLE console, std::span<char> buffer) {
    // One UTF-16 unit becomes at most three UTF-8 bytes.
    std::u16string units(buffer.size() / 3, u'\0');
    std::size_t kept = 0;
    if (pendingHighSurrogate != 0) units[kept++] = pendingHighSurrogate;
    pendingHighSurrogate = 0;
    DWORD read = 0;
    const auto room = static_cast<DWORD>(units.size() - kept);
    if (!ReadConsoleW(console, units.data() + kept, room, &read, nullptr)) {
        NoteFailure(StandardStream::Input);
        return std::nullopt;
    }
    if (read == 0 || units[kept] == CtrlZ) return std::size_t{0};
    units.resize(kept + read);
    if (IsHighSurrogate(units.back())) {
        pendingHighSurrogate = units.back();
        units.pop_back();
    }
    std::string bytes;
    AppendUtf8(bytes, units);
    std::memcpy(buffer.data(), bytes.data(), bytes.size());
    return bytes.size();
}

} // namespace

bool IsTerminal(StandardStream stream) {
    return IsConsole(Handle(stream));
}

std::optional<std::size_t> ReadInput(std::span<char> buffer) {
    const HANDLE input = Handle(StandardStream::Input);
    if (IsConsole(input)) return ReadConsoleUtf8(input, buffer);
    DWORD read = 0;
    if (ReadFile(input, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
        return static_cast<std::size_t>(read);
    // A pipe whose writer has gone is the end of input, not an error.
    if (GetLastError() == ERROR_BROKEN_PIPE) return std::size_t{0};
    NoteFailure(StandardStream::Input);
    return std::nullopt;
}

bool WriteAll(StandardStream stream, std::string_view bytes) {
    const HANDLE handle = Handle(stream);
    if (IsConsole(handle)) {
        ReadEscapes(handle);
        const std::u16string text = Utf8ToUtf16(bytes);
        std::u16string_view left = text;
        while (!left.empty()) {
            DWORD written = 0;
            const auto count = static_cast<DWORD>(std::min<std::size_t>(left.size(), 16384));
            if (!WriteConsoleW(handle, left.data(), count, &written, nullptr) || written == 0) {
                NoteFailure(stream);
                return false;
            }
            left.remove_prefix(written);
        }
        return true;
    }
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!WriteFile(handle, bytes.data(), count, &written, nullptr)) {
            NoteFailure(stream);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

std::optional<StreamFailure> FirstStreamFailure() {
    return firstFailure;
}

} // namespace calcorella
