/*
 * Records samples into a ring of atomics on one thread and copies out the newest on another
 * without locks, as the count is published only after the samples it covers.
 */
#include "gui/displays/SampleHistory.h"

#include <juce_core/juce_core.h>

namespace OV
{
SampleHistory::SampleHistory (size_t length) : ring (lengthsKept * length)
{
    jassert (juce::isPowerOfTwo (length));
}

void SampleHistory::write (std::span<const float> samples, float sampleRate)
{
    const std::span slots (ring);
    auto position = numWritten.load (std::memory_order_relaxed);

    for (const auto sample : samples.last (std::min (samples.size(), getLength())))
        slots[position++ & (slots.size() - 1)].store (sample, std::memory_order_relaxed);

    numWritten.store (position, std::memory_order_release);
    rate.store (sampleRate, std::memory_order_release);
}

void SampleHistory::readLatest (std::span<float> destination) const
{
    jassert (destination.size() <= getLength());

    const std::span slots (ring);
    // With fewer samples written than requested, this wraps below zero; the power-of-two mask
    // still picks slots at the ring's end, which hold zeros.
    auto position = numWritten.load (std::memory_order_acquire) - destination.size();

    for (auto& sample : destination)
        sample = slots[position++ & (slots.size() - 1)].load (std::memory_order_relaxed);
}
} // namespace OV
