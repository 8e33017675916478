/*
 * Makes single passes over one channel: finding its peak, or keeping a copy of it, applying a gain
 * and finding its peak together. Whole vectors go first and single samples finish the rest, so
 * nothing is read or written past the ends. `Peak` gathers both kinds, and `takeInput` chooses a
 * variant of `keepAndScale` before the loop, so that the kind of gain costs no branch per sample.
 * The part under `HWY_ONCE` selects the vector target at run time.
 */
#include "kernel/dsp/ChannelPasses.h"

#include <algorithm>
#include <cmath>
#include <limits>

// clang-format off
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "kernel/dsp/ChannelPasses.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>
// clang-format on

HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace
{
namespace hn = hwy::HWY_NAMESPACE;

constexpr hn::CappedTag<float, 16> d;
using V = hn::Vec<decltype (d)>;
using Mask = hn::Mask<decltype (d)>;

/// Follows the highest magnitude and whether every sample was finite, lane by lane and then for the last few.
class Peak
{
public:
    // `finite` starts with every lane true, since `add` can only clear lanes.
    HWY_INLINE Peak() : highest (hn::Zero (d)), finite (hn::FirstN (d, hn::Lanes (d))) {}

    HWY_INLINE void add (V x)
    {
        highest = hn::Max (highest, hn::Abs (x));
        // Finiteness is tracked apart from the maximum, because what a vector maximum does with
        // NaN depends on the platform.
        finite = hn::And (finite, hn::IsFinite (x));
    }

    HWY_INLINE void add (float x)
    {
        tailHighest = std::max (tailHighest, std::abs (x));
        tailFinite = tailFinite && std::isfinite (x);
    }

    HWY_INLINE float result() const
    {
        // One bad sample anywhere makes the whole result infinite, however many good ones follow.
        if (! tailFinite || ! hn::AllTrue (d, finite))
            return std::numeric_limits<float>::infinity();

        return std::max (hn::GetLane (hn::MaxOfLanes (d, highest)), tailHighest);
    }

private:
    V highest;
    Mask finite;
    float tailHighest = 0.0f;
    bool tailFinite = true;
};

float findPeak (const float* samples, std::size_t numSamples)
{
    const std::size_t lanes = hn::Lanes (d);
    Peak peak;
    std::size_t i = 0;

    // With 4 lanes and 10 samples, two vectors cover samples 0 to 7, and 8 and 9 go one by one.
    for (; i + lanes <= numSamples; i += lanes)
        peak.add (hn::LoadU (d, samples + i));

    for (; i < numSamples; ++i)
        peak.add (samples[i]);

    return peak.result();
}

/// Copies samples [from, to) to `kept` at the same offset, scales them and adds them to `peak`.
template <bool perFrame, bool scaled>
HWY_INLINE void keepAndScale (
    float* samples, std::size_t from, std::size_t to, float* kept, const float* gains, float steady, Peak& peak)
{
    const std::size_t lanes = hn::Lanes (d);
    const V steadyGain = hn::Set (d, steady);
    std::size_t i = from;

    const auto scale = [&] (auto x, std::size_t at) HWY_ATTR
    {
        // Gains are indexed by the position in the whole channel, but `kept` from the start of its
        // part. If the second part starts at 60, sample 60 takes `gains[60]` and goes to
        // `kept[0]`.
        if constexpr (perFrame)
            return x * hn::LoadU (d, gains + at);
        else
            return x * steadyGain;
    };

    for (; i + lanes <= to; i += lanes)
    {
        const V x = hn::LoadU (d, samples + i);
        // The peak and the copy must take `x` before the store below overwrites the sample in
        // place.
        peak.add (x);

        if (kept != nullptr)
            hn::StoreU (x, d, kept + (i - from));

        if constexpr (scaled)
            hn::StoreU (scale (x, i), d, samples + i);
    }

    for (; i < to; ++i)
    {
        const float x = samples[i];
        peak.add (x);

        if (kept != nullptr)
            kept[i - from] = x;

        // `perFrame` implies `scaled` in every instance made here, so the steady gain is the
        // second case.
        if constexpr (perFrame)
            samples[i] = x * gains[i];
        else if constexpr (scaled)
            samples[i] = x * steady;
    }
}

template <bool perFrame, bool scaled>
float keepInput (float* samples,
                 std::size_t numSamples,
                 float* keptFirst,
                 std::size_t numFirst,
                 float* keptSecond,
                 const float* gains,
                 float steady)
{
    Peak peak;
    // Both parts feed one `Peak`, so the split does not show in the result. The second part starts
    // exactly where the first ended.
    keepAndScale<perFrame, scaled> (samples, 0, numFirst, keptFirst, gains, steady, peak);
    keepAndScale<perFrame, scaled> (samples, numFirst, numSamples, keptSecond, gains, steady, peak);
    return peak.result();
}

float takeInput (float* samples,
                 std::size_t numSamples,
                 float* keptFirst,
                 std::size_t numFirst,
                 float* keptSecond,
                 const float* gains,
                 float steady)
{
    if (gains != nullptr)
        return keepInput<true, true> (samples, numSamples, keptFirst, numFirst, keptSecond, gains, steady);

    // A gain of exactly 1 selects the variant that writes nothing back to the samples.
    if (steady != 1.0f)
        return keepInput<false, true> (samples, numSamples, keptFirst, numFirst, keptSecond, gains, steady);

    return keepInput<false, false> (samples, numSamples, keptFirst, numFirst, keptSecond, gains, steady);
}
} // namespace
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace QP
{
HWY_EXPORT (findPeak);
HWY_EXPORT (takeInput);

float peakOf (std::span<const float> samples)
{
    return HWY_DYNAMIC_DISPATCH (findPeak) (samples.data(), samples.size());
}

float takeInput (std::span<float> samples, const std::array<std::span<float>, 2>& kept, const InputGain& gain)
{
    const auto& [first, second] = kept;
    // Copying needs room for exactly all samples: 100 samples with parts of 60 and 40 are split at
    // 60. On any other total nothing is kept, and the first pass takes all samples with a null
    // destination, leaving the second empty.
    const auto isKept = first.size() + second.size() == samples.size();
    const auto numFirst = isKept ? first.size() : samples.size();

    return HWY_DYNAMIC_DISPATCH (takeInput) (samples.data(), samples.size(), isKept ? first.data() : nullptr, numFirst,
                                             isKept ? second.data() : nullptr, gain.perFrame, gain.steady);
}
} // namespace QP
#endif
