#pragma once

#include "kernel/dsp/Ballistics.h"
#include "kernel/dsp/DelayBank.h"
#include "kernel/dsp/EngineSettings.h"

namespace QP
{
/// One detector for every channel: an RMS averager, an attack/hold/release follower, and the delay that makes its
/// envelope lead the delayed audio by just its own look-ahead.
class Detector
{
public:
    struct State
    {
        PerChannel<float> meanSquare {}, envelope {};
        PerChannel<int> holdCount {};
    };

    void allocate (std::size_t numChannels, std::size_t maxDelay) { envelopeDelay.allocate (numChannels, maxDelay); }

    /// Clears the delay. The envelopes carry on.
    void reset (float sampleRate);

    /// Before every chunk; derives coefficients only on a change.
    void update (const DetectorSettings& newSettings, int mainDelayFrames, std::size_t numChannels);

    /// Turns `input` x `inputGain` into linear levels, written straight into the delay line, and returns where the
    /// delayed ones lie until the next call: in the line, which is only to be read, or in `scratch` for the frames from
    /// before it was cleared. The 16 entries past the channels point at `scratch`. A state that ends up NaN or infinite
    /// is cleared.
    const ChannelStarts& process (const Blocks& input, float inputGain, Blocks& scratch, Extent extent);

private:
    void prepareBallistics (float sampleRate);

    State state;
    DetectorSettings settings;
    Ballistics rms, follower;
    DelayBank envelopeDelay;
    std::size_t delayFrames = 0;
    ChannelOutputs written {};
    ChannelStarts delayed {};
};
} // namespace QP
