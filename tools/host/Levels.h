#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace StandIn
{
/// The peak and RMS level of everything that was added, all channels together.
class Levels
{
public:
    void add (const juce::AudioBuffer<float>& audio, int numChannels, int start, int numSamples);

    juce::String toString() const;

private:
    float peak = 0.0f;
    double sumOfSquares = 0.0;
    juce::int64 count = 0;
};

struct LevelChange
{
    juce::String toString() const { return "before: " + before.toString() + "\nafter:  " + after.toString() + "\n"; }

    Levels before, after;
};
} // namespace StandIn
