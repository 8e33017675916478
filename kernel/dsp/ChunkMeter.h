#pragma once

#include "kernel/dsp/CorrelationMeter.h"
#include "kernel/dsp/EngineMeters.h"

namespace QP
{
/// Watches one chunk go through the engine's stages and then writes the editor's meters. Levels stay linear until
/// `finish`, so a chunk costs one logarithm a meter.
class ChunkMeter
{
public:
    ChunkMeter (EngineMeters& destination, CorrelationMeter& correlationMeter, int lfeChannel, int lfe2Channel);

    /// The calls that follow concern these frames of the chunk.
    void beginSlice (std::size_t firstFrame, std::size_t numFrames);

    void addDetectorInput (const Blocks& input, std::size_t numChannels);

    /// With three detectors, each one's levels in turn, before `levels` (the highest so far) takes them in.
    void addDetector (std::size_t detector, const Blocks& ownLevels, const Blocks& levels, std::size_t numChannels);

    void addLevels (const Blocks& levels, std::size_t numChannels);
    void addGains (const Blocks& gainsDb, std::size_t numChannels);

    /// One of `numChannels` main channels: its processed band, and the whole signal before the mix.
    void addOutput (std::size_t channel, std::size_t numChannels, const Block& wetBand, const Block& wet);

    void addMidSideOutput (const float* left, const float* right);

    void finish (std::size_t numDetectorChannels, std::size_t detectorCount, bool midSide);

private:
    EngineMeters& meters;
    CorrelationMeter& correlation;
};
} // namespace QP
