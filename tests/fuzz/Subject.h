#pragma once

#include "product/QPPluginProcessor.h"

/// Ends the run, which has libFuzzer keep the input.
void require (bool condition, const char* what);

/// The processor that every input of a run is given to.
class Subject : private OV::Receiver
{
public:
    static Subject& get();

    /// False when the data was refused.
    bool restore (const juce::MemoryBlock& state);

    /// Requires finite audio, and a saved state that comes back whole. Then returns to the factory settings, so that a
    /// finding depends on one input alone.
    void checkAndReset();

private:
    Subject();

    juce::MemoryBlock save();
    void requireFiniteAudio();

    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    juce::MemoryBlock factoryState;
    bool restored = false;

public:
    QPPluginProcessor processor;
};
