#include "kernel/dsp/SmoothedValue.h"

namespace QP
{
void SmoothedValue::startGlide (float newTarget)
{
    constexpr float glideSeconds = 0.01f;

    target = newTarget;
    ramp.setTarget (target, glideSeconds, false);
    moving = true;
}

void SmoothedValue::glide (std::size_t numFrames)
{
    const float before = current;
    ramp.fillBuffer (values.data(), static_cast<int> (numFrames));
    current = values[numFrames - 1];

    // It has arrived, or its step is too small to change a float and always will be.
    if (std::equal_to {}(current, before))
    {
        moving = false;
        values.fill (current);
    }
}
} // namespace QP
