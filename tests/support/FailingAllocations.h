// Allocation faults for a test program: replaces the global operator new and
// delete so that a test can make allocations fail on purpose. Include this
// header in exactly one source file of a test program (it defines the
// replacement operators, which then serve the whole program, the shared
// libraries it loads included).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace k7r_test {

// -1: off. Otherwise the number of allocations that still succeed before one
// fails; after that one failure allocations succeed again.
inline std::atomic<long> allocationsBeforeFailure{-1};
// 0: off. Otherwise every allocation of at least this many bytes fails.
inline std::atomic<std::size_t> failAllocationsFrom{0};

inline bool allocationShouldFail(std::size_t size)
{
    const std::size_t limit = failAllocationsFrom.load();
    if (limit != 0 && size >= limit)
        return true;
    long remaining = allocationsBeforeFailure.load();
    while (remaining >= 0) {
        const long next = remaining == 0 ? -1 : remaining - 1;
        if (allocationsBeforeFailure.compare_exchange_weak(remaining, next))
            return remaining == 0;
    }
    return false;
}

// Switches every fault off when it goes out of scope.
struct AllocationFaultScope {
    ~AllocationFaultScope()
    {
        allocationsBeforeFailure = -1;
        failAllocationsFrom = 0;
    }
};

} // namespace k7r_test

// The replacements pair malloc with free by design; GCC cannot see that once
// it inlines them into callers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    if (k7r_test::allocationShouldFail(size))
        throw std::bad_alloc();
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return ::operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

#pragma GCC diagnostic pop
