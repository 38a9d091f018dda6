// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/LocaleSeparators.h"

#include <optional>
#include <string>
#include <windows.h>

namespace calcorella {

namespace {

// One item of the user's regional settings; nullopt when Windows cannot give it.
std::optional<std::u16string> UserLocaleText(LCTYPE item) {
    wchar_t buffer[LOCALE_NAME_MAX_LENGTH];
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, buffer, LOCALE_NAME_MAX_LENGTH);
    if (length <= 0) return std::nullopt;
    // wchar_t is UTF-16 on Windows; the count includes the terminating NUL.
    return std::u16string(buffer, buffer + length - 1);
}

} // namespace

void ApplyLocaleSeparators(DisplaySettings& settings) {
    const auto decimal = UserLocaleText(LOCALE_SDECIMAL);
    const auto thousands = UserLocaleText(LOCALE_STHOUSAND);
    if (!decimal || decimal->empty() || !thousands) return;
    settings.DecimalSeparator = *decimal;
    settings.ThousandSeparator = *thousands;
}

} // namespace calcorella
