#pragma once

#include "kernel/dsp/BandFilter.h"
#include "kernel/dsp/ChunkMeter.h"
#include "kernel/dsp/Detector.h"
#include "kernel/dsp/GainComputer.h"

#include <span>

namespace QP
{
/// The whole signal path between the kernel's channel selection and its write-back: side-chain filters, detectors,
/// linking, gain computer, look-ahead, band selection, mid/side and mix.
///
/// It has no lock: but for the atomics and the filters' display side, every use needs the kernel lock. Only the
/// constructor, `setSampleRate` and `setChannelCapacity` allocate. At over half a megabyte it does not belong on a
/// stack.
class DynamicsEngine
{
public:
    /// One pointer for each selected channel, in order; no alignment is needed.
    struct Chunk
    {
        int numFrames = 0; ///< At most `maxChunkFrames`.

        /// Processed in place. While `sideChainListen` is set, what it holds on entry is ignored.
        std::span<float* const> main;

        /// May be the main channels themselves. With none, the main channels are left alone and not delayed.
        std::span<const float* const> detector;

        /// Empty, or one for each main channel: the peak of what the chunk leaves in it, as `peakOf` finds it. Taken
        /// in the pass that writes the output wherever there is one.
        std::span<float> outputPeaks;
    };

    /// Ready for two channels at 44.1 kHz.
    DynamicsEngine();

    /// Sizes the look-ahead lines (allocating only if the rate is new) and resets.
    void setSampleRate (int rate);

    /// Sizes the look-ahead lines for chunks of up to this many main, and as many detector, channels.
    void setChannelCapacity (int numChannels);

    /// Silences the look-ahead lines and the filters, and returns the four filters to first order, wide open.
    /// Envelopes and glides carry on. It touches no delayed audio, so it is quick enough for the audio thread.
    void reset();

    /// Keeps each main channel's delayed audio with it when a channel joins or leaves the selection at `position`.
    /// `oldCount` is the number of selected channels before.
    void reinterleaveChannels (int position, bool inserted, int oldCount);

    /// Audio thread. The result does not depend on how the audio is cut into chunks; denormals are flushed inside.
    void processSingleDetector (const Chunk& chunk);
    void processThreeDetectors (const Chunk& chunk);
    void processSingleDetectorMetered (const Chunk& chunk, EngineMeters& meters);
    void processThreeDetectorsMetered (const Chunk& chunk, EngineMeters& meters);

    /// Aims the curves at `settings`, as every chunk does. They move only while audio is processed.
    void updateGainCurves() { gainComputer.updateGainCurves (settings); }

    /// The curves as they stood at the last frame processed.
    GainCurves getSmoothedCurves() const { return gainComputer.getSmoothedCurves(); }

    EngineSettings settings;

    /// The render call `set`s them before every chunk.
    Filter scHighPass, scLowPass, mainHighPass, mainLowPass;

    /// Heeded only with exactly two main and two detector channels.
    std::atomic<bool> midSideActive { false };

    /// Positions among the main channels for the LFE meters; -1 for none.
    std::atomic<int> lfeChannel { -1 }, lfe2Channel { -1 };

    /// The output is the filtered detector signal. May be set without the lock, and takes effect within the chunk.
    std::atomic<bool> sideChainListen { false };

private:
    /// The part of a chunk that goes through the stages together.
    struct Slice
    {
        Extent mainExtent() const { return { chunk.main.size(), frames }; }
        Extent detectorExtent() const { return { chunk.detector.size(), frames }; }
        float* main (std::size_t channel) const { return chunk.main[channel] + start; }
        const float* detector (std::size_t channel) const { return chunk.detector[channel] + start; }

        const Chunk& chunk;
        std::size_t start, frames;
        bool midSide;
    };

    template <std::size_t detectorCount>
    void processMetered (const Chunk& chunk, EngineMeters& meters);
    template <std::size_t detectorCount, typename Meter>
    void process (const Chunk& chunk, bool midSide, Meter meter);
    template <std::size_t detectorCount, typename Meter>
    void detect (const Slice& slice, Meter& meter);

    /// Returns how many channels of `levels` hold gains: one for all, or one each.
    template <typename Meter>
    std::size_t computeGains (const Slice& slice, Meter& meter);

    template <typename Meter>
    void applyPerChannel (const Slice& slice, std::size_t gainCount, Meter& meter, bool isFiltered);
    template <typename Meter>
    void applyMidSide (const Slice& slice, std::size_t gainCount, Meter& meter, bool isFiltered);
    template <typename Meter>
    void playDetectorInput (const Slice& slice, Meter& meter);

    /// In a pass of its own, for the ways to the output that are not the mix.
    void takeOutputPeaks (const Chunk& chunk, std::size_t start, std::size_t numFrames);

    void allocateLines();
    bool isMidSide (const Chunk& chunk) const;

    /// Takes up the settings; false if there is nothing to process.
    bool beginChunk (const Chunk& chunk);

    /// Leaves the side-chain filters to the caller unless `filter` is set.
    void gatherDetectorInput (const Slice& slice, float gain, bool filter);
    bool canFilterInPlace (const Slice& slice, float gain) const;

    /// Records the main input and finds its delayed frames in `delayed`.
    void delayMainInPlace (const Slice& slice);
    void delayMain (std::size_t channel, const float* input, float* output, std::size_t numFrames);
    void delayMidSide (const Slice& slice);

    int sampleRate = 44100;
    std::size_t channelCapacity = 2;

    BandFilter sideChainFilter { scHighPass, scLowPass };
    BandFilter mainFilter { mainHighPass, mainLowPass };
    std::array<Detector, numDetectors> detectors;
    GainComputer gainComputer;
    DelayBank mainDelay;
    CorrelationMeter correlation;

    SmoothedValue mix, sideLevel;
    std::array<SmoothedValue, maxChannels> channelLevels;

    Blocks detectorInput {};
    ChannelStarts sideChainInput {}; ///< Where the detector input of a slice lies, when it is filtered from there.
    std::array<Blocks, numDetectors> envelopes {}; ///< Scratch for three detectors.
    ChannelStarts detected {}; ///< Where the levels of a slice lie, for its channels only: in a line, or in `levels`.
    Blocks levels {};          ///< Levels, once written outside the lines, which become gains.
    Blocks dry {};             ///< The delayed main input, where it is not read in its line; in mid and side for those.
    std::array<Block, 2> leftRight {}; ///< The delayed left and right, for mid/side.
    ChannelStarts delayed {};          ///< Where the delayed main input of a slice lies.
    Blocks band {};                    ///< What the main filters leave of it.
};
} // namespace QP
