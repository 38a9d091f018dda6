// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shortens a failing list of steps by delta debugging: drops ever smaller chunks while the rest
// still fails, down to single steps, so that what is left fails and none of its steps can go
// alone. failsAt(list) replays a list and returns how many of its steps were played when it
// failed, or 0 when it passes; a passing list is returned as it is.

#include <QList>
#include <algorithm>

namespace soak {

template <typename T, typename FailsAt>
QList<T> shortestFailure(QList<T> steps, FailsAt&& failsAt, int maxReplays) {
    const qsizetype played = failsAt(steps);
    if (played == 0) return steps;
    steps.resize(played);
    qsizetype parts = 2;
    int replays = 0;
    while (steps.size() >= 2 && replays < maxReplays) {
        const qsizetype chunk = (steps.size() + parts - 1) / parts;
        bool shortened = false;
        for (qsizetype start = 0; start < steps.size() && replays < maxReplays; start += chunk) {
            QList<T> rest =
                steps.first(start) + steps.sliced(std::min(start + chunk, steps.size()));
            ++replays;
            if (const qsizetype failed = failsAt(rest)) {
                steps = rest.first(failed);
                parts = std::max<qsizetype>(parts - 1, 2);
                shortened = true;
                break;
            }
        }
        if (shortened) continue;
        if (parts >= steps.size()) break;
        parts = std::min(parts * 2, steps.size());
    }
    return steps;
}

} // namespace soak
