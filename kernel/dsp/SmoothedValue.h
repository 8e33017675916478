#pragma once

#include "framework/ValueRamp.h"
#include "kernel/dsp/Block.h"

#include <functional>

namespace QP
{
/// A setting that glides to each new value in 10 ms, starting from 0, and is read a block at a time.
/// At rest it costs a comparison and leaves its ramp's lock alone.
class SmoothedValue
{
public:
    void setSampleRate (float rate) { ramp.setSampleRate (rate); }

    void setTarget (float newTarget)
    {
        if (std::not_equal_to {}(newTarget, target))
            startGlide (newTarget);
    }

    /// Takes one step a frame and returns `getValues()`.
    const Block& advance (std::size_t numFrames)
    {
        if (moving)
            glide (numFrames);

        return values;
    }

    /// The value at each frame of the last `advance`.
    const Block& getValues() const { return values; }

    float getCurrentValue() const { return current; }

private:
    void startGlide (float newTarget);
    void glide (std::size_t numFrames);

    Block values {};
    OV::ValueRamp ramp;
    float target = 0.0f;
    float current = 0.0f;
    bool moving = false;
};
} // namespace QP
