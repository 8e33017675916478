#pragma once

#include <atomic>
#include <mutex>

namespace OV
{
/// Moves a value linearly to a target, one step per sample, and lands exactly on it. One thread may set targets while
/// another steps it; the lock is only ever held for arithmetic.
class ValueRamp
{
public:
    /// A ramp already on its way to this target keeps its step. `timeSeconds` is positive.
    void setTarget (float newTarget, float timeSeconds, bool jump);

    /// Leaves the step and the target as they are.
    void setCurrentValue (float value);

    /// Steps per second, for the ramps that start from now on.
    void setSampleRate (float rate) noexcept { sampleRate.store (rate, std::memory_order_relaxed); }

    /// Takes one step. Only a thread that has the ramp to itself, or holds `lock`, may pass false.
    float getNextValue (bool takeLock)
    {
        if (! takeLock)
            return advance();

        const std::scoped_lock guard (lock);
        return advance();
    }

    /// Takes `count` steps under one lock.
    void fillBuffer (float* destination, int count);

    /// These two take no lock: they are for a thread that has the ramp to itself or holds `lock`.
    float getCurrentValue() const noexcept { return current; }
    bool isAtRest() const noexcept { return step >= 0.0f && step <= 0.0f; }

    std::mutex lock;

private:
    float advance() noexcept
    {
        if (isAtRest())
            return current;

        current += step;

        if ((step > 0.0f && current > target) || (step < 0.0f && current < target))
        {
            current = target;
            step = 0.0f;
        }

        return current;
    }

    std::atomic<float> sampleRate { 44100.0f };
    float current = 0.0f;
    float step = 0.0f;
    float target = 0.0f;
    bool targetSet = false;
};
} // namespace OV
