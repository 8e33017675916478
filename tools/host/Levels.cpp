/*
 * Gathers the highest sample and a running sum of squares over any number of blocks, and turns
 * them into decibels only when the text is asked for.
 */
#include "tools/host/Levels.h"

namespace StandIn
{
void Levels::add (const juce::AudioBuffer<float>& audio, int numChannels, int start, int numSamples)
{
    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto rms = static_cast<double> (audio.getRMSLevel (channel, start, numSamples));
        peak = std::max (peak, audio.getMagnitude (channel, start, numSamples));
        // Squaring the RMS and multiplying by the length gives back the block's sum of squares, so
        // blocks of different lengths weigh in correctly.
        sumOfSquares += rms * rms * numSamples;
        count += numSamples;
    }
}

juce::String Levels::toString() const
{
    // The test avoids 0 / 0 when nothing was added.
    const auto rms = count > 0 ? std::sqrt (sumOfSquares / static_cast<double> (count)) : 0.0;
    return juce::String::formatted ("peak %6.1f dBFS, RMS %6.1f dBFS", 20.0 * std::log10 (peak),
                                    20.0 * std::log10 (rms));
}
} // namespace StandIn
