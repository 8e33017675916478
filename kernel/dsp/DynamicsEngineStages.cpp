// The engine's way through a chunk. The plain loops over frames are left to the compiler to vectorise.

#include "kernel/dsp/ChannelPasses.h"
#include "kernel/dsp/DynamicsEngine.h"
#include "kernel/dsp/FrameLoops.h"
#include "kernel/dsp/Linker.h"

#include <algorithm>
#include <juce_audio_basics/juce_audio_basics.h>
#include <type_traits>

namespace QP
{
namespace
{
// Takes the place of the side level for mid, so that both channels run through the same loop in
// `applyMidSide`.
constexpr Block unityLevel = []
{
    Block block {};
    block.fill (1.0f);
    return block;
}();

/// Left and right to mid and side, in place.
void encodeMidSide (Block& first, Block& second, std::size_t numFrames)
{
    for (std::size_t frame = 0; frame < numFrames; ++frame)
    {
        // Both samples are read before either is overwritten. Left 0.8 and right 0.2 become mid
        // 0.5 and side 0.3.
        const float left = first[frame], right = second[frame];
        first[frame] = (left + right) * 0.5f;
        second[frame] = (left - right) * 0.5f;
    }
}

// The factor of a half was spent in encoding, so a plain sum and difference restore the pair: mid
// 0.5 and side 0.3 give 0.8 and 0.2.
void decodeMidSide (Block& first, Block& second, std::size_t numFrames)
{
    for (std::size_t frame = 0; frame < numFrames; ++frame)
    {
        const float mid = first[frame], side = second[frame];
        first[frame] = mid + side;
        second[frame] = mid - side;
    }
}

// `input` may be the data of `output` itself, as it is for the later gains in
// `gatherDetectorInput`.
void scale (const float* input, float gain, Block& output, std::size_t numFrames)
{
    scaleFrames (input, gain, output.data(), numFrames);
}

/// Leaves the mean of all channels in the first.
void averageChannels (Blocks& blocks, Extent extent)
{
    for (std::size_t channel = 1; channel < extent.channels; ++channel)
        for (std::size_t frame = 0; frame < extent.frames; ++frame)
            blocks[0][frame] += blocks[channel][frame];

    // The divisor is at least 1, since `beginChunk` turns away a chunk without detector channels.
    for (std::size_t frame = 0; frame < extent.frames; ++frame)
        blocks[0][frame] /= static_cast<float> (extent.channels);
}

// A mix of 0.25 with wet 0.8 and dry 0.4 gives 0.2 + 0.3 = 0.5.
float blend (float wet, float dry, float mix)
{
    return wet * mix + (1.0f - mix) * dry;
}
} // namespace

void DynamicsEngine::processSingleDetector (const Chunk& chunk)
{
    process<1> (chunk, isMidSide (chunk), NoMeter {});
}

void DynamicsEngine::processThreeDetectors (const Chunk& chunk)
{
    process<numDetectors> (chunk, isMidSide (chunk), NoMeter {});
}

void DynamicsEngine::processSingleDetectorMetered (const Chunk& chunk, EngineMeters& meters)
{
    processMetered<1> (chunk, meters);
}

void DynamicsEngine::processThreeDetectorsMetered (const Chunk& chunk, EngineMeters& meters)
{
    processMetered<numDetectors> (chunk, meters);
}

template <std::size_t detectorCount>
void DynamicsEngine::processMetered (const Chunk& chunk, EngineMeters& meters)
{
    // The mid/side flag is atomic and may change at any time. It is read once here and handed to
    // both the meter and `process`, so the two agree for the whole chunk.
    const ChunkMeter::Layout layout { .mainChannels = chunk.main.size(),
                                      .detectorChannels = chunk.detector.size(),
                                      .detectorCount = detectorCount,
                                      .midSide = isMidSide (chunk),
                                      .lfeChannels = { lfeChannel, lfe2Channel } };

    process<detectorCount> (chunk, layout.midSide, ChunkMeter (meters, correlation, layout));
}

// Takes the chunk through in slices of at most `blockFrames`: detector input to levels, levels to
// gains, gains onto the delayed main signal. The detector count and the meter type are fixed at
// compile time, so the variants without a meter carry no metering work. `midSide` holds for the
// whole chunk, while listening is decided anew for each slice.
template <std::size_t detectorCount, typename Meter>
void DynamicsEngine::process (const Chunk& chunk, bool midSide, Meter meter)
{
    // Each slice only raises these peaks, so they have to start from zero.
    std::ranges::fill (chunk.outputPeaks, 0.0f);

    if (! beginChunk (chunk))
    {
        // The main channels stay as they came, and their peaks are still reported. The clamp keeps
        // a negative frame count from becoming a huge unsigned one.
        takeOutputPeaks (chunk, 0, static_cast<std::size_t> (std::max (0, chunk.numFrames)));
        return;
    }

    const juce::ScopedNoDenormals noDenormals;
    const auto numFrames = static_cast<std::size_t> (chunk.numFrames);
    // While listening, the levels do not reach the output. A single detector without a meter is
    // therefore not run at all; three detectors, or a metered one, keep running.
    constexpr bool detectsWhileListening = detectorCount > 1 || ! std::is_same_v<Meter, NoMeter>;

    for (std::size_t start = 0; start < numFrames; start += blockFrames)
    {
        const Slice slice { chunk, start, std::min<std::size_t> (blockFrames, numFrames - start), midSide };
        // Read once for each slice, so that all its stages follow the same choice. No other data
        // hangs on the flag, so relaxed order is enough.
        const bool listening = sideChainListen.load (std::memory_order_relaxed);

        // The curves and the mix advance by this slice before any stage reads them, and they do so
        // while listening too. The side and channel levels advance only in the stages that apply
        // them.
        meter.beginSlice (slice.frames);
        gainComputer.advance (slice.frames);
        mix.advance (slice.frames);

        // A few channels' two bands are filtered in one go, since each filter alone mostly waits on its feedback.
        const bool filtersTogether =
            ! listening && settings.filt && settings.filterssc
            && BandFilter::canRunTogether (sideChainFilter, slice.detectorExtent(), mainFilter, slice.mainExtent());

        // A single detector's gain goes in here, and `detect` then passes 1 so that it is not
        // applied twice. Three detectors share one input and each applies its own gain. When the
        // filters run together, the side-chain input is left unfiltered for now.
        gatherDetectorInput (slice, detectorCount == 1 ? settings.detectorGain[0] : 1.0f, ! filtersTogether);

        if (filtersTogether)
        {
            // The delay has to come first, as the joint pass reads `delayed`. The apply stages are
            // later told that this is done; otherwise they would record the same slice in the
            // lines a second time.
            midSide ? delayMidSide (slice) : delayMainInPlace (slice);
            BandFilter::processTogether ({ sideChainFilter, detectorInput, detectorInput, slice.detectorExtent() },
                                         { mainFilter, delayed, band, slice.mainExtent() });
        }

        meter.addDetectorInput (detectorInput);

        // Detection and the input meter come before `playDetectorInput`, which may decode or
        // average `detectorInput` in place.
        if (detectsWhileListening || ! listening)
            detect<detectorCount> (slice, meter);

        if (listening)
            playDetectorInput (slice, meter);
        else if (midSide)
            applyMidSide (slice, computeGains (slice, meter), meter, filtersTogether);
        else
            applyPerChannel (slice, computeGains (slice, meter), meter, filtersTogether);

        // `applyPerChannel` has already taken its peaks while mixing, so only the other two ways
        // out need this pass.
        if (listening || midSide)
            takeOutputPeaks (chunk, slice.start, slice.frames);
    }

    meter.finish();
}

bool DynamicsEngine::isMidSide (const Chunk& chunk) const
{
    return midSideActive && chunk.main.size() == 2 && chunk.detector.size() == 2;
}

bool DynamicsEngine::beginChunk (const Chunk& chunk)
{
    // The lines are sized for `channelCapacity` channels. As that is at most `maxChannels`, the
    // check also bounds every index into the per-channel arrays. Where assertions are off, such a
    // chunk simply passes through unprocessed.
    if (std::max (chunk.main.size(), chunk.detector.size()) > channelCapacity)
    {
        jassertfalse; // Call setChannelCapacity when the layout changes.
        return false;
    }

    // Without detector channels the main signal is not delayed, so the line has no channel in use.
    mainDelay.setChannelsInUse (chunk.detector.empty() ? 0 : chunk.main.size());

    for (std::size_t i = 0; i < detectors.size(); ++i)
        detectors[i].update (settings.detectors[i], settings.delayFrames, chunk.detector.size());

    // The channel count and detector settings are passed on even for a chunk that stops here,
    // while the curves, mix and levels keep their old targets.
    if (chunk.detector.empty() || chunk.numFrames <= 0)
        return false;

    gainComputer.updateMakeupAndLimits (settings);
    gainComputer.updateGainCurves (settings);
    mix.setTarget (settings.mix);
    sideLevel.setTarget (settings.sideLevel);

    // An entry without its flag gets no new target, and its level does not advance in
    // `applyPerChannel` either, so it waits where it stood until the flag returns.
    for (std::size_t channel = 0; channel < chunk.main.size(); ++channel)
        if (const auto& entry = settings.levelEntries[channel]; entry.flag)
            channelLevels[channel].setTarget (entry.level);

    return true;
}

// Leaves the input in `detectorInput`, whichever way it takes. The order matters: channel gains
// act on left and right, the side gain needs the encoded side, and the filter comes after every
// gain.
void DynamicsEngine::gatherDetectorInput (const Slice& slice, float gain, bool filter)
{
    const auto extent = slice.detectorExtent();
    const auto filters = settings.filterssc && filter;

    if (filters && canFilterInPlace (slice, gain))
    {
        for (std::size_t channel = 0; channel < extent.channels; ++channel)
            sideChainInput[channel] = slice.detector (channel);

        // The lanes of a last vector past the channels read scratch.
        for (std::size_t channel = extent.channels; channel < std::min (extent.channels + 16, sideChainInput.size());
             ++channel)
            sideChainInput[channel] = detectorInput[channel].data();

        // The filter reads the caller's channels but writes to `detectorInput`, so the chunk's
        // detector audio stays unchanged.
        sideChainFilter.process (sideChainInput, detectorInput, extent);
        return;
    }

    for (std::size_t channel = 0; channel < extent.channels; ++channel)
        scale (slice.detector (channel), settings.channelDetectorGain[channel], detectorInput[channel], slice.frames);

    if (slice.midSide)
    {
        encodeMidSide (detectorInput[0], detectorInput[1], slice.frames);
        scale (detectorInput[1].data(), settings.sideDetectorGain, detectorInput[1], slice.frames);
    }

    // A gain of exactly 1 would change nothing, so the pass over the frames is saved.
    if (! juce::exactlyEqual (gain, 1.0f))
        for (auto& block : std::span (detectorInput).first (extent.channels))
            scale (block.data(), gain, block, slice.frames);

    if (filters)
        sideChainFilter.process (detectorInput, detectorInput, extent);
}

/// Whether the side-chain filter can read the detector input where it lies, since every gain on the way is exactly 1
/// and a product with it would change no bit. A vector reads whole groups of four frames, so a slice that ends
/// inside one keeps the copy, which nothing past its end can be read for.
bool DynamicsEngine::canFilterInPlace (const Slice& slice, float gain) const
{
    const auto isUnity = [] (float value) { return juce::exactlyEqual (value, 1.0f); };
    const auto channelGains = std::span (settings.channelDetectorGain).first (slice.chunk.detector.size());

    // A slice of 64 frames can qualify, one of 62 cannot, as two frames would be left over.
    // Mid/side is ruled out because encoding needs a copy to work on.
    return ! slice.midSide && slice.frames % 4 == 0 && isUnity (gain) && std::ranges::all_of (channelGains, isUnity);
}

template <std::size_t detectorCount, typename Meter>
void DynamicsEngine::detect (const Slice& slice, Meter& meter)
{
    const auto extent = slice.detectorExtent();

    if constexpr (detectorCount == 1)
    {
        // `levels` serves only as scratch here. The pointers may lead into the detector's own
        // line, so they hold only until its next call.
        const auto& found = detectors[0].process (detectorInput, 1.0f, levels, extent);
        std::copy_n (found.begin(), extent.channels, detected.begin());
    }
    else
    {
        std::array<const ChannelStarts*, numDetectors> found {};

        // Each detector gets scratch of its own, since all three results must stay readable
        // together until the highest is taken.
        for (std::size_t i = 0; i < detectorCount; ++i)
            found[i] = &detectors[i].process (detectorInput, settings.detectorGain[i], envelopes[i], extent);

        highestOfThree (*found[0], *found[1], *found[2], levels, extent);
        meter.addEnvelopes (found, levels);

        for (std::size_t channel = 0; channel < extent.channels; ++channel)
            detected[channel] = levels[channel].data();
    }

    meter.addLevels (detected);
}

// Turns `detected` into linear gains in `levels`, by way of linking and the gain computer.
// `detected` may already point into `levels`, as it does with three detectors.
template <typename Meter>
std::size_t DynamicsEngine::computeGains (const Slice& slice, Meter& meter)
{
    const bool onePerMainChannel = slice.chunk.main.size() == slice.chunk.detector.size();
    // With unequal counts, say two detector channels for six main ones, no level belongs to a
    // particular main channel. Full linking is then forced, whatever the setting, so that one gain
    // can serve them all.
    const float link = onePerMainChannel ? settings.link : 1.0f;
    const Extent gains { linkLevels (detected, levels, slice.detectorExtent(), link, settings.peakmode), slice.frames };

    gainComputer.levelsToDecibelGains (detected, levels, gains);
    // The meter has to read here, while `levels` still holds decibels; the next call overwrites
    // them with linear gains.
    meter.addGains (levels, gains.channels);
    GainComputer::decibelsToGains (levels, gains);
    return gains.channels;
}

void DynamicsEngine::delayMain (std::size_t channel, const float* input, float* output, std::size_t numFrames)
{
    // A negative delay counts as 0, since the cast would turn it into an enormous one.
    mainDelay.process (channel, input, output, numFrames,
                       static_cast<std::size_t> (std::max (0, settings.delayFrames)));
}

/// Delays left and right into `leftRight`, and leaves their mid and side in `dry`, where `delayed` finds them.
void DynamicsEngine::delayMidSide (const Slice& slice)
{
    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        // Left and right are kept beside their encoded copy, because `applyMidSide` mixes its
        // decoded result with them at the end.
        delayMain (channel, slice.main (channel), leftRight[channel].data(), slice.frames);
        std::copy_n (leftRight[channel].begin(), slice.frames, dry[channel].begin());
    }

