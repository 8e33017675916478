#pragma once

#include "kernel/dsp/GainCurves.h"
#include "kernel/dsp/SmoothedValue.h"

namespace QP
{
/// Maps detector levels to gains through both static curves, the make-up and the limits. It is the curves' coefficients
/// that glide, not the settings behind them.
class GainComputer
{
public:
    void setSampleRate (float rate);

    void updateGainCurves (const EngineSettings& settings);
    void updateMakeupAndLimits (const EngineSettings& settings);

    /// Moves the glides on; once before each `levelsToDecibelGains`.
    void advance (std::size_t numFrames);

    /// From where `levels` points to `gains`, which may hold them already. Levels below -60 dB count as -60 dB.
    void levelsToDecibelGains (const ChannelStarts& levels, Blocks& gains, Extent extent) const;

    /// In place.
    static void decibelsToGains (Blocks& values, Extent extent);

    GainCurves getSmoothedCurves() const;

private:
    CurveTerms<SmoothedValue> above, below;
    SmoothedValue makeupDb;
    float lowestGainDb = 0.0f;
    float highestGainDb = 0.0f;
};
} // namespace QP
