// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared helpers for the engine tests: NaN and infinity, running a line, and printing UTF-16 and
// doubles readably.

#include "engine/Engine.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace mec::test {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Inf = std::numeric_limits<double>::infinity();

inline std::string utf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out;
}

inline std::string show(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Equal as values of the engine: the same bits, or both NaN (-0 and +0 differ).
inline bool sameValue(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Equal as sameValue, or, with ulps > 0, finite values of one sign at most ulps units in the last
// place apart.
inline bool withinUlps(double a, double b, int ulps) {
    if (ulps == 0 || !std::isfinite(a) || !std::isfinite(b) || std::signbit(a) != std::signbit(b))
        return sameValue(a, b);
    const auto bitsA = std::bit_cast<std::int64_t>(a);
    const auto bitsB = std::bit_cast<std::int64_t>(b);
    return (bitsA > bitsB ? bitsA - bitsB : bitsB - bitsA) <= ulps;
}

// Parses and, when that succeeds, evaluates one line; returns the recorded results.
inline std::vector<double> run(Engine& engine, std::u16string_view line, bool* parsed = nullptr) {
    engine.ExprText = line;
    const bool ok = engine.ParseExpression();
    if (parsed) *parsed = ok;
    if (!ok) return {};
    engine.EvaluateExpression();
    return {engine.Results.begin() + 1, engine.Results.begin() + 1 + engine.ResultCount};
}

inline std::string show(const std::vector<double>& values) {
    std::string out = "{";
    for (double v : values) out += (out.size() > 1 ? ", " : "") + show(v);
    return out + "}";
}

} // namespace mec::test
