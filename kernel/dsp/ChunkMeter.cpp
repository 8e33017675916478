/*
 * Gathers meter values while a chunk passes in slices, and publishes them at the end. `beginSlice`
 * moves the window on and clears its feeds, the `add` methods accumulate sums, peaks and counts
 * for that window, and `finish` turns them into means and decibels. Feeds and LFE peaks go
 * straight to the shared `EngineMeters`, while the rest waits in members. `finish` must come last,
 * because it divides by the length of all slices together.
 */
#include "kernel/dsp/ChunkMeter.h"

#include "kernel/dsp/BlockReductions.h"
#include "kernel/dsp/Decibels.h"

#include <span>
#include <utility>

namespace QP
{
namespace
{
/// Builds the mean of the channels in `feed`, which starts at 0, as they come one after another.
void addToMean (std::span<float> feed, const Block& samples, std::size_t channel, std::size_t numChannels)
{
    // The division waits for the last channel, so channels must come once each, in order, over a
    // feed that `beginSlice` has zeroed.
    for (std::size_t frame = 0; frame < feed.size(); ++frame)
        feed[frame] += samples[frame];

    if (channel + 1 == numChannels)
        for (auto& sample : feed)
            sample /= static_cast<float> (numChannels);
}

void raise (MeterRecord& meter, float value)
{
    // `meter.value` comes first, so that a NaN in `value` loses the comparison and leaves the
    // meter as it was.
    meter.value = std::max (meter.value, value);
}
} // namespace

ChunkMeter::ChunkMeter (EngineMeters& destination, CorrelationMeter& correlationMeter, const Layout& chunkLayout)
    : meters (destination), correlation (correlationMeter), layout (chunkLayout)
{
}

void ChunkMeter::beginSlice (std::size_t numFrames)
{
    // Steps over the previous slice before taking the new length: slices of 64, 64 and 32 frames
    // start at 0, 64 and 128.
    start += frames;
    frames = numFrames;
    std::fill_n (&meters.outputFeed[start], frames, 0.0f);
    std::fill_n (&meters.sideChainFeed[start], frames, 0.0f);
}

void ChunkMeter::addDetectorInput (const Blocks& input)
{
    for (std::size_t channel = 0; channel < layout.detectorChannels; ++channel)
        addToMean ({ &meters.sideChainFeed[start], frames }, input[channel], channel, layout.detectorChannels);
}

void ChunkMeter::addEnvelopes (const std::array<const ChannelStarts*, numDetectors>& envelopes, const Blocks& levels)
{
    for (std::size_t detector = 0; detector < numDetectors; ++detector)
    {
        const auto& envelope = *envelopes[detector];
        // A detector leads wherever its envelope equals the highest one, so a tie counts for each
        // detector in it.
        leadCounts[detector] += countEqual (envelope, levels, detectorExtent());

        for (std::size_t channel = 0; channel < layout.detectorChannels; ++channel)
            detectorPeaks[detector] = std::max (detectorPeaks[detector], peakOf (envelope[channel], frames));
    }
}

void ChunkMeter::addLevels (const ChannelStarts& levels)
{
    for (std::size_t channel = 0; channel < layout.detectorChannels; ++channel)
        channelPeaks[channel] = std::max (channelPeaks[channel], peakOf (levels[channel], frames));
}

void ChunkMeter::addGains (const Blocks& gainsDb, std::size_t gainCount)
{
    // Dividing by the channels here leaves a sum over frames for `finish` to average. Two gains of
    // -6 dB over 64 frames give -768, then -384, and at last -6.
    gainSum += sumOf (gainsDb, { gainCount, frames }) / static_cast<double> (gainCount);
}

// Channels must come in order for the mean, and the slice must hold at least one frame, as the
// restart below reads the last one.
void ChunkMeter::addOutput (std::size_t channel, const Block& wetBand, const Block& wet)
{
    addToMean ({ &meters.outputFeed[start], frames }, wet, channel, layout.mainChannels);

    for (std::size_t slot = 0; slot < layout.lfeChannels.size(); ++slot)
    {
        // The slots are signed and the channel is not; this comparison keeps -1 from matching any
        // channel.
        if (std::cmp_not_equal (channel, layout.lfeChannels[slot]))
            continue;

        // After a reading the peak restarts from the chunk's last frame.
        if (auto& meter = meters.lfeMeters[slot]; meter.consumed)
            meter.value = std::isfinite (wetBand[frames - 1]) ? std::max (std::abs (wetBand[frames - 1]), faintestGain)
                                                              : faintestGain;
        else
            raise (meter, peakOf (wetBand, frames));
    }
}

void ChunkMeter::addMidSideOutput (const float* left, const float* right)
{
    // Takes the larger of the two samples in place of the mean that `addOutput` builds.
    for (std::size_t frame = 0; frame < frames; ++frame)
        meters.outputFeed[start + frame] = std::max (left[frame], right[frame]);

    correlationSum += correlation.process (left, right, frames);
}

void ChunkMeter::finish()
{
    const auto chunkFrames = static_cast<double> (start + frames);

    // The last slice's start plus its length is the whole chunk, which must not be empty.
    meters.gainMeter = { false, static_cast<float> (gainSum / chunkFrames) };

    // In mid/side mode the first LFE slot carries the mean correlation instead of a peak.
    if (layout.midSide)
        meters.lfeMeters[0].value = static_cast<float> (correlationSum / chunkFrames);

    // Cleared only now, because `addOutput` still looks at the flag in every slice of the chunk.
    for (auto& meter : meters.lfeMeters)
        meter.consumed = false;

    auto& overall = meters.detectorMeters[EngineMeters::overallSlot];
    overall.consumed = false;

    for (std::size_t channel = 0; channel < layout.detectorChannels; ++channel)
    {
        const float levelDb = gainToDecibels (channelPeaks[channel]);
        raise (meters.detectorMeters[EngineMeters::firstChannelSlot + channel], levelDb);
        raise (overall, levelDb);
    }

    // Each detector has its own meter only when all of them run.
    if (layout.detectorCount == numDetectors)
        finishDetectors();
}

void ChunkMeter::finishDetectors()
{
    const auto mostLeads = std::ranges::max (leadCounts);

    for (std::size_t detector = 0; detector < numDetectors; ++detector)
    {
        auto& meter = meters.detectorMeters[detector];
        raise (meter, gainToDecibels (detectorPeaks[detector]));
        meter.consumed = false;

        // Detectors that tie for the most leads are all marked. The flag is only ever set here,
        // not cleared.
        if (leadCounts[detector] == mostLeads)
            meters.detectorActive[detector].store (true, std::memory_order_relaxed);
    }
}
} // namespace QP
