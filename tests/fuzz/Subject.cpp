/*
 * Holds the one processor that the fuzzing programs share, and the checks they run on it. `get`
 * creates it on first use, prepared for playback, and keeps its initial state. After an input has
 * been accepted, `checkAndReset` renders audio, takes the state through a save and a load, and
 * returns to the initial state, so that one input does not influence the next. A failed check ends
 * the program through `require`.
 */
#include "tests/fuzz/Subject.h"

#include <iostream>

namespace
{
/// Low, so that few frames take the audio past the longest look-ahead.
constexpr double sampleRate = 8000.0;
// 128 ms at this rate, more than the 800 samples of latency that `requireFiniteAudio` accepts.
constexpr int numFrames = 1024;
} // namespace

/// Keeps the editor out of the programs.
juce::AudioProcessorEditor* QPPluginProcessor::createEditor()
{
    return nullptr;
}

void require (bool condition, const char* what)
{
    if (condition)
        return;

    // Written before the abort, which ends the process in any build, unlike an assert, and so
    // marks the input as failing.
    std::cerr << "Not true: " << what << '\n';
    std::abort();
}

Subject& Subject::get()
{
    static Subject subject;
    return subject;
}

Subject::Subject()
{
    processor.setRateAndBufferSizeDetails (sampleRate, numFrames);
    processor.prepareToPlay (sampleRate, numFrames);
    // `setStateInformation` returns nothing, so this signal is how `restore` learns that a state
    // was accepted.
    processor.stateAboutToBeRestored.connect (this, [this] { restored = true; });
    processor.editorOpenQuery.connect (this, [] (bool& isOpen) { isOpen = true; });
    // Taken last, once the processor is prepared, as each reset returns to it.
    factoryState = save();
}

juce::MemoryBlock Subject::save()
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

bool Subject::restore (const juce::MemoryBlock& state)
{
    // Cleared first, or an earlier success would be reported for a refused state.
    restored = false;
    processor.setStateInformation (state.getData(), (int) state.getSize());
    return restored;
}

void Subject::requireFiniteAudio()
{
    juce::AudioBuffer<float> audio (processor.getTotalNumInputChannels(), numFrames);
    juce::MidiBuffer midi;
    // The fixed seed gives the same noise for each input, so a failure can be repeated.
    juce::Random random (1);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        std::generate_n (audio.getWritePointer (channel), numFrames, [&] { return random.nextFloat() - 0.5f; });

    processor.processBlock (audio, midi);

    for (int channel = 0; channel < processor.getTotalNumOutputChannels(); ++channel)
        for (const auto sample : std::span (audio.getReadPointer (channel), numFrames))
            require (std::isfinite (sample), "the output is finite");

    require (juce::isPositiveAndNotGreaterThan (processor.getLatencySamples(), sampleRate / 10), "the latency is sane");
}

void Subject::checkAndReset()
{
    requireFiniteAudio();

    const auto parameters = std::span (processor.getParameters()).first (QPParam::count);
    std::vector<float> values;
    // Saved before the loop below changes the parameters.
    const auto saved = save();

    for (auto* parameter : parameters)
    {
        require (parameter->getNumSteps() > 1, "each parameter has several states");
        values.push_back (parameter->getValue());
        // Moves the value by at least 0.5, so a parameter that the load leaves out cannot pass:
        // 0.7 goes to 0, and 0.5 goes to 1.
        parameter->setValue (values.back() > 0.5f ? 0.0f : 1.0f);
    }

    require (restore (saved), "the saved state loads");

    // The tolerance is 1e-5 for values up to 1 and grows with larger ones, so 50 may be off by
    // 5e-4.
    for (size_t i = 0; i < values.size(); ++i)
        require (std::abs (parameters[i]->getValue() - values[i]) <= 1e-5f * std::max (1.0f, std::abs (values[i])),
                 "each value comes back");

    restore (factoryState);
}
