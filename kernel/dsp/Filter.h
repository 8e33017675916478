#pragma once

#include <array>
#include <atomic>
#include <span>

namespace QP
{
/// The design of one high-pass or low-pass: first order at slope index 0, otherwise as many state-variable sections as
/// the index says. The states live with whoever runs it (`BandFilter`).
///
/// Changed under the kernel lock. `getCutoff`, `getSlopeIndex` and `computeResponse` may be called from any thread.
class Filter
{
public:
    static constexpr int maxSlopeIndex = 5;

    struct Section
    {
        float c = 0.0f; ///< Damping.
        float a = 0.0f; ///< g + c in a lone section, -(c + g) x g in a cascade.
        float h = 0.0f;
    };

    struct Coefficients
    {
        float g = 0.0f;
        float firstOrderGain = 1.0f;
        std::array<Section, maxSlopeIndex> sections;
    };

    Filter();

    /// 0 to 5 for a slope parameter of 6 to 36 dB per octave.
    static int slopeIndexFor (float dbPerOctave);

    void setSampleRate (float rate);

    /// The cut-off is limited to 0.495 x the rate. Designs only on a change, so it is cheap to call for every chunk.
    void set (int newSlopeIndex, float cutoffHz);

    float getCutoff() const { return cutoff.load (std::memory_order_relaxed); }
    int getSlopeIndex() const { return slopeIndex.load (std::memory_order_relaxed); }
    const Coefficients& getCoefficients() const { return coefficients; }

    /// The magnitude of the analogue prototype at log-spaced frequencies from `fMin` up to, but without, `fMax`.
    /// Takes any number of points and allocates nothing.
    void computeResponse (std::span<float> magnitudes, bool highPass, float fMin, float fMax) const;

private:
    void designFilter();

    float sampleRate = 44100.0f;
    std::atomic<float> cutoff { 1000.0f };
    std::atomic<int> slopeIndex { 0 };
    Coefficients coefficients;
};
} // namespace QP
