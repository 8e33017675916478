/*
 * Runs signals of full length through a DynamicsEngine and hands back the processed copy.
 * process() cuts them into chunks, and processChunk() copies the current controls into the engine
 * before each one, then picks one of four entry points by metering and detector count. Engine and
 * meters live as long as the rig, so what they hold carries over from one call to the next, and a
 * test can change the controls in between.
 */
#pragma once

#include "kernel/dsp/DynamicsEngine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace QP::test
{
using Signal = std::vector<float>;
using Signals = std::vector<Signal>;

struct FilterSetting
{
    int slopeIndex = 0;
    float cutoffHz = 1000.0f;
};

/// Everything that the kernel would tell the engine before a chunk. It starts out transparent: fully wet, ratios of 1,
/// no make-up, detectors that follow at once.
struct Controls : EngineSettings
{
    Controls()
    {
        mix = 1.0f;
        peakmode = 0.5f;
        automakeup = false;
        detectorGain.fill (1.0f);
    }

    FilterSetting scHighPass { 0, 5.0f }, scLowPass { 0, 24000.0f };
    FilterSetting mainHighPass { 0, 5.0f }, mainLowPass { 0, 24000.0f };
    bool threeDetectors = false, metered = false, midSide = false, listen = false;
    // No channel has index -1, so by default neither slot selects one.
    std::array<int, 2> lfeChannels { -1, -1 };
};

/// An engine, driven as the kernel drives it.
struct EngineRig
{
    explicit EngineRig (int rate = 48000, int channelCapacity = 8)
    {
        engine->setChannelCapacity (channelCapacity);
        engine->setSampleRate (rate);
    }

    // Output lands in main through raw pointers; it is taken by value, so the caller's signals
    // stay as they were. With no main channels the length comes from the detector. Every channel
    // must be at least that long. 1000 frames run as chunks of 512 and 488.
    Signals process (Signals main, const Signals& detector, std::size_t chunkFrames = 512)
    {
        const auto length = (main.empty() ? detector : main)[0].size();

        for (std::size_t start = 0; start < length; start += chunkFrames)
        {
            std::vector<float*> mainChannels;
            std::vector<const float*> detectorChannels;

            for (auto& channel : main)
                mainChannels.push_back (&channel[start]);

            for (const auto& channel : detector)
                detectorChannels.push_back (&channel[start]);

            processChunk (
                { static_cast<int> (std::min (chunkFrames, length - start)), mainChannels, detectorChannels });
        }

        return main;
    }

    // The first argument is copied, so the detector keeps reading the unprocessed input.
    Signals process (const Signals& main) { return process (main, main); }

    /// Lets the glides from construction or from earlier settings arrive, in silence.
    void settle (std::size_t numChannels = 1) { process (Signals (numChannels, Signal (4096))); }

    void processChunk (const DynamicsEngine::Chunk& chunk)
    {
        engine->settings = controls;
        engine->scHighPass.set (controls.scHighPass.slopeIndex, controls.scHighPass.cutoffHz);
        engine->scLowPass.set (controls.scLowPass.slopeIndex, controls.scLowPass.cutoffHz);
        engine->mainHighPass.set (controls.mainHighPass.slopeIndex, controls.mainHighPass.cutoffHz);
        engine->mainLowPass.set (controls.mainLowPass.slopeIndex, controls.mainLowPass.cutoffHz);
        engine->midSideActive = controls.midSide;
        engine->sideChainListen = controls.listen;
        engine->lfeChannel = controls.lfeChannels[0];
        engine->lfe2Channel = controls.lfeChannels[1];
        meters->restartConsumedDetectorMeters();

        if (controls.metered && controls.threeDetectors)
            engine->processThreeDetectorsMetered (chunk, *meters);
        else if (controls.metered)
            engine->processSingleDetectorMetered (chunk, *meters);
        else if (controls.threeDetectors)
            engine->processThreeDetectors (chunk);
        else
            engine->processSingleDetector (chunk);
    }

    Controls controls;
    std::unique_ptr<DynamicsEngine> engine = std::make_unique<DynamicsEngine>();
    std::unique_ptr<EngineMeters> meters = std::make_unique<EngineMeters>();
};

inline float toGain (float decibels)
{
    return std::pow (10.0f, decibels * 0.05f);
}

inline float toDb (float gain)
{
    // The floor keeps the logarithm finite: a gain of 0 gives -500 dB.
    return 20.0f * std::log10 (std::max (gain, 1.0e-25f));
}
} // namespace QP::test
