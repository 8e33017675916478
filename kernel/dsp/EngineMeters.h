#pragma once

#include "kernel/dsp/Block.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace QP
{
/// A value for the editor, which sets `consumed` when it takes it. Guarded by the kernel lock.
struct MeterRecord
{
    bool consumed = false;
    float value = 0.0f;
};

/// What the engine's metered routines write for the editor. Guarded by the kernel lock, but for `detectorActive`.
struct EngineMeters
{
    /// In `detectorMeters`, slots 0 to 2 are the three detectors.
    static constexpr int overallSlot = numDetectors;
    static constexpr int firstChannelSlot = overallSlot + 1;
    static constexpr float restingLevelDb = -60.0f;

    /// A channel's slot holds this until a chunk has measured it.
    static constexpr float unmeasuredDb = -std::numeric_limits<float>::infinity();

    EngineMeters()
    {
        std::fill_n (detectorMeters.begin(), firstChannelSlot, MeterRecord { .value = restingLevelDb });
        std::fill (detectorMeters.begin() + firstChannelSlot, detectorMeters.end(),
                   MeterRecord { .value = unmeasuredDb });
    }

    /// Lets the detector meters that were read start again from rest. To be called before every chunk, metered or not.
    void restartConsumedDetectorMeters()
    {
        for (auto& meter : detectorMeters)
            if (meter.consumed)
                meter.value = restingLevelDb;
    }

    /// The last chunk's mean gain in dB.
    MeterRecord gainMeter;

    /// Highest levels in dB. A channel's slot stays consumed once read, so it then shows the latest chunk alone.
    std::array<MeterRecord, firstChannelSlot + maxChannels> detectorMeters;

    /// Linear peaks of the two LFE channels. In mid/side the first is the correlation.
    std::array<MeterRecord, 2> lfeMeters;

    /// Set for the detectors that led most often in a chunk; only the editor clears them.
    std::array<std::atomic<bool>, numDetectors> detectorActive {};

    /// One sample for each frame of the last chunk, for the two analysers.
    std::array<float, maxChunkFrames> outputFeed {};
    std::array<float, maxChunkFrames> sideChainFeed {};
};
} // namespace QP