    encodeMidSide (dry[0], dry[1], slice.frames);

    // The lanes of a vector past the two channels read scratch.
    for (std::size_t channel = 0; channel < std::min<std::size_t> (16, delayed.size()); ++channel)
        delayed[channel] = dry[channel].data();
}

void DynamicsEngine::delayMainInPlace (const Slice& slice)
{
    const auto [numChannels, numFrames] = slice.mainExtent();
    const auto delay = static_cast<std::size_t> (std::max (0, settings.delayFrames));

    // The delayed input is read where the line holds it; the lanes of a last vector past the channels read scratch.
    for (std::size_t channel = 0; channel < numChannels; ++channel)
        delayed[channel] =
            mainDelay.delayInPlace (channel, slice.main (channel), numFrames, delay, dry[channel].data());

    for (std::size_t channel = numChannels; channel < std::min (numChannels + 16, delayed.size()); ++channel)
        delayed[channel] = dry[channel].data();
}

template <typename Meter>
void DynamicsEngine::applyPerChannel (const Slice& slice, std::size_t gainCount, Meter& meter, bool isFiltered)
{
    const auto [numChannels, numFrames] = slice.mainExtent();

    if (! isFiltered)
    {
        // Records and delays the slice before the filter, which reads `delayed`.
        delayMainInPlace (slice);

        if (settings.filt)
            mainFilter.process (delayed, band, slice.mainExtent());
    }

    const Block& mixes = mix.getValues();

    for (std::size_t channel = 0; channel < numChannels; ++channel)
    {
        // Without the main filters, band and dry are the same signal, so the gain acts on all of
        // it. A gain count of 1 sends every channel to `levels[0]`; otherwise channel 2 reads
        // `levels[2]`. A null level stands for an entry whose flag is off.
        const MixSources sources { .band = settings.filt ? band[channel].data() : delayed[channel],
                                   .dry = delayed[channel],
                                   .gain = levels[gainCount == 1 ? 0 : channel].data(),
                                   .level = settings.levelEntries[channel].flag
                                                ? channelLevels[channel].advance (numFrames).data()
                                                : nullptr,
                                   .mixes = mixes.data() };

        float peak = 0.0f;

        if constexpr (std::is_same_v<Meter, NoMeter>)
        {
            // The null pointers tell `mixOutput` that nobody wants the wet signals, which only the
            // metered variant collects.
            peak = mixOutput (sources, slice.main (channel), nullptr, nullptr, numFrames);
        }
        else
        {
            Block wetBand, wet;
            peak = mixOutput (sources, slice.main (channel), wetBand.data(), wet.data(), numFrames);
            meter.addOutput (channel, wetBand, wet);
        }

        // A chunk may span several slices, so the peak is the highest so far and not just this
        // slice's.
        if (! slice.chunk.outputPeaks.empty())
            slice.chunk.outputPeaks[channel] = std::max (slice.chunk.outputPeaks[channel], peak);
    }
}

