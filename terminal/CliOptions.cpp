// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/CliOptions.h"

#include <array>
#include <charconv>
#include <optional>

namespace calcorella {

namespace {

struct IntOption {
    std::string_view name;
    int min;
    int max;
    void (*apply)(DisplaySettings&, int);
};

constexpr std::array<IntOption, 5> IntOptions{{
    {"--format", 0, 3,
     [](DisplaySettings& s, int v) { s.FloatFormat = static_cast<FloatFormatKind>(v); }},
    {"--precision", 0, MaxPrecision, [](DisplaySettings& s, int v) { s.FloatPrecision = v; }},
    {"--digits", 0, MaxDigits, [](DisplaySettings& s, int v) { s.FloatDigits = v; }},
    {"--exp", 0, 1, [](DisplaySettings& s, int v) { s.ExpSymbol = static_cast<ExpSymbolKind>(v); }},
    {"--numerals", 0, 2,
     [](DisplaySettings& s, int v) { s.NumeralStyle = static_cast<NumeralStyleKind>(v); }},
}};

constexpr std::string_view Usage =
    "Usage: calcorella-cli [options]\n"
    "Reads one expression per line from standard input and writes its values or its errors.\n"
    "\n"
    "Options:\n"
    "  --format N      0 General (default), 1 Exponent, 2 Fixed, 3 Number\n"
    "  --precision N   significant digits, 0..16 (default 15; below 2 counts as 2)\n"
    "  --digits N      digits argument of the format, 0..22 (default 22)\n"
    "  --exp N         exponent sign: 0 '#', 1 '\xE1\xB4\xB1' (default)\n"
    "  --numerals N    digits: 0 Latin (default), 1 Persian, 2 Arabic-Indic\n"
    "  --help          show this text and exit\n";

const IntOption* FindOption(std::string_view name) {
    for (const IntOption& option : IntOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

std::optional<int> ParseValue(std::string_view text, const IntOption& option) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < option.min || value > option.max) return std::nullopt;
    return value;
}

std::string OutOfRange(const IntOption& option, std::string_view value) {
    return "invalid value '" + std::string(value) + "' for " + std::string(option.name) +
           " (expected " + std::to_string(option.min) + ".." + std::to_string(option.max) + ")";
}

} // namespace

CliParseResult ParseCliOptions(std::span<const char* const> args) {
    CliParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--help") {
            result.options.help = true;
            continue;
        }
        std::optional<std::string_view> value;
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const IntOption* option = FindOption(arg);
        if (option == nullptr) {
            result.error = "unknown option '" + std::string(args[i]) + "'";
            return result;
        }
        if (!value) {
            if (i + 1 == args.size()) {
                result.error = "missing value for " + std::string(option->name);
                return result;
            }
            value = args[++i];
        }
        const std::optional<int> number = ParseValue(*value, *option);
        if (!number) {
            result.error = OutOfRange(*option, *value);
            return result;
        }
        option->apply(result.options.settings, *number);
    }
    return result;
}

std::string_view CliUsage() {
    return Usage;
}

} // namespace calcorella
