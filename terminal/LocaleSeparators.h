// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal and thousands separators of the user's locale (LC_NUMERIC), in UTF-16.

#include "format/DisplaySettings.h"

#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace calcorella {

// Converts a string in the multibyte encoding of `locale`; nullopt if it is not valid there.
std::optional<std::u16string> MultibyteToUtf16(std::string_view text, locale_t locale);

// Sets LC_NUMERIC from the environment and copies its separators into settings. A locale whose
// separators cannot be converted leaves '.' and no grouping.
void ApplyLocaleSeparators(DisplaySettings& settings);

} // namespace calcorella
