#pragma once

#include "framework/RingBuffer.h"
#include "framework/Signals.h"
#include "framework/ValueRamp.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace OV
{
class PluginProcessorCommons;

/// The base of a product's signal processing. Its block driver cuts a host block into chunks, has renderAudio() work
/// on each in place, and writes the result out through the output gain. Where every output is the memory of the input
/// of the same index, as a host's buffer mostly is, renderAudio() works on that memory itself, which spares copying
/// the chunk in and out.
class AudioKernelCommons : public Receiver
{
public:
    static constexpr int maxChunkSize = 4096;
    static constexpr int maxTotalChannels = 256; ///< Main and side-chain inputs together.

    explicit AudioKernelCommons (PluginProcessorCommons* owningProcessor);

    /// Sizes the work buffers, so never while audio runs. Called at every layout change and prepare.
    virtual void setChannelCounts (int inputs, int outputs);

    /// In seconds.
    virtual float getTailLength() { return 0.0f; }

    /// Called at prepare, and between blocks on the audio thread should the host change the rate without one. An
    /// override calls this one too.
    virtual void setSampleRate (int rate);

    /// The lock that renderAudio() holds for a chunk. Not recursive.
    virtual std::mutex* getLock() = 0;

    /// Where the next process() call reads and writes. An output may be the same memory as any input. A null input is
    /// silence, and a null output is skipped.
    void setInputChannel (int index, const float* samples) { inputChannels[static_cast<size_t> (index)] = samples; }
    void setOutputChannel (int index, float* samples) { outputChannels[static_cast<size_t> (index)] = samples; }

    /// Where the processor keeps input `index` untouched, in a line that stays valid until the next layout change or
    /// prepare, or null. See noteInputStored().
    void setStoredInput (int index, const RingBuffer* line) { storedInputs[static_cast<size_t> (index)] = line; }

    /// Says that the lines of setStoredInput() end with the samples that the next process() call, of as many, reads.
    void noteInputStored (int numSamples) noexcept { numStoredSamples = numSamples; }

    /// Audio thread; takes any length and allocates nothing. `startSample` is where to begin in the host's block.
    void process (int numSamples, bool bypassed, juce::MidiBuffer& midi, int startSample = 0);

    Sender<> playbackStarted;                   ///< On the audio thread, when the host's transport starts.
    ValueRamp outputGain;                       ///< Fades the output around an exchange of snapshots.
    std::atomic<bool> preparePending { false }; ///< Set by a prepare, until the next block acknowledges it.

protected:
    /// Audio thread. Work channel c holds 1 to maxChunkSize samples of input c (silence where there is none), and must
    /// hold output c on return. Takes the kernel's lock itself.
    virtual void renderAudio (int numSamples, bool bypassed, juce::MidiBuffer& midi) = 0;

    /// Work channel c of the chunk being rendered; not aligned when it is the host's memory.
    float* getWorkChannel (size_t channel) const noexcept { return workChannels[channel]; }
    size_t getNumWorkChannels() const noexcept { return workBuffers.size(); }

    /// During renderAudio(): a line whose newest samples are the untouched input of work channel c, or null. A kernel
    /// that keeps a delayed copy of its input may read it from there in place of writing its own.
    const RingBuffer* getStoredInput (size_t channel) const noexcept
    {
        return chunkIsStored ? storedInputs[channel] : nullptr;
    }

    /// Audio thread, before the first chunk after a prepare. Must clear preparePending.
    virtual void acknowledgePrepare() = 0;

    int numInputChannels = 1;
    int numOutputChannels = 1;

    /// The transport, as a plug-in host last reported it.
    std::atomic<juce::int64> blockPosition { 0 }; ///< Of the chunk being rendered, in samples.
    juce::AudioPlayHead::PositionInfo positionInfo;
    juce::AudioPlayHead::FrameRate lastFrameRate { juce::AudioPlayHead::fps24 };

private:
    bool canWorkInPlace (int numSamples);
    void readInputs (int offset, int numSamples, bool inPlace);
    void followTransport (int offset);
    bool prepareGains (int numSamples);
    void writeOutputs (int offset, int numSamples, bool inPlace);

    PluginProcessorCommons* const owner;
    bool wasPlaying = false;
    std::array<const float*, maxTotalChannels> inputChannels {};
    std::array<float*, maxTotalChannels> outputChannels {};
    std::array<const RingBuffer*, maxTotalChannels> storedInputs {};
    int numStoredSamples = 0;
    bool chunkIsStored = false;
    std::array<float*, maxTotalChannels> workChannels {};
    std::array<const float*, maxTotalChannels> sortedChannels {}; ///< Scratch for the test of overlaps.
    std::vector<RingBuffer> workBuffers; ///< Plain arrays, one for each input or output, whichever are more.
    RingBuffer gainBuffer { maxChunkSize };
};
} // namespace OV
