// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the text on the Windows clipboard as UTF-8, so that a test under Wine can read what the
// window copied where Wine keeps it. Status 1 when the clipboard holds no text.

#include <cstdio>
#include <string>
#include <windows.h>

int main() {
    if (!OpenClipboard(nullptr)) return 1;
    std::string utf8;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int size =
                WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
            if (size > 0) {
                utf8.resize(static_cast<std::size_t>(size));
                WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
                utf8.pop_back(); // the terminating zero
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (utf8.empty()) return 1;
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}
