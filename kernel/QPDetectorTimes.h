#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>

/// The settings of one detector that are no host parameters, since they change the latency. Any thread may write
/// them; the next chunk picks them up.
struct QPDetectorTimes
{
    static constexpr float maxTimeMs = 100.0f;

    /// For a time from outside: it is limited to 0..100 ms, and ignored when it is not finite.
    static void restore (std::atomic<float>& time, float storedMs)
    {
        if (std::isfinite (storedMs))
            time = std::clamp (storedMs, 0.0f, maxTimeMs);
    }

    /// The look-ahead in effect.
    int getLookAheadFrames (int sampleRate) const
    {
        const auto ms = std::clamp<float> (linkRmsLookAhead ? rmsTime : lookAheadTime, 0.0f, maxTimeMs);
        return (int) ((double) (ms * 0.001f) * sampleRate);
    }

    /// In ms, 0..100.
    std::atomic<float> rmsTime { 0.0f };
    std::atomic<float> lookAheadTime { 0.0f };

    /// The RMS time serves as the look-ahead too.
    std::atomic<bool> linkRmsLookAhead { false };
};
