#pragma once

#include <cstddef>

/// Counts what this thread takes from the heap while the counter lives, through `malloc` as well as through `new`.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    std::size_t allocations = 0;

    /// All that was asked for, whether it has been freed since or not.
    std::size_t bytes = 0;

    /// Makes `new` throw for over-aligned types, such as the kernel. False under a sanitiser, which owns the heap.
    bool refuseAlignedMemory();

    bool refusesAlignedMemory = false;
};
