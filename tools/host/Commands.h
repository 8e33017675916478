#pragma once

#include <juce_core/juce_core.h>

/// What ./run does. Each command returns its report, or throws a Failure.
namespace StandIn
{
/// Processes a WAV file into a 32-bit float one of the same length, with the latency taken out. The settings are
/// "id=value" in plain units. The output file appears whole or is left as it was.
juce::String render (const juce::File& input, const juce::File& output, const juce::StringArray& settings);

/// Plays a built-in signal through the instances in real time, to no sound device: until their editors are closed,
/// or for a few seconds where there is no display.
juce::String play (const juce::String& layoutName, int numInstances);
} // namespace StandIn
