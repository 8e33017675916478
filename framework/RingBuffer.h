#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <span>
#include <vector>

namespace OV
{
/// A circular buffer of floats, aligned for vector code. It serves as a delay line, as a queue and, with its
/// positions ignored, as a plain array. It has no lock; only setSize() and copying allocate.
class RingBuffer
{
public:
    static constexpr size_t alignmentBytes = 64;

    RingBuffer() = default;
    explicit RingBuffer (int numSamples) { setSize (numSamples); }

    /// The unread samples (the newest, should they not fit) move to the start; the rest becomes fillValue.
    void setSize (int numSamples);

    /// Stores up to size() samples at writePosition and moves it on.
    void write (const float* source, int count);

    /// Where write() would store the next `count` samples: from writePosition to the end, then from the start. Moves
    /// writePosition on as write() does, and leaves it to the caller to fill both parts.
    std::array<std::span<float>, 2> claim (int count);

    /// Copies up to size() samples from index `start` on. Moves neither position.
    void read (float* destination, int start, int count) const;

    /// Any index, negative too, brought into [0, size()).
    int wrap (int index) const noexcept;

    int size() const noexcept { return static_cast<int> (storage.size()); }
    float* data() noexcept { return storage.data(); }
    const float* data() const noexcept { return storage.data(); }

    int writePosition = 0;
    int readPosition = 0; ///< Kept for the owner, who moves it.
    float fillValue = 0.0f;

private:
    template <typename T>
    struct AlignedAllocator
    {
        using value_type = T;
        static constexpr std::align_val_t alignment { alignmentBytes };

        AlignedAllocator() = default;

        template <typename U>
        AlignedAllocator (const AlignedAllocator<U>&) noexcept
        {
        }

        T* allocate (size_t count) { return static_cast<T*> (::operator new (count * sizeof (T), alignment)); }
        void deallocate (T* memory, size_t) noexcept { ::operator delete (memory, alignment); }
        bool operator== (const AlignedAllocator&) const = default;
    };

    using Storage = std::vector<float, AlignedAllocator<float>>;

    Storage storage;
};
} // namespace OV
