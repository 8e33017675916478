#pragma once

#include "kernel/dsp/CorrelationMeter.h"
#include "kernel/dsp/EngineMeters.h"

namespace QP
{
/// Watches one chunk go through the engine's stages and writes the editor's meters. Levels stay linear until `finish`,
/// so a chunk costs one logarithm a meter.
class ChunkMeter
{
public:
    struct Layout
    {
        std::size_t mainChannels = 0;
        std::size_t detectorChannels = 0;
        std::size_t detectorCount = 1;
        bool midSide = false;
        std::array<int, 2> lfeChannels { -1, -1 };
    };

    ChunkMeter (EngineMeters& destination, CorrelationMeter& correlationMeter, const Layout& chunkLayout);

    /// The calls that follow concern the chunk's next `numFrames` frames.
    void beginSlice (std::size_t numFrames);

    void addDetectorInput (const Blocks& input);

    /// Three detectors' envelopes and the highest of them.
    void addEnvelopes (const std::array<const ChannelStarts*, numDetectors>& envelopes, const Blocks& levels);

    void addLevels (const ChannelStarts& levels);

    /// Fully linked channels come as one.
    void addGains (const Blocks& gainsDb, std::size_t gainCount);

    /// For each main channel in turn: its processed band, and the whole signal before the mix.
    void addOutput (std::size_t channel, const Block& wetBand, const Block& wet);

    void addMidSideOutput (const float* left, const float* right);

    void finish();

private:
    Extent detectorExtent() const { return { layout.detectorChannels, frames }; }
    void finishDetectors();

    EngineMeters& meters;
    CorrelationMeter& correlation;
    Layout layout;

    std::size_t start = 0, frames = 0;
    double gainSum = 0.0, correlationSum = 0.0;
    std::array<float, maxChannels> channelPeaks {};
    std::array<float, numDetectors> detectorPeaks {};
    std::array<std::size_t, numDetectors> leadCounts {};
};

/// Takes a `ChunkMeter`'s place while no editor is open, and compiles to nothing.
struct NoMeter
{
    void beginSlice (const auto&...) {}
    void addDetectorInput (const auto&...) {}
    void addEnvelopes (const auto&...) {}
    void addLevels (const auto&...) {}
    void addGains (const auto&...) {}
    void addOutput (const auto&...) {}
    void addMidSideOutput (const auto&...) {}
    void finish() {}
};
} // namespace QP
