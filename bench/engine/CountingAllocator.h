// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A global operator new that counts the allocations made while counting is switched on.

#include <cstddef>

namespace bench {

struct AllocationCount {
    static inline bool counting = false;
    static inline std::size_t allocations = 0;
};

// Counts the allocations of its own lifetime.
class CountAllocations {
public:
    CountAllocations() { AllocationCount::counting = true; }
    ~CountAllocations() { AllocationCount::counting = false; }
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;
};

} // namespace bench
