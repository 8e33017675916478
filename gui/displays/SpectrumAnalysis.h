#pragma once

#include "framework/GUIFrequencyAnalyserModel.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace OV
{
/// Turns one FFT length of samples into display levels that rise at once and fall with the model's release.
/// One thread; allocates only when the model's FFT length or window changes.
class SpectrumAnalysis
{
public:
    /// Follows the model and the rate, and returns where the next `analyse` expects its samples, oldest first.
    std::span<float> prepare (const GUIFrequencyAnalyserModel&, float sampleRate);

    void analyse (const GUIFrequencyAnalyserModel&);

    /// For each bin, its place on the logarithmic scale: negative below it, and 0 for bin 0 and above it.
    std::span<const float> getPositions() const { return positions; }

    /// For each bin, 0 at the model's lowest level and 1 at its highest.
    std::span<const float> getLevels() const { return levels; }

private:
    void computePositions (const GUIFrequencyAnalyserModel&);

    std::optional<juce::dsp::FFT> fft;
    std::optional<juce::dsp::WindowingFunction<float>> window;
    int windowType = 0;
    float rate = 0.0f;
    std::vector<float> work, positions, levels;
};
} // namespace OV