template <typename Meter>
void DynamicsEngine::applyMidSide (const Slice& slice, std::size_t gainCount, Meter& meter, bool isFiltered)
{
    const std::size_t numFrames = slice.frames;
    std::array<Block, 2> wet;

    if (! isFiltered)
    {
        delayMidSide (slice);

        if (settings.filt)
            mainFilter.process (dry, band, slice.mainExtent());
    }

    const Blocks& selected = settings.filt ? band : dry;

    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        const Block& gain = levels[gainCount == 1 ? 0 : channel];
        // The side level advances only on the second pass, so once for each slice, by exactly its
        // frames.
        const Block& level = channel == 1 ? sideLevel.advance (numFrames) : unityLevel;

        // Only the selected band is scaled, and what the filters took away is added back
        // untouched. With dry 1.0, band 0.4, gain 0.5 and level 1, the result is 0.2 + 0.6 = 0.8.
        // Without filters the band is the dry signal itself and nothing is added back.
        for (std::size_t frame = 0; frame < numFrames; ++frame)
            wet[channel][frame] = selected[channel][frame] * gain[frame] * level[frame]
                                  + (dry[channel][frame] - selected[channel][frame]);
    }

    // Decoding comes before the mix, since `leftRight` holds left and right while `dry` holds mid
    // and side. The meter thus sees the processed signal before any dry is blended in.
    decodeMidSide (wet[0], wet[1], numFrames);
    meter.addMidSideOutput (wet[0].data(), wet[1].data());

    for (std::size_t channel = 0; channel < 2; ++channel)
        for (std::size_t frame = 0; frame < numFrames; ++frame)
            slice.main (channel)[frame] =
                blend (wet[channel][frame], leftRight[channel][frame], mix.getValues()[frame]);
}

