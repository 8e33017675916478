/*
 * Keeps samples in circular storage, splitting each transfer that crosses the end into a tail part
 * and a part from index 0. Positions are brought back into range by wrap().
 */
#include "framework/RingBuffer.h"

#include <juce_core/juce_core.h>

#include <algorithm>

namespace OV
{
void RingBuffer::setSize (int numSamples)
{
    jassert (numSamples >= 0);

    Storage resized (static_cast<size_t> (numSamples), fillValue);
    // With size 8, readPosition 6 and writePosition 2, wrap (-4) gives 4 unread samples. Shrinking
    // to 3 keeps the newest three, from wrap (2 - 3) = 7 on: indices 7, 0 and 1.
    const auto numKept = std::min (wrap (writePosition - readPosition), numSamples);
    read (resized.data(), wrap (writePosition - numKept), numKept);

    storage = std::move (resized);
    readPosition = 0;
    writePosition = wrap (numKept);
}

void RingBuffer::write (const float* source, int count)
{
    jassert (count <= size());

    // With size 8 and writePosition 6, five samples go to 6 and 7, then 0 to 2, and the position
    // becomes 3.
    const auto beforeEnd = std::min (count, size() - writePosition);
    std::copy_n (source, beforeEnd, data() + writePosition);
    std::copy_n (source + beforeEnd, count - beforeEnd, data());
    writePosition = wrap (writePosition + count);
}

std::array<std::span<float>, 2> RingBuffer::claim (int count)
{
    jassert (count <= size());

    const auto beforeEnd = std::min (count, size() - writePosition);
    const std::array parts { std::span (data() + writePosition, static_cast<size_t> (beforeEnd)),
                             std::span (data(), static_cast<size_t> (count - beforeEnd)) };
    writePosition = wrap (writePosition + count);
    return parts;
}

void RingBuffer::read (float* destination, int start, int count) const
{
    jassert (count <= size() && start == wrap (start));

    const auto beforeEnd = std::min (count, size() - start);
    std::copy_n (data() + start, beforeEnd, destination);
    std::copy_n (data(), count - beforeEnd, destination + beforeEnd);
}

int RingBuffer::wrap (int index) const noexcept
{
    if (index >= 0 && index < size())
        return index;

    // A modulo by a size of zero would be undefined.
    return storage.empty() ? 0 : juce::negativeAwareModulo (index, size());
}
} // namespace OV
