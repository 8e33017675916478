/*
 * Supplies a plug-in to test and the means to watch it. Processor gets its parameters from
 * ParameterList and its audio work from Kernel, which records how it was called and passes the
 * samples to a function that a test can replace. HostLog listens to a processor and builds a
 * string that tests compare. The message helpers run what was posted to the message thread, and
 * have to be called on that thread.
 */
#pragma once

#include "framework/PluginProcessorBase.h"
#include "framework/UndoRedo.h"

#include <gtest/gtest.h>

#include <span>

/// The least product that the framework can carry: three parameters, and a kernel whose work each test supplies.
namespace SmallProduct
{
class Processor;

struct ParameterList
{
    explicit ParameterList (Processor* processor);

    std::vector<OV::AudioParameterDescriptor> descriptors;
};

class Kernel : public OV::AudioKernelCommons
{
public:
    explicit Kernel (Processor& processor);

    std::mutex* getLock() override { return &lock; }

    // Gets the work channels one after the other and may change them in place; the default leaves
    // the samples as they are.
    std::function<void (int channel, std::span<float> samples)> renderChannel = [] (int, std::span<float>) {};
    // Grows by one entry with each call of `renderAudio`, so it shows how a block was divided.
    std::vector<int> chunkSizes;
    bool wasBypassed = false;
    int numPrepares = 0;
    using AudioKernelCommons::blockPosition;

private:
    void renderAudio (int numSamples, bool bypassed, juce::MidiBuffer&) override
    {
        chunkSizes.push_back (numSamples);
        wasBypassed = bypassed;

        for (size_t channel = 0; channel < getNumWorkChannels(); ++channel)
            renderChannel ((int) channel, { getWorkChannel (channel), static_cast<size_t> (numSamples) });
    }

    // Reads and clears the flag in one step, so a pending prepare is counted once, and a call with
    // none pending adds nothing.
    void acknowledgePrepare() override { numPrepares += preparePending.exchange (false) ? 1 : 0; }

    std::mutex lock;
};

class Processor : public OV::PluginProcessorBase<Processor, void, Kernel, ParameterList>
{
public:
    using Layout = juce::AudioChannelSet;

    explicit Processor (const Layout& input = Layout::stereo(), const Layout& output = Layout::stereo())
        : PluginProcessorBase (*this, BusesProperties().withInput ("In", input).withOutput ("Out", output))
    {
        // Adds snapshot B to the A that is there already. `histories` has room for these two, so a
        // third snapshot would need a larger array.
        getStateHandler().addSnapshot();
        startHousekeeping();
    }

    // Housekeeping ends here because the members and the base are destroyed only after this body.
    ~Processor() override { stopHousekeeping(); }

    void prepare (double rate)
    {
        // `prepareToPlay` does not store the rate and block size in the JUCE base class, so they
        // are set first, as a host does.
        setRateAndBufferSizeDetails (rate, 512);
        prepareToPlay (rate, 512);
    }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock state;
        getStateInformation (state);
        return state;
    }

    void load (const juce::MemoryBlock& state)
    {
        setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    }

    // Each snapshot has its own history, so an undo in A leaves the edits made in B alone.
    OV::UndoRedo& getHistory() { return histories[static_cast<size_t> (getStateHandler().getCurrentSnapshot())]; }

    // These lookups rely on the base having created the parameters. The names must match those in
    // ParameterList, since an unknown name gives a null pointer.
    OV::AudioParameter& trim = *findParameter ("trim");   ///< In the main set; plain and normalised are the same.
    OV::AudioParameter& ratio = *findParameter ("ratio"); ///< In the snapshots; 0.1 to 100, logarithmic.
    OV::AudioParameter& slope = *findParameter ("slope"); ///< In the snapshots; six states.

private:
    std::array<OV::UndoRedo, 2> histories;
};

inline Kernel::Kernel (Processor& processor) : AudioKernelCommons (&processor) {}

inline ParameterList::ParameterList (Processor* processor)
{
    const auto configureRatio = [processor] (OV::AudioParameter& parameter)
    {
        // Maps 0 to 0.1, 1/3 to 1 and 1 to 100; the next line is the inverse. A plain value of 0
        // or less has no finite counterpart.
        parameter.toPlain = [] (float n) { return std::pow (10.0f, n * 3.0f - 1.0f); };
        parameter.toNormalised = [] (float p) { return (std::log10 (p) + 1.0f) / 3.0f; };
        // Looks the history up on each call, because it depends on the current snapshot. The
        // parameter exists before `histories` does, so a reference must not be fetched here in
        // advance.
        parameter.getUndoRedo = [processor]() -> OV::UndoRedo& { return processor->getHistory(); };
    };

    // The order sets the parameters' indices: trim 0, ratio 1, slope 2. The 5 counts the steps
    // between states and so gives six of them.
    descriptors = { { false, 0.5f, "trim", "Trim", "dB", 0, false, true },
                    { true, 5.0f, "ratio", "Ratio", "", 0, true, true, configureRatio },
                    { false, 0.0f, "slope", "Slope", "dB/Octave", 5, true, true } };
}

/// Writes down what a host hears: "<" and ">" for a gesture's ends, "v" for a value, "!" for a refresh.
class HostLog : private juce::AudioProcessorListener
{
public:
    explicit HostLog (Processor& watched) : processor (watched) { processor.addListener (this); }
    ~HostLog() override { processor.removeListener (this); }

    std::string heard;
    std::function<void()> onValue = [] {};

private:
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { heard += '<'; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { heard += '>'; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override { heard += '!'; }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override
    {
        // Written before the callback, so that the log keeps its order when `onValue` calls back
        // into the parameter.
        heard += 'v';
        onValue();
    }

    Processor& processor;
};

inline bool runMessagesUntil (const std::function<bool()>& condition)
{
    // Gives up after 20 seconds, so that a condition that never comes true fails a test instead of
    // hanging it. The condition is evaluated repeatedly, and once more for the result.
    const auto deadline = juce::Time::getMillisecondCounter() + 20000;

    while (! condition() && juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    return condition();
}

/// Runs everything that has been posted so far.
inline void runPostedMessages()
{
    // Messages run in the order they were posted, so once this one has run, those posted before it
    // have too. A failed assertion leaves this function but not the calling test.
    auto done = false;
    juce::MessageManager::callAsync ([&] { done = true; });
    ASSERT_TRUE (runMessagesUntil ([&] { return done; }));
}
} // namespace SmallProduct
