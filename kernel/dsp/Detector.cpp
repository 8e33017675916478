/*
 * Follows the level of each channel with an RMS stage and then an envelope with attack, hold and
 * release, and delays the result. `process` lets the vector code write envelopes straight into the
 * delay lines, then asks the lines for the delayed frames, so the usual path copies nothing.
 * `state` carries the followers from one call to the next. `update` sets the delay and the
 * channels in use, and recomputes the ballistics when settings change.
 */
#include "kernel/dsp/Detector.h"

// clang-format off
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "kernel/dsp/Detector.cpp"
#include <hwy/foreach_target.h>
#include "kernel/dsp/Lanes-inl.h"
// clang-format on

HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace
{
HWY_FLATTEN void followEnvelopes (Detector::State& state,
                                  const Ballistics& rms,
                                  const Ballistics& follower,
                                  float inputGain,
                                  const Blocks& input,
                                  ChannelOutputs& output,
                                  Extent extent)
{
    const auto followGroup = [&]<typename Group> (const Group& group) HWY_ATTR
    {
        using V = typename Group::Vector;
        constexpr auto d = Group::d;
        constexpr typename Group::CountTag counts;

        const V gain = hn::Set (d, inputGain);
        const V rmsGain = hn::Set (d, rms.attackGain), rmsCoeff = hn::Set (d, rms.attackCoeff);
        const V attackGain = hn::Set (d, follower.attackGain), attackCoeff = hn::Set (d, follower.attackCoeff);
        const V releaseGain = hn::Set (d, follower.releaseGain), releaseCoeff = hn::Set (d, follower.releaseCoeff);
        const auto holdSamples = hn::Set (counts, follower.holdSamples);

        // The state is worked on in locals for the whole run and stored back after it, so the next
        // call goes on from the last frame.
        V meanSquare = group.load (state.meanSquare);
        V envelope = group.load (state.envelope);
        auto holdCount = group.load (state.holdCount);

        // The order of these operations is part of the sound: none may be fused or regrouped.
        auto step = [&] (V x) HWY_ATTR
        {
            const V y = x * gain;
            meanSquare = y * rmsGain * y + rmsCoeff * meanSquare;
            const V level = hn::Sqrt (meanSquare);

            // Both tests look at the envelope and count left by the frame before, so they must
            // precede the updates below.
            const auto rising = level > envelope;
            const auto holdIsOver = holdCount > holdSamples;
            const V attacked = envelope * attackCoeff + level * attackGain;
            const V released = level * releaseGain + envelope * releaseCoeff;

            // A rising level takes the attack. Otherwise the envelope stands still until the hold
            // is over, and then releases.
            envelope =
                hn::IfThenElse (rising, attacked, hn::IfThenElse (hn::RebindMask (d, holdIsOver), released, envelope));
            // The count stops once it has passed `holdSamples`, so it cannot overflow, and a rise
            // sets it back to 0. With `holdSamples` at 2, three falling frames see 0, 1 and 2 and
            // are held, and the fourth sees 3 and releases.
            holdCount = hn::IfThenElse (holdIsOver, holdCount, holdCount + hn::Set (counts, 1));
            holdCount = hn::IfThenZeroElse (hn::RebindMask (counts, rising), holdCount);
            return envelope;
        };

        group.run (input, output, extent.frames, step);

        group.store (meanSquare, state.meanSquare);
        group.store (envelope, state.envelope);
        group.store (holdCount, state.holdCount);
    };

    forEachLaneGroup (extent.channels, followGroup);
}
} // namespace
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace QP
{
HWY_EXPORT (followEnvelopes);

void Detector::reset (float sampleRate)
{
    prepareBallistics (sampleRate);
    envelopeDelay.clear();
}

void Detector::update (const DetectorSettings& newSettings, int mainDelayFrames, std::size_t numChannels)
{
    if (newSettings != settings)
    {
        settings = newSettings;
        // Only the times have changed, so the sample rate held by `rms` is used again.
        prepareBallistics (rms.sampleRate);
    }

    // The envelope is delayed less than the main signal, and so leads it by the look-ahead: 480
    // and 120 frames give 360. A look-ahead longer than the main delay gives 0, clamped before the
    // cast to unsigned.
    delayFrames = static_cast<std::size_t> (std::max (0, mainDelayFrames - settings.lookAheadFrames));
    envelopeDelay.setChannelsInUse (numChannels);
}

const ChannelStarts& Detector::process (const Blocks& input, float inputGain, Blocks& scratch, Extent extent)
{
    // The lanes of a last vector past the channels write and read scratch.
    const auto lastLane = std::min (extent.channels + 16, written.size());

    // Pointers are fetched anew for each call, since `finish` in the delay line moves the write
    // position.
    for (std::size_t channel = 0; channel < extent.channels; ++channel)
        written[channel] = envelopeDelay.runToWrite (channel);

    for (auto channel = extent.channels; channel < lastLane; ++channel)
        written[channel] = scratch[channel].data();

    HWY_DYNAMIC_DISPATCH (followEnvelopes) (state, rms, follower, inputGain, input, written, extent);

    // Must follow the envelope pass with the same frame count, as it takes over what was written
    // there. A channel's scratch is used only while its line lacks enough past.
    for (std::size_t channel = 0; channel < extent.channels; ++channel)
        delayed[channel] = envelopeDelay.delayWritten (channel, extent.frames, delayFrames, scratch[channel].data());

    // Gives the spare lanes a valid address too, for callers that load whole vectors of channels.
    for (auto channel = extent.channels; channel < lastLane; ++channel)
        delayed[channel] = scratch[channel].data();

    return delayed;
}

void Detector::prepareBallistics (float sampleRate)
{
    // The RMS stage smooths alike in both directions, so it needs one time, and `followEnvelopes`
    // reads only its attack pair.
    rms.attackMs = settings.rmsMs;
    rms.prepare (sampleRate);

    follower.attackMs = settings.attackMs;
    follower.holdMs = settings.holdMs;
    follower.releaseMs = settings.releaseMs;
    follower.prepare (sampleRate);
}
} // namespace QP
#endif
