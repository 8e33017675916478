/*
 * Sets up linear ramps and renders them in blocks, under the lock shared with the stepping thread.
 */
#include "framework/ValueRamp.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>

namespace OV
{
void ValueRamp::setTarget (float newTarget, float timeSeconds, bool jump)
{
    const std::scoped_lock guard (lock);

    // Comes before the early return, so a jump works even when the target is unchanged.
    if (jump)
        current = newTarget;

    if (targetSet && juce::exactlyEqual (newTarget, target))
        return;

    // From 0 to 1 in 0.01 s at 44100 steps per second, each step is 1/441.
    step = (newTarget - current) / (timeSeconds * sampleRate.load (std::memory_order_relaxed));
    target = newTarget;
    targetSet = true;
}

void ValueRamp::setCurrentValue (float value)
{
    const std::scoped_lock guard (lock);
    current = value;
}

void ValueRamp::fillBuffer (float* destination, int count)
{
    const std::scoped_lock guard (lock);

    if (isAtRest())
        juce::FloatVectorOperations::fill (destination, current, count);
    else
        std::generate_n (destination, count, [this] { return advance(); });
}
} // namespace OV
