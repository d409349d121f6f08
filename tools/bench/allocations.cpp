/*
 * Counts the calls of `operator new` on each thread by replacing the global operators with ones
 * over `malloc` and `free`.
 */
#include "bench.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

} // namespace

std::size_t Bench::AllocationCount()
{
    return allocationCount;
}

#if !__has_feature(address_sanitizer)

void* operator new(std::size_t size)
{
    ++allocationCount;
    // `malloc(0)` may answer null, which would look like a failure.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

#endif
