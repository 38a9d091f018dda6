// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The POSIX side of the locale separators, apart so that only POSIX code sees locale_t.

#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace calcorella {

// Converts a string in the multibyte encoding of `locale`; nullopt if it is not valid there.
std::optional<std::u16string> MultibyteToUtf16(std::string_view text, locale_t locale);

} // namespace calcorella
