#pragma once

#include "kernel/dsp/Block.h"

namespace QP
{
/// The longest look-ahead, and the latency while it is held.
inline constexpr float maxLookAheadSeconds = 0.1f;

struct DetectorSettings
{
    float rmsMs = 0.0f;
    float attackMs = 0.0f;
    float holdMs = 0.0f;
    float releaseMs = 0.0f;
    int lookAheadFrames = 0; ///< By how much the envelope leads the audio; at most `EngineSettings::delayFrames`.

    bool operator== (const DetectorSettings&) const = default;
};

/// An output level of one main channel, such as an LFE's. It scales the processed band, before the mix.
struct LevelEntry
{
    float level = 1.0f; ///< Linear.
    bool flag = false;  ///< The level applies.
};

/// What the render call writes before every chunk. The engine trusts the values to lie in their parameters' ranges.
/// Thresholds, knees, ranges, limits and the make-up are in dB.
struct EngineSettings
{
    EngineSettings() { channelDetectorGain.fill (1.0f); }

    float threshAbove = -18.0f;
    float ratioAbove = 1.0f;
    float kneeAbove = 0.0f;
    float rangeAbove = 90.0f;

    float threshBelow = -18.0f;
    float ratioBelow = 1.0f;
    float kneeBelow = 0.0f;
    float rangeBelow = 90.0f;

    float makeup = 0.0f;
    bool automakeup = true;

    float GIlimit = 12.0f;
    float GRlimit = -12.0f;
    bool GIlimitOnOff = true;
    bool GRlimitOnOff = false;

    float link = 1.0f;     ///< 0 (independent channels) to 1.
    float peakmode = 0.0f; ///< What channels link to: 0 the lowest, 0.5 the average, 1 the highest.
    float mix = 0.0f;      ///< 0 (dry) to 1.

    bool filt = false;      ///< The gain acts only on the band between the main filters.
    bool filterssc = false; ///< The side-chain filters are on.

    float sideDetectorGain = 1.0f; ///< Linear; mid/side only.
    float sideLevel = 1.0f;        ///< Linear; mid/side only.

    /// The delay of the main signal, which is the latency; at most `maxLookAheadSeconds`.
    int delayFrames = 0;

    std::array<DetectorSettings, numDetectors> detectors;

    /// Linear input gains. With a single detector the first is to be 1.
    std::array<float, numDetectors> detectorGain {};

    /// The detector input mixer's linear gains, by position among the chunk's detector channels.
    std::array<float, maxChannels> channelDetectorGain;

    /// By position among the chunk's main channels. Not applied in mid/side.
    std::array<LevelEntry, maxChannels> levelEntries;
};
} // namespace QP
