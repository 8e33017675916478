#pragma once

#include "framework/DryPath.h"
#include "framework/MessageThreadTasks.h"
#include "framework/PluginStateHandler.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <deque>

namespace OV
{
class AudioKernelCommons;
class AudioParameter;

/// The plug-in as a host sees it, as far as that is the same for every product: block processing with its bypass,
/// the state's way to and from the host, and the housekeeping timer. Products derive from PluginProcessorBase.
class PluginProcessorCommons : public juce::AudioProcessor, public Receiver
{
public:
    explicit PluginProcessorCommons (const BusesProperties& buses);
    ~PluginProcessorCommons() override;

    virtual AudioKernelCommons* getAudioKernel() = 0;

    /// Whether the parameters' names carry their numbers under Pro Tools.
    virtual bool numberParameterNames() const { return false; }

    /// Null for an unknown ID. Any thread; a linear search.
    AudioParameter* findParameter (const juce::String& id) const;

    PluginStateHandler& getStateHandler() noexcept { return stateHandler; }

    /// Empty until the host sends one. Message thread.
    juce::String getTrackName() const { return track.name.value_or (juce::String()); }

    /// Has the host read latency, parameters and state again within 500 ms. Any thread.
    void requestHostRefresh() noexcept { hostRefreshPending = true; }

    /// Any thread; allocates. The task is dropped if the processor goes first, so it may capture the processor, its
    /// kernel and its parameters.
    void postToMessageThread (std::function<void()> task) const { tasks.post (std::move (task)); }

    /// These hide JUCE's pair, whose plain int is read by the host's client on the message thread. The latency is
    /// published here, and handed to JUCE and the host at once, from the message thread or from a host's thread
    /// while no audio runs (a prepare). Neither waits; an unchanged value costs two atomic operations.
    void setLatencySamples (int numSamples);
    int getLatencySamples() const noexcept { return latency; }

    /// Audio thread: only publishes. The timer hands a new value to the host within 100 ms, and so does a prepare.
    void publishLatency (int numSamples) noexcept { latency = numSamples; }

    /// The kernel's index for a channel of one of JUCE's "(ITU)" layouts: it works in wide-speaker order.
    static int getItuChannelIndex (int hostChannel, const juce::AudioChannelSet& layout);

    /// The way back: the host's index for a channel of the kernel.
    static int getItuOutputChannelIndex (int kernelChannel, const juce::AudioChannelSet& layout);

    /// The wide-speaker layout of the same size for 13 to 16 channels, else the layout itself.
    static juce::AudioChannelSet toWideSpeakerLayout (const juce::AudioChannelSet& layout);

    /// Allocates.
    static bool isItuLayout (const juce::AudioChannelSet& layout);

    const juce::String getName() const override { return "brontel ZPK"; }
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}

    /// Any block length. Switching between the two fades over 0.1 s between the processed signal and the input,
    /// delayed by the latency.
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    /// Any thread but the audio thread. While a restore is waiting for the message thread, this gives its document.
    void getStateInformation (juce::MemoryBlock& destination) override;

    /// Applies the state at once on the message thread; from elsewhere later, in the order of the calls, though the
    /// parameters have their values at once. Data that is damaged or not ours changes nothing.
    void setStateInformation (const void* data, int sizeInBytes) override;

    void processorLayoutsChanged() override;
    void updateTrackProperties (const TrackProperties& properties) override;

    Sender<> layoutChanged;          ///< On the thread that changes the buses, while no audio runs.
    Sender<> trackPropertiesChanged; ///< Message thread.
    Sender<> stateAboutToBeRestored; ///< Message thread.

    /// Message thread: false after 200 ms without a block of audio, true at the next one. Blocks of no samples don't
    /// count.
    Sender<bool> audioRunningChanged;

    /// Any thread: whether a block of audio has come within the last 100 to 200 ms. False before the first one.
    bool isAudioRunning() const;

    /// An open editor sets the flag. The kernel asks on the audio thread, so connect and disconnect under its lock.
    Sender<bool&> editorOpenQuery;

    juce::Rectangle<int> editorBounds; ///< Of the last editor to close; empty before that.
    const juce::PluginHostType hostType;
    std::atomic<bool> hostRefreshPending { false };

protected:
    /// The product's constructor ends with the first and its destructor begins with the second: the message thread may
    /// be running beside both, and neither the timer nor a posted task must meet half an object.
    void startHousekeeping();
    void stopHousekeeping();

    bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }

    /// Sizes everything that block processing needs for the current buses and rate.
    void prepareChannels();

    /// A parameter without meaning, moved to get the attention of hosts that only notice parameter changes.
    AudioParameter* placeholderParameter = nullptr;

private:
    void timerCallback();
    void refreshHost();
    void handLatencyToHost();

    void process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, bool bypassed);
    void noteAudioRunning();
    void connectKernel (juce::AudioBuffer<float>& buffer);

    juce::String getStateTag() const;
    void anticipateState (const juce::XmlElement& state);
    void applyPendingStates();
    void applyState (const juce::XmlElement& state);

    PluginStateHandler stateHandler { this };
    std::mutex stateMutex; ///< Guards pendingStates; a leaf, which the audio thread never takes.
    std::deque<std::unique_ptr<juce::XmlElement>> pendingStates; ///< Oldest first; each stays until it is applied.
    bool applyingStates = false;

    DryPath dryPath;
    std::vector<int> kernelInputOfHostChannel, hostChannelOfKernelOutput;
    double cachedSampleRate = 44100.0;
    std::atomic<int> latency { 0 };
    std::atomic<int> unreportedLatencyChanges { 0 };

    TrackProperties track;

    static constexpr int idleTicksUntilStopped = 2;
    std::atomic<int> idleTimerTicks { 0 };
    std::atomic<bool> anyBlockCame { false };
    juce::int64 timerTicks = 0;
    MessageThreadTasks tasks;

    JUCE_DECLARE_NON_COPYABLE (PluginProcessorCommons)
};
} // namespace OV