// Sends the detector input through the main delay lines in place of the main signal, so that it is
// heard with the same latency. The lines record the detector input for as long as this goes on.
template <typename Meter>
void DynamicsEngine::playDetectorInput (const Slice& slice, Meter& meter)
{
    const std::size_t numChannels = slice.chunk.main.size();
    const bool onePerMainChannel = numChannels == slice.chunk.detector.size();

    // In mid/side the input was encoded by `gatherDetectorInput` and has to become left and right
    // again. With unequal counts, say two detector channels for six main ones, the average lands
    // in the first block and is played on all six.
    if (slice.midSide)
        decodeMidSide (detectorInput[0], detectorInput[1], slice.frames);
    else if (! onePerMainChannel)
        averageChannels (detectorInput, slice.detectorExtent());

    for (std::size_t channel = 0; channel < numChannels; ++channel)
        delayMain (channel, detectorInput[onePerMainChannel ? channel : 0].data(), slice.main (channel), slice.frames);

    if (slice.midSide)
        meter.addMidSideOutput (slice.main (0), slice.main (1));
}

void DynamicsEngine::takeOutputPeaks (const Chunk& chunk, std::size_t start, std::size_t numFrames)
{
    // The loop runs over the peaks, so an empty span costs nothing, and any other has one entry
    // for each main channel. Taking the maximum keeps what earlier slices found.
    for (std::size_t channel = 0; channel < chunk.outputPeaks.size(); ++channel)
        chunk.outputPeaks[channel] =
            std::max (chunk.outputPeaks[channel], peakOf ({ chunk.main[channel] + start, numFrames }));
}
} // namespace QP
