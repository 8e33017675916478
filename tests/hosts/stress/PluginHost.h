#pragma once

#include "tests/hosts/stress/Dice.h"

#include <juce_audio_basics/juce_audio_basics.h>

/// One instance of a built deliverable. Message thread, unless a function says otherwise.
class HostedPlugin
{
public:
    virtual ~HostedPlugin() = default;

    /// While no audio runs. Chooses the buses, and returns the number of channels that `process` needs.
    virtual int configure (Dice&, int sampleRate, int maxBlockSize) = 0;

    /// Audio thread.
    virtual void automate (int parameterIndex, float value) = 0;
    virtual void process (juce::AudioBuffer<float>&, bool bypassed) = 0;

    /// The plug-in's own chunk, on a thread that is neither of the two.
    virtual juce::MemoryBlock saveState() = 0;
    virtual void restoreState (const juce::MemoryBlock&) = 0;

    /// Opens the editor, or rescales it if it is open.
    virtual void showEditor (float scale) = 0;
    virtual void closeEditor() = 0;
};

/// Loads one of the deliverables. It must outlive its instances.
class PluginHost
{
public:
    static std::unique_ptr<PluginHost> forModule();
    static std::unique_ptr<PluginHost> forVst3();

    virtual ~PluginHost() = default;

    virtual std::unique_ptr<HostedPlugin> createInstance (Dice&) = 0;
    virtual void runMessages (int milliseconds) = 0;

    /// How often the instances have said that the user took hold of a control.
    std::atomic<int> numGestures { 0 };
};
