/*
 * Windows and transforms a block of samples, then smooths the magnitudes into levels for drawing.
 * The caller runs prepare, fills the span it returns and then calls analyse, which works in that
 * same buffer. The levels persist between calls, because the release falls from the previous ones.
 */
#include "gui/displays/SpectrumAnalysis.h"

#include <bit>

namespace OV
{
std::span<float> SpectrumAnalysis::prepare (const GUIFrequencyAnalyserModel& model, float sampleRate)
{
    using Window = juce::dsp::WindowingFunction<float>;

    // Rounds down to a power of two, so 3000 gives 2048, whose 11 trailing zero bits are the FFT
    // order used below.
    const auto size = std::bit_floor ((size_t) std::max (1, model.getFFTSize()));
    const auto resized = size != levels.size();

    if (resized)
    {
        fft.emplace (std::countr_zero (size));
        // The transform works in place and needs twice its length; the caller gets only the first
        // half.
        work.resize (2 * size);
        positions.resize (size);
        levels.assign (size, 0.0f);
    }

    if (resized || windowType != model.getWindowType())
    {
        windowType = model.getWindowType();
        window.emplace (size, (Window::WindowingMethod) windowType, /*normalise*/ true);
    }

    if (resized || ! juce::exactlyEqual (rate, sampleRate))
    {
        rate = sampleRate;
        computePositions (model);
    }

    std::ranges::fill (work, 0.0f);
    return { work.data(), size };
}

void SpectrumAnalysis::computePositions (const GUIFrequencyAnalyserModel& model)
{
    const auto lowest = model.getMinFrequency();
    const auto highest = model.getMaxFrequency();

    for (size_t bin = 0; bin < positions.size(); ++bin)
    {
        const auto frequency = (float) bin * rate / (float) positions.size();
        const auto isOnScale = frequency > 0.0f && frequency <= highest;
        // From 20 Hz to 20 kHz, 200 Hz lies at log 10 / log 1000, a third of the way.
        positions[bin] = isOnScale ? std::log (frequency / lowest) / std::log (highest / lowest) : 0.0f;
    }
}

void SpectrumAnalysis::analyse (const GUIFrequencyAnalyserModel& model)
{
    if (! fft.has_value() || ! window.has_value())
        return;

    window->multiplyWithWindowingTable (work.data(), levels.size());
    fft->performFrequencyOnlyForwardTransform (work.data());

    const auto bottomDb = model.getMinDecibels();
    const auto rangeDb = model.getMaxDecibels() - bottomDb;
    const auto floorDb = std::max (bottomDb, model.getFloorDecibels());
    const auto toAmplitude = 2.0f / (float) levels.size();
    const auto releaseTime = model.getReleaseTime();
    // At 60 refreshes a second and a release of 0.5 s, a falling level covers 1/30 of its
    // remaining distance each time.
    const auto releaseShare = releaseTime > 0.0f ? 1.0f / (model.getRefreshRate() * releaseTime) : 1.0f;

    for (size_t bin = 0; bin < levels.size(); ++bin)
    {
        const auto decibels = juce::Decibels::gainToDecibels (work[bin] * toAmplitude, floorDb);
        const auto level = std::min (1.0f, (decibels - bottomDb) / rangeDb);
        const auto fall = (levels[bin] - level) * releaseShare;

        levels[bin] = level < levels[bin] ? std::max (level, levels[bin] - fall) : level;
    }
}
} // namespace OV
