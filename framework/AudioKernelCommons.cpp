/*
 * Drives a kernel's rendering over a host block. process() settles once whether the block can be
 * rendered in the host's own memory, then takes each chunk through four steps: point the work
 * channels at their samples, read the transport, render, and write out through the gain.
 * `workChannels` joins these steps: its pointers lead either into the host's outputs or into
 * `workBuffers`, and are set anew for each chunk. The in-place decision must be the same for
 * reading and writing, since writeOutputs() relies on where readInputs() had the kernel work.
 */
#include "framework/AudioKernelCommons.h"

#include "framework/PluginProcessorCommons.h"

namespace OV
{
using Vector = juce::FloatVectorOperations;

AudioKernelCommons::AudioKernelCommons (PluginProcessorCommons* owningProcessor)
    : owner (owningProcessor), workBuffers (1, RingBuffer (maxChunkSize))
{
    outputGain.setTarget (1.0f, 1.0f, true);
}

void AudioKernelCommons::setChannelCounts (int inputs, int outputs)
{
    // The arrays of channel pointers have room for this many.
    numInputChannels = std::min (inputs, maxTotalChannels);
    numOutputChannels = std::min (outputs, maxTotalChannels);
    // The lines are valid until a layout change, so the processor has to set them again after
    // this.
    storedInputs.fill (nullptr);
    workBuffers.resize (static_cast<size_t> (std::max (numInputChannels, numOutputChannels)),
                        RingBuffer (maxChunkSize));
}

void AudioKernelCommons::setSampleRate (int rate)
{
    outputGain.setSampleRate (static_cast<float> (rate));
    preparePending = true;
}

void AudioKernelCommons::process (int numSamples, bool bypassed, juce::MidiBuffer& midi, int startSample)
{
    // With neither inputs nor outputs there is nothing to render.
    if (workBuffers.empty())
        return;

    if (preparePending)
        acknowledgePrepare();

    // Channel pointers refer to the start of the host's block, so the overlap test has to cover
    // the samples before `startSample` too.
    const auto end = startSample + numSamples;
    const auto inPlace = numSamples > 0 && canWorkInPlace (end);

    // The stored lines end with the samples of a call that is one chunk.
    chunkIsStored = std::exchange (numStoredSamples, 0) == numSamples && numSamples <= maxChunkSize;

    // A call of 10000 samples from 0 becomes chunks of 4096, 4096 and 1808.
    for (int offset = startSample; offset < end; offset += maxChunkSize)
    {
        const auto chunkSize = std::min (end - offset, maxChunkSize);
        readInputs (offset, chunkSize, inPlace);
        followTransport (offset);
        renderAudio (chunkSize, bypassed, midi);
        writeOutputs (offset, chunkSize, inPlace);
    }

    // From here until the next render, getStoredInput() returns null.
    chunkIsStored = false;
}

/// True when each output is the memory of the input of the same index, and no two channels' first `numSamples`
/// samples overlap, so that rendering into one leaves every other input as it was.
bool AudioKernelCommons::canWorkInPlace (int numSamples)
{
    const auto numWork = workBuffers.size();

    // An output without an input of the same index has no input memory to share, as with one input
    // and two outputs.
    if (std::cmp_greater (numWork, numInputChannels) || std::cmp_less (numInputChannels, numOutputChannels))
        return false;

    for (size_t channel = 0; channel < numWork; ++channel)
    {
        const auto isOutput = std::cmp_less (channel, numOutputChannels);

        // Inputs beyond the outputs, such as a side chain, only need to be there.
        if (inputChannels[channel] == nullptr || (isOutput && outputChannels[channel] != inputChannels[channel]))
            return false;
    }

    // Addresses, since the channels need not be parts of one array.
    const auto isApart =
        [length = static_cast<std::uintptr_t> (numSamples) * sizeof (float)] (const float* lower, const float* higher)
    {
        const auto low = reinterpret_cast<std::uintptr_t> (lower), high = reinterpret_cast<std::uintptr_t> (higher);
        return low < high && high - low >= length;
    };
    const auto overlaps = [&isApart] (const float* lower, const float* higher) { return ! isApart (lower, higher); };

    // A host's buffer mostly holds its channels in order; any other order is sorted first.
    const auto channels = std::span (inputChannels).first (numWork);

    // Passing this means that each channel starts at least one length after the one before, so
    // channels further apart cannot overlap either. Failing it may just mean another order, which
    // the sort below settles.
    if (std::ranges::adjacent_find (channels, overlaps) == channels.end())
        return true;

    // A copy is sorted, because the place in `inputChannels` is the channel's number. The member
    // array spares an allocation on the audio thread.
    const auto sorted = std::span (sortedChannels).first (numWork);
    std::ranges::copy (channels, sorted.begin());
    std::ranges::sort (sorted, [] (const float* a, const float* b)
                       { return reinterpret_cast<std::uintptr_t> (a) < reinterpret_cast<std::uintptr_t> (b); });

    return std::ranges::adjacent_find (sorted, overlaps) == sorted.end();
}

void AudioKernelCommons::readInputs (int offset, int numSamples, bool inPlace)
{
    for (size_t channel = 0; channel < workBuffers.size(); ++channel)
    {
        const auto* input = std::cmp_less (channel, numInputChannels) ? inputChannels[channel] : nullptr;

        // The side chain is copied all the same, since the kernel may use its work channels as scratch.
        if (inPlace && std::cmp_less (channel, numOutputChannels))
        {
            // The input's samples are already in this memory, so there is nothing to copy.
            workChannels[channel] = outputChannels[channel] + offset;
            continue;
        }

        // Every input of the chunk is copied before writeOutputs() touches an output, so an output
        // may share its memory with an input of another index.
        workChannels[channel] = workBuffers[channel].data();

        if (input != nullptr)
            Vector::copy (workChannels[channel], input + offset, numSamples);
        else
            Vector::clear (workChannels[channel], numSamples);
    }
}

void AudioKernelCommons::followTransport (int offset)
{
    const auto* playHead = owner->getPlayHead();

    if (playHead == nullptr || owner->wrapperType == juce::AudioProcessor::wrapperType_Undefined
        || owner->wrapperType == juce::AudioProcessor::wrapperType_Standalone)
        return;

    // Taken before `positionInfo` is replaced, so this is the frame rate of the report before the
    // new one.
    lastFrameRate = positionInfo.getFrameRate().orFallback (juce::AudioPlayHead::FrameRate());
    const auto position = playHead->getPosition();

    // Without a position, the last report stays in force.
    if (! position.hasValue())
        return;

    positionInfo = *position;

    // Emitted on the change from stopped to playing. Receivers already see the new `positionInfo`,
    // while `blockPosition` is still the old one.
    if (positionInfo.getIsPlaying() && ! wasPlaying)
        playbackStarted.emit();

    wasPlaying = positionInfo.getIsPlaying();
    // The host reports the time of its block's start: at 100000, the chunk at offset 4096 gets
    // 104096. A missing time counts as 0.
    blockPosition = offset + positionInfo.getTimeInSamples().orFallback (0);
}

/// Fills gainBuffer, or returns false for unity gain. Each of the two tests costs the ramp a step.
bool AudioKernelCommons::prepareGains (int numSamples)
{
    const std::scoped_lock guard (outputGain.lock);

    // One value decides for the whole chunk: exactly 0 silences it and exactly 1 leaves it
    // untouched, even if the ramp moves on within it.
    if (juce::exactlyEqual (outputGain.getNextValue (false), 0.0f))
        Vector::clear (gainBuffer.data(), numSamples);
    else if (juce::exactlyEqual (outputGain.getNextValue (false), 1.0f))
        return false;
    else
        std::generate_n (gainBuffer.data(), numSamples, [this] { return outputGain.getNextValue (false); });

    return true;
}

void AudioKernelCommons::writeOutputs (int offset, int numSamples, bool inPlace)
{
    // Called once per chunk, not per channel: the ramp advances with each call, and all outputs
    // need the same gains.
    const auto applyGains = prepareGains (numSamples);

    for (size_t channel = 0; std::cmp_less (channel, numOutputChannels); ++channel)
    {
        auto* const output = outputChannels[channel];

        if (output == nullptr)
            continue;

        // In place, the output already holds the rendered samples, so the gains are applied to it
        // directly, and at unity gain nothing is left to do.
        if (applyGains && inPlace)
            Vector::multiply (output + offset, gainBuffer.data(), numSamples);
        else if (applyGains)
            Vector::multiply (output + offset, workChannels[channel], gainBuffer.data(), numSamples);
        else if (! inPlace)
            Vector::copy (output + offset, workChannels[channel], numSamples);
    }
}
} // namespace OV
