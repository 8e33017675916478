/*
 * Turns a slope index and a cut-off into filter coefficients, and separately computes the
 * magnitude response for display. `set` and `setSampleRate` first store the new values and then
 * call `designFilter`, which reads them back and rewrites the coefficients in place.
 * `computeResponse` works from the two atomics alone.
 */
#include "kernel/dsp/Filter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace QP
{
namespace
{
constexpr auto pi = std::numbers::pi_v<float>;

/// Past half the rate the prewarped cut-off turns negative and the filter unstable.
constexpr float highestCutoffPerRate = 0.495f;

// Caps only the damping of 2 that odd orders give their last section; the others, up to 2 cos (pi
// / 8) = 1.85, pass unchanged.
constexpr float highestDrawnDamping = 1.9375f;

/// The sections make up a Butterworth filter of the slope index's order, taken twice.
float dampingOf (int section, int order)
{
    const bool odd = order % 2 != 0;

    if (odd && section == order - 1)
        return 2.0f;

    // Two neighbouring sections share one damping. Order 3 gives 2 cos (pi / 3) = 1 twice, then 2
    // for the real pole, which itself occurs twice.
    const int pair = section / 2;
    const float step = (odd ? pi : pi / 2.0f) / static_cast<float> (order);
    return 2.0f * std::cos (static_cast<float> (odd ? pair + 1 : 2 * pair + 1) * step);
}
} // namespace

Filter::Filter()
{
    designFilter();
}

int Filter::slopeIndexFor (float dbPerOctave)
{
    // Subtracting 5.9 rather than 6 keeps a value just under a step from truncating to the index
    // below: 12 gives 6.1 / 6, so 1.
    return static_cast<int> ((dbPerOctave - 5.9f) / 6.0f);
}

void Filter::setSampleRate (float rate)
{
    sampleRate = rate;
    cutoff.store (std::min (getCutoff(), highestCutoffPerRate * rate), std::memory_order_relaxed);
    designFilter();
}

void Filter::set (int newSlopeIndex, float cutoffHz)
{
    newSlopeIndex = std::clamp (newSlopeIndex, 0, maxSlopeIndex);
    // Limited before the comparison, so that a repeated request above the limit matches the stored
    // cut-off and designs nothing.
    cutoffHz = std::min (cutoffHz, highestCutoffPerRate * sampleRate);

    if (newSlopeIndex == getSlopeIndex() && std::equal_to {}(cutoffHz, getCutoff()))
        return;

    slopeIndex.store (newSlopeIndex, std::memory_order_relaxed);
    cutoff.store (cutoffHz, std::memory_order_relaxed);
    designFilter();
}

void Filter::designFilter()
{
    const int order = getSlopeIndex();
    const float g = std::tan (getCutoff() * pi / sampleRate);

    coefficients.g = g;
    coefficients.firstOrderGain = g / (g + 1.0f);

    for (int i = 0; i < order; ++i)
    {
        auto& [c, a, h] = coefficients.sections[static_cast<std::size_t> (i)];
        c = dampingOf (i, order);
        // Either way h is 1 / (1 + g (g + c)); only the form of a differs.
        a = order == 1 ? g + c : -(c + g) * g;
        h = 1.0f / (order == 1 ? a * g + 1.0f : 1.0f - a);
    }
}

void Filter::computeResponse (std::span<float> magnitudes, bool highPass, float fMin, float fMax) const
{
    if (magnitudes.empty())
        return;

    // The dampings are derived again here, since the audio thread may be rewriting the coefficients.
    const int order = getSlopeIndex();
    std::array<double, maxSlopeIndex> storage {};
    const auto dampings = std::span (storage).first (static_cast<std::size_t> (order));

    for (int section = 0; auto& damping : dampings)
        damping = std::min (dampingOf (section++, order), highestDrawnDamping);

    const double spacing = std::pow (static_cast<double> (fMax) / fMin, 1.0 / static_cast<double> (magnitudes.size()));
    double w = static_cast<double> (fMin) / getCutoff();

    for (auto& magnitude : magnitudes)
    {
        // A high-pass is the low-pass mirrored about the cut-off.
        const double w2 = highPass ? 1.0 / (w * w) : w * w;
        // At the cut-off w2 is 1 and each section contributes k squared: order 2 gives 2 x 2 = 4,
        // a magnitude of 0.5.
        double attenuation = order == 0 ? 1.0 + w2 : 1.0;

        for (const double k : dampings)
            attenuation *= (1.0 - w2) * (1.0 - w2) + k * k * w2;

        magnitude = static_cast<float> (1.0 / std::sqrt (attenuation));
        w *= spacing;
    }
}
} // namespace QP
