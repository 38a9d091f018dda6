// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/LocaleSeparatorsPosix.h"

#include "format/LocaleSeparators.h"

#include <clocale>
#include <cwchar>

namespace calcorella {

namespace {

// Takes the decimal and thousands separators from the C library's numeric locale and stores them
// in the display settings as UTF-16. ApplyLocaleSeparators gets both as multibyte strings, and
// MultibyteToUtf16 decodes each under a temporary thread locale, passing one wide character at a
// time to AppendWide, which splits those above U+FFFF into surrogate pairs. The settings change
// only if both conversions succeed.
void AppendWide(std::u16string& out, wchar_t c) {
    const auto code = static_cast<char32_t>(c);
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
        return;
    }
    out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
}

// mbrtowc reads the calling thread's locale; this one is switched in for the conversion only.
class ScopedThreadLocale {
public:
    explicit ScopedThreadLocale(locale_t locale) : m_previous(uselocale(locale)) {}
    ~ScopedThreadLocale() { uselocale(m_previous); }
    ScopedThreadLocale(const ScopedThreadLocale&) = delete;
    ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;

private:
    locale_t m_previous;
};

} // namespace

std::optional<std::u16string> MultibyteToUtf16(std::string_view text, locale_t locale) {
    const ScopedThreadLocale scope(locale);
    std::u16string out;
    std::mbstate_t state{};
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, p, left, &state);
        // -1 means an invalid sequence and -2 an incomplete one. All remaining bytes were offered,
        // so an incomplete one can't be finished later and fails as well.
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            return std::nullopt;
        }
        if (used == 0) break; // an embedded NUL ends the string
        AppendWide(out, c);
        p += used;
        left -= used;
    }
    return out;
}

void ApplyLocaleSeparators(DisplaySettings& settings) {
    // This switches LC_NUMERIC for the whole process and is not undone here; localeconv below
    // depends on it.
    const char* name = std::setlocale(LC_NUMERIC, "");
    if (name == nullptr) return;
    const lconv* conventions = std::localeconv();
    // The separators are encoded as the numeric locale's own character set says.
    const locale_t encoding = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
    if (encoding == static_cast<locale_t>(nullptr)) return;
    const auto decimal = MultibyteToUtf16(conventions->decimal_point, encoding);
    const auto thousands = MultibyteToUtf16(conventions->thousands_sep, encoding);
    // Both conversions have put the previous thread locale back by now, so the freed locale is no
    // longer in use.
    freelocale(encoding);
    // Both separators are replaced or neither is. An empty thousands separator is accepted, an
    // empty decimal one is not.
    if (!decimal || decimal->empty() || !thousands) return;
    settings.DecimalSeparator = *decimal;
    settings.ThousandSeparator = *thousands;
}

} // namespace calcorella
