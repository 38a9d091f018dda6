// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountingAllocator.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    if (bench::AllocationCount::counting) ++bench::AllocationCount::allocations;
    // A request for zero bytes asks for one, since malloc(0) may return null and would then be
    // mistaken for exhausted memory.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
