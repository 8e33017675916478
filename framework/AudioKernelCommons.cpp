#include "framework/AudioKernelCommons.h"

#include "framework/PluginProcessorCommons.h"

namespace OV
{
using Vector = juce::FloatVectorOperations;

AudioKernelCommons::AudioKernelCommons (PluginProcessorCommons* owningProcessor)
    : workBuffers (1, RingBuffer (maxChunkSize)), owner (owningProcessor)
{
    outputGain.setTarget (1.0f, 1.0f, true);
}

void AudioKernelCommons::setChannelCounts (int inputs, int outputs)
{
    numInputChannels = std::min (inputs, maxTotalChannels);
    numOutputChannels = std::min (outputs, maxTotalChannels);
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
    if (workBuffers.empty())
        return;

    if (preparePending)
        acknowledgePrepare();

    for (int offset = startSample, end = startSample + numSamples; offset < end; offset += maxChunkSize)
    {
        const auto chunkSize = std::min (end - offset, maxChunkSize);
        readInputs (offset, chunkSize);
        followTransport (offset);
        renderAudio (chunkSize, bypassed, midi);
        writeOutputs (offset, chunkSize);
    }
}

void AudioKernelCommons::readInputs (int offset, int numSamples)
{
    for (size_t channel = 0; channel < workBuffers.size(); ++channel)
    {
        if (std::cmp_less (channel, numInputChannels) && inputChannels[channel] != nullptr)
            Vector::copy (workBuffers[channel].data(), inputChannels[channel] + offset, numSamples);
        else
            Vector::clear (workBuffers[channel].data(), numSamples);
    }
}

void AudioKernelCommons::followTransport (int offset)
{
    const auto* playHead = owner->getPlayHead();

    if (playHead == nullptr || owner->wrapperType == juce::AudioProcessor::wrapperType_Undefined
        || owner->wrapperType == juce::AudioProcessor::wrapperType_Standalone)
        return;

    lastFrameRate = positionInfo.getFrameRate().orFallback (juce::AudioPlayHead::FrameRate());
    const auto position = playHead->getPosition();

    if (! position.hasValue())
        return;

    positionInfo = *position;

    if (positionInfo.getIsPlaying() && ! wasPlaying)
        playbackStarted.emit();

    wasPlaying = positionInfo.getIsPlaying();
    blockPosition = offset + positionInfo.getTimeInSamples().orFallback (0);
}

/// Fills gainBuffer, or returns false for unity gain. Each of the two tests costs the ramp a step.
bool AudioKernelCommons::prepareGains (int numSamples)
{
    const std::scoped_lock guard (outputGain.lock);

    if (juce::exactlyEqual (outputGain.getNextValue (false), 0.0f))
        Vector::clear (gainBuffer.data(), numSamples);
    else if (juce::exactlyEqual (outputGain.getNextValue (false), 1.0f))
        return false;
    else
        std::generate_n (gainBuffer.data(), numSamples, [this] { return outputGain.getNextValue (false); });

    return true;
}

void AudioKernelCommons::writeOutputs (int offset, int numSamples)
{
    const auto applyGains = prepareGains (numSamples);

    for (size_t channel = 0; std::cmp_less (channel, numOutputChannels); ++channel)
    {
        if (outputChannels[channel] == nullptr)
            continue;

        if (applyGains)
            Vector::multiply (outputChannels[channel] + offset, workBuffers[channel].data(), gainBuffer.data(),
                              numSamples);
        else
            Vector::copy (outputChannels[channel] + offset, workBuffers[channel].data(), numSamples);
    }
}
} // namespace OV
