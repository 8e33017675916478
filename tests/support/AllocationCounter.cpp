/*
 * Puts its own malloc, calloc, realloc and aligned_alloc in front of the C library's and reports
 * each call to the counter that is alive on the calling thread. Threads without a counter find a
 * null pointer and are not counted. With a sanitiser the replacements are left out and its hook
 * reports instead.
 */
#include "tests/support/AllocationCounter.h"

namespace
{
// One counter per thread at a time: the destructor sets this to null and does not bring back an
// earlier one.
thread_local AllocationCounter* activeCounter = nullptr;

void noteAllocation (std::size_t size)
{
    if (activeCounter != nullptr)
    {
        ++activeCounter->allocations;
        activeCounter->bytes += size;
    }
}
} // namespace

AllocationCounter::AllocationCounter()
{
    activeCounter = this;
}

AllocationCounter::~AllocationCounter()
{
    activeCounter = nullptr;
}

bool AllocationCounter::refuseAlignedMemory()
{
#if ! BRONTEL_SANITIZED
    refusesAlignedMemory = true;
#endif
    return refusesAlignedMemory;
}

#pragma GCC visibility push(default)

extern "C"
{
#if BRONTEL_SANITIZED

    // A sanitiser owns the heap, and calls this for each allocation.
    void __sanitizer_malloc_hook (const volatile void*, std::size_t size)
    {
        noteAllocation (size);
    }

#else

    // The C library's own entry points. Calling malloc from its replacement would recurse without
    // end.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);

    void* malloc (std::size_t size) noexcept
    {
        noteAllocation (size);
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        noteAllocation (count * size);
        return __libc_calloc (count, size);
    }

    void* realloc (void* memory, std::size_t size) noexcept
    {
        // Counts the whole new size, not just the growth.
        noteAllocation (size);
        return __libc_realloc (memory, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation (size);
        const auto isRefused = activeCounter != nullptr && activeCounter->refusesAlignedMemory;
        return isRefused ? nullptr : __libc_memalign (alignment, size);
    }

#endif
}

#pragma GCC visibility pop
