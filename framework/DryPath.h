#pragma once

#include "framework/RingBuffer.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace OV
{
/// The bypass: keeps the input, delayed by the plug-in's latency, and fades between that and the processed signal.
/// Outside a bypass it costs one copy of each output channel.
class DryPath
{
public:
    /// Allocates for the largest latency, 0.1 s, and ends any fade on the processed side. Never while audio runs.
    void prepare (double sampleRate, int inputs, int outputs, int maxSamplesPerCall);

    /// Audio thread, before the kernel overwrites these samples. Allocates only for a latency beyond the prepared
    /// one, which takes a host that raises the rate without a prepare.
    void storeInput (const juce::AudioBuffer<float>& buffer, int start, int numSamples, int latency);

    /// Audio thread, once the kernel has processed the same samples in place. Moves the fade one step per sample.
    void mixInto (juce::AudioBuffer<float>& buffer, int start, int numSamples, bool bypassed);

    bool isFullyDry() const noexcept { return fadePosition == 0; }

    /// The line that storeInput() fills from input channel `input` of a buffer of `numBufferChannels`, or null. Its
    /// newest samples are those of the last call, untouched; a prepare() replaces it, and a growth moves its samples
    /// but keeps their distance from its writePosition.
    const RingBuffer* findLineOf (int input, int numBufferChannels) const noexcept;

private:
    void growLines (int size);
    void crossFade (float* processed, int numSamples, int direction) const;

    std::vector<RingBuffer> dryDelayLines; ///< One for each output; their read positions mark the delayed samples.
    RingBuffer dry;                        ///< One channel of the delayed input, as a plain array.
    int numInputs = 0;
    int fadeLength = 1;
    int fadePosition = 1; ///< From 0, dry, to fadeLength, processed.
};
} // namespace OV
