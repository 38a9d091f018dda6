// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/CliOptions.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace calcorella {

namespace {

// Turns the command line into display settings, a colour choice and a list of expressions, or into
// one error message. ParseCliOptions runs a Parser once over the words; Run sorts them into
// expressions and options, and Option finds the value and passes it to Int or Color. The integer
// options are rows of a table holding their range and the function that stores the value. All
// steps write to one shared result, and a message in its error field ends the loop.
struct IntOption {
    std::string_view name;
    int min;
    int max;
    void (*apply)(DisplaySettings&, int);
};

// Both bounds are accepted values. ParseValue and OutOfRange take them from here, but the usage
// text repeats them by hand, so a changed range or a new option must be entered there too. The
// range is checked before apply runs, which is why the narrowing cast for "--format" loses
// nothing.
constexpr std::array<IntOption, 5> IntOptions{{
    {"--format", 0, 3,
     [](DisplaySettings& s, int v) { s.FloatFormat = static_cast<std::uint8_t>(v); }},
    {"--precision", 0, 16, [](DisplaySettings& s, int v) { s.FloatPrecision = v; }},
    {"--digits", 0, 22, [](DisplaySettings& s, int v) { s.FloatDigits = v; }},
    {"--exp", 0, 1, [](DisplaySettings& s, int v) { s.ExpSymbol = v; }},
    {"--numerals", 0, 2, [](DisplaySettings& s, int v) { s.NumeralStyle = v; }},
}};

constexpr std::string_view ColorName = "--color";
constexpr std::string_view EndOfOptions = "--";

constexpr std::string_view Usage =
    "Usage: calcorella-cli [options] [--] [EXPRESSION...]\n"
    "Evaluates each EXPRESSION as a line and exits; without one, reads one expression per line\n"
    "from standard input. On a terminal the line can be edited and recalled, and Tab completes\n"
    "the names of functions, constants and variables.\n"
    "\n"
    "Options:\n"
    "  --format N      0 General (default), 1 Exponent, 2 Fixed, 3 Number\n"
    "  --precision N   significant digits, 0..16 (default 15; below 2 counts as 2)\n"
    "  --digits N      digits argument of the format, 0..22 (default 22)\n"
    "  --exp N         exponent sign: 0 '#', 1 '\xE1\xB4\xB1' (default)\n"
    "  --numerals N    digits: 0 Latin (default), 1 Persian, 2 Arabic-Indic\n"
    "  --color WHEN    auto (default): error lines in colour on a terminal; never\n"
    "  --help          show this text and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Exit status: 0 every line evaluated, 1 a line got an error report (not on a terminal),\n"
    "2 a bad option, 3 a read or write error.\n";

// The name must match in full, dashes included; abbreviations such as "--prec" are not found.
const IntOption* FindOption(std::string_view name) {
    for (const IntOption& option : IntOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

std::optional<int> ParseValue(std::string_view text, const IntOption& option) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" stops early at the "x" and is refused. So are an
    // empty text, a leading space or plus sign, and a number too large for int.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < option.min || value > option.max) return std::nullopt;
    return value;
}

std::optional<ColorChoice> ParseColor(std::string_view text) {
    if (text == "auto") return ColorChoice::Auto;
    if (text == "never") return ColorChoice::Never;
    return std::nullopt;
}

std::string OutOfRange(const IntOption& option, std::string_view value) {
    return "invalid value '" + std::string(value) + "' for " + std::string(option.name) +
           " (expected " + std::to_string(option.min) + ".." + std::to_string(option.max) + ")";
}

// Reads the options one at a time; args[next] is the next word to read.
class Parser {
public:
    explicit Parser(std::span<const char* const> args) : m_args(args) {}

    CliParseResult Run() {
        bool optionsEnded = false;
        // The first error stops the loop, but options read before it stay applied in the result,
        // so a caller has to look at error first.
        while (m_next < m_args.size() && m_result.error.empty()) {
            const std::string_view arg = m_args[m_next++];
            if (optionsEnded || !arg.starts_with(EndOfOptions)) {
                // The word is copied, so the result does not depend on the caller's arguments.
                // After a lone "--" even "--help" lands here.
                m_result.options.expressions.emplace_back(arg);
            } else if (arg == EndOfOptions) {
                optionsEnded = true;
            } else {
                Option(arg);
            }
        }
        return m_result;
    }

private:
    void Option(std::string_view arg) {
        // The whole word is compared, so "--help=1" is not taken here and ends as an unknown
        // option. Reading goes on after a match: a bad option later still gives an error.
        if (arg == "--help") {
            m_result.options.help = true;
            return;
        }
        if (arg == "--version") {
            m_result.options.version = true;
            return;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Only the first '=' splits. "--format=" has a value, the empty one, which is refused as
        // invalid rather than replaced by the next word.
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            name = arg.substr(0, eq);
        }
        const IntOption* option = FindOption(name);
        // Past this check a null option can only mean "--color", and the branch below relies on
        // that.
        if (option == nullptr && name != ColorName) {
            m_result.error = "unknown option '" + std::string(arg) + "'";
            return;
        }
        if (!value) value = NextValue(name);
        if (!value) return;
        if (option == nullptr) {
            Color(*value);
        } else {
            Int(*option, *value);
        }
    }

    std::optional<std::string_view> NextValue(std::string_view name) {
        if (m_next == m_args.size()) {
            m_result.error = "missing value for " + std::string(name);
            return std::nullopt;
        }
        // The next word is taken whatever it looks like: in "--digits -- 5" the value is "--",
        // which is then refused and does not end the options.
        return m_args[m_next++];
    }

    void Int(const IntOption& option, std::string_view value) {
        const std::optional<int> number = ParseValue(value, option);
        if (!number) {
            m_result.error = OutOfRange(option, value);
            return;
        }
        option.apply(m_result.options.settings, *number);
    }

    void Color(std::string_view value) {
        const std::optional<ColorChoice> color = ParseColor(value);
        if (!color) {
            m_result.error =
                "invalid value '" + std::string(value) + "' for --color (expected auto or never)";
            return;
        }
        m_result.options.color = *color;
    }

    std::span<const char* const> m_args;
    // Index of the next unread word; Run and NextValue both advance it, so a word used as a value
    // is not read again as an option or expression.
    std::size_t m_next = 0;
    CliParseResult m_result;
};

} // namespace

CliParseResult ParseCliOptions(std::span<const char* const> args) {
    return Parser(args).Run();
}

std::string_view CliUsage() {
    return Usage;
}

} // namespace calcorella
