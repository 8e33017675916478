/*
 * Delays the input by the latency and blends it with the processed signal while a bypass starts,
 * holds or ends. For each block storeInput() has to run first, as it sets the read positions that
 * mixInto() uses. The fade position is shared by the channels and outlives the block, so a fade
 * can span many calls.
 */
#include "framework/DryPath.h"

namespace OV
{
namespace
{
constexpr double maxLatencySeconds = 0.1;
constexpr int fadesPerSecond = 10;
} // namespace

void DryPath::prepare (double sampleRate, int inputs, int outputs, int maxSamplesPerCall)
{
    const auto maxLatency = static_cast<int> (std::ceil (sampleRate * maxLatencySeconds)) + 1;

    dryDelayLines.assign (static_cast<size_t> (outputs), RingBuffer (maxLatency + maxSamplesPerCall));
    dry.setSize (maxSamplesPerCall);
    numInputs = inputs;
    // At 48000 Hz a fade takes 4800 samples. The minimum of 1 keeps crossFade() from dividing by
    // zero.
    fadeLength = fadePosition = std::max (1, static_cast<int> (sampleRate) / fadesPerSecond);
}

void DryPath::storeInput (const juce::AudioBuffer<float>& buffer, int start, int numSamples, int latency)
{
    // Makes room for the delay plus the largest block, so that new samples don't overwrite delayed
    // ones still to be read.
    growLines (latency + dry.size());
    const auto isMonoToStereo = numInputs == 1 && dryDelayLines.size() == 2;

    for (int channel = 0; auto& line : dryDelayLines)
    {
        const auto input = isMonoToStereo ? 0 : channel++;

        // The line of an output without an input stays silent.
        if (input >= std::min (numInputs, buffer.getNumChannels()))
            break;

        // Taken before the write, so that the latency counts back from the first new sample.
        line.readPosition = line.wrap (line.writePosition - latency);
        line.write (buffer.getReadPointer (input, start), numSamples);
    }
}

const RingBuffer* DryPath::findLineOf (int input, int numBufferChannels) const noexcept
{
    // Line n holds input n, as storeInput() fills them; of mono to stereo both hold the one input.
    const auto numFilled = std::min ({ numInputs, numBufferChannels, static_cast<int> (dryDelayLines.size()) });

    if (input < 0 || input >= numFilled)
        return nullptr;

    return &dryDelayLines[static_cast<size_t> (input)];
}

void DryPath::growLines (int size)
{
    if (dryDelayLines.empty() || dryDelayLines.front().size() >= size)
        return;

    for (auto& line : dryDelayLines)
    {
        // Marks the whole history as unread, which is what a resize keeps.
        line.readPosition = line.wrap (line.writePosition + 1);
        line.setSize (size);
    }
}

void DryPath::mixInto (juce::AudioBuffer<float>& buffer, int start, int numSamples, bool bypassed)
{
    if (! bypassed && fadePosition == fadeLength)
        return;

    const auto direction = bypassed ? -1 : 1;
    const auto numChannels = std::min (static_cast<int> (dryDelayLines.size()), buffer.getNumChannels());

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto& line = dryDelayLines[static_cast<size_t> (channel)];
        auto* output = buffer.getWritePointer (channel, start);

        if (bypassed && isFullyDry())
        {
            line.read (output, line.readPosition, numSamples);
        }
        else
        {
            line.read (dry.data(), line.readPosition, numSamples);
            crossFade (output, numSamples, direction);
        }
    }

    // Moved only after the loop, so that the channels fade alike. From 4800, a bypass in blocks of
    // 512 goes to 4288, and the tenth block is clamped to 0.
    fadePosition = std::clamp (fadePosition + direction * numSamples, 0, fadeLength);
}

void DryPath::crossFade (float* processed, int numSamples, int direction) const
{
    const auto* delayed = dry.data();

    for (int i = 0; i < numSamples; ++i)
    {
        // Counting from i + 1 puts the last sample on the position that mixInto() then stores, so
        // the next block continues without a jump.
        const auto position = std::clamp (fadePosition + direction * (i + 1), 0, fadeLength);
        const auto weight = static_cast<float> (position) / static_cast<float> (fadeLength);
        processed[i] = (1.0f - weight) * delayed[i] + weight * processed[i];
    }
}
} // namespace OV
