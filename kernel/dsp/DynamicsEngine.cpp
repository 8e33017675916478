/*
 * Sizes the look-ahead lines and brings the engine back to silence. A new rate reaches the
 * filters, gain computer, meter and smoothed values first, then the lines, whose length depends on
 * it, and `reset` comes last. Rate and capacity are kept as members, so either can change alone
 * and `allocateLines` still finds the other.
 */
#include "kernel/dsp/DynamicsEngine.h"

#include <algorithm>

namespace QP
{
namespace
{
constexpr float openHighPassHz = 5.0f;
constexpr float openLowPassHz = 24000.0f;
} // namespace

DynamicsEngine::DynamicsEngine()
{
    setSampleRate (sampleRate);
}

void DynamicsEngine::setSampleRate (int rate)
{
    sampleRate = std::max (1, rate);
    const auto hz = static_cast<float> (sampleRate);

    for (auto* filter : { &scHighPass, &scLowPass, &mainHighPass, &mainLowPass })
        filter->setSampleRate (hz);

    correlation.setSampleRate (hz);
    gainComputer.setSampleRate (hz);
    mix.setSampleRate (hz);
    sideLevel.setSampleRate (hz);

    for (auto& level : channelLevels)
        level.setSampleRate (hz);

    allocateLines();
    reset();
}

void DynamicsEngine::setChannelCapacity (int numChannels)
{
    channelCapacity = static_cast<std::size_t> (std::clamp (numChannels, 0, maxChannels));
    allocateLines();
}

void DynamicsEngine::allocateLines()
{
    // One more, since the host's rate need not be a whole number.
    const auto maxDelay = static_cast<std::size_t> (static_cast<float> (sampleRate) * maxLookAheadSeconds) + 1;

    // At 44100 Hz `maxDelay` is 4410 + 1 = 4411 frames.
    mainDelay.allocate (channelCapacity, maxDelay);

    for (auto& detector : detectors)
        detector.allocate (channelCapacity, maxDelay);
}

void DynamicsEngine::reset()
{
    mainDelay.clear();

    for (auto& detector : detectors)
        detector.reset (static_cast<float> (sampleRate));

    sideChainFilter.clear();
    mainFilter.clear();

    mainHighPass.set (0, openHighPassHz);
    mainLowPass.set (0, openLowPassHz);
    scHighPass.set (0, openHighPassHz);
    scLowPass.set (0, openLowPassHz);
}

void DynamicsEngine::reinterleaveChannels (int position, bool inserted, int oldCount)
{
    // The line is told the old count first, since the last chunk may have left another one there:
    // `beginChunk` sets 0 when there are no detector channels.
    mainDelay.setChannelsInUse (static_cast<std::size_t> (oldCount));

    if (inserted)
        mainDelay.insertChannel (static_cast<std::size_t> (position));
    else
        mainDelay.removeChannel (static_cast<std::size_t> (position));
}
} // namespace QP
