/*
 * Maps detector levels to decibel gains and decibels to linear factors, several frames of one
 * channel at a time. The two update methods set targets for the curve terms and the make-up,
 * `advance` moves these on for the coming chunk, and `levelsToDecibelGains` reads their value for
 * each frame. The two gain limits do not glide: they hold from the next call on. `decibelsToGains`
 * is a separate last step that needs no state.
 */
#include "kernel/dsp/GainComputer.h"

#include "kernel/dsp/Decibels.h"
#include "kernel/dsp/EngineSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// clang-format off
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "kernel/dsp/GainComputer.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>
#include "kernel/dsp/LogExp-inl.h"
// clang-format on

// Nothing here feeds back, so the lanes hold consecutive frames of one channel.
HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace
{
namespace hn = hwy::HWY_NAMESPACE;

constexpr hn::CappedTag<float, 16> d;
using V = hn::Vec<decltype (d)>;
using GlidingCurve = CurveTerms<SmoothedValue>;

// This is -60 dB, and it also keeps a level of 0 out of the logarithm.
constexpr float lowestLevel = 0.001f;

// An aligned load, so `frame` must be a multiple of the lane count.
HWY_INLINE V at (const SmoothedValue& value, std::size_t frame)
{
    return hn::Load (d, &value.getValues()[frame]);
}

// Filled by position, so the order must stay that of the members of `CurveTerms`.
HWY_INLINE CurveTerms<V> at (const GlidingCurve& c, std::size_t frame)
{
    return { at (c.kneeStart, frame),    at (c.kneeEnd, frame),     at (c.limit, frame),
             at (c.a2, frame),           at (c.a1, frame),          at (c.a0, frame),
             at (c.linearOffset, frame), at (c.limitOffset, frame), at (c.ratio, frame) };
}

// Every branch is computed for every lane and the masks then choose. The limit takes precedence
// over the identity, the identity over the knee, and the straight part is what remains.
template <typename Mask>
HWY_INLINE V evaluate (const CurveTerms<V>& c, V x, Mask beyondLimit, Mask untouched, Mask inKnee)
{
    const V bent = hn::IfThenElse (inKnee, (x * c.a2 + c.a1) * x + c.a0, x / c.ratio + c.linearOffset);
    return hn::IfThenElse (beyondLimit, x + c.limitOffset, hn::IfThenElse (untouched, x, bent));
}

void applyCurves (const GlidingCurve& upper,
                  const GlidingCurve& lower,
                  const SmoothedValue& makeupDb,
                  float lowestGainDb,
                  float highestGainDb,
                  const ChannelStarts& levels,
                  Blocks& gains,
                  Extent extent)
{
    // The terms are the same for all channels, so frames form the outer loop and each step loads
    // them once. The last step handles a whole vector: 10 frames in lanes of 8 read and write 16,
    // for which the buffers need room.
    for (std::size_t frame = 0; frame < extent.frames; frame += hn::Lanes (d))
    {
        const auto above = at (upper, frame), below = at (lower, frame);
        const V makeup = at (makeupDb, frame);

        for (std::size_t channel = 0; channel < extent.channels; ++channel)
        {
            const V level = hn::LoadU (d, levels[channel] + frame);
            const V x = hn::Set (d, 20.0f) * log10 (d, hn::Max (level, hn::Set (d, lowestLevel)));

            const V yBelow = evaluate (below, x, x<below.limit, x> below.kneeEnd, x > below.kneeStart);
            const V yAbove = evaluate (above, x, x > above.limit, x < above.kneeStart, x < above.kneeEnd);
            // Each curve yields an output level that includes x, so x is taken off twice to leave
            // the two gains. At x = -10, a hard knee at -20 with ratio 4 gives yAbove = -17.5;
            // with the lower curve idle the gain is -7.5 dB.
            const V gainDb = yBelow + yAbove - x - x + makeup;

            // The lower limit is applied last, so it wins if the two ever cross.
            hn::Store (hn::Max (hn::Min (gainDb, hn::Set (d, highestGainDb)), hn::Set (d, lowestGainDb)), d,
                       &gains[channel][frame]);
        }
    }
}

void exponentiate (Blocks& values, Extent extent)
{
    // 10^(dB / 20) written as a natural exponential: -6 dB becomes exp (-0.691), about 0.5.
    const V nepersPerDecibel = hn::Set (d, 0.05f * std::numbers::ln10_v<float>);

    for (std::size_t channel = 0; channel < extent.channels; ++channel)
    {
        for (std::size_t frame = 0; frame < extent.frames; frame += hn::Lanes (d))
        {
            float* const value = &values[channel][frame];
            hn::Store (exp (d, hn::Load (d, value) * nepersPerDecibel), d, value);
        }
    }
}
} // namespace
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace QP
{
HWY_EXPORT (applyCurves);
HWY_EXPORT (exponentiate);

namespace
{
/// No gain exceeds this, even with the limit on the increase switched off.
constexpr float gainCeilingDb = 40.0f;

/// Calls `visit` with the same term of each of the curves, for all terms.
template <typename Visit, typename... Curves>
void forEachTerm (Visit visit, Curves&... curves)
{
    // A term added to `CurveTerms` has to be visited here too, or it would get no sample rate, no
    // target and no advance.
    visit (curves.kneeStart...);
    visit (curves.kneeEnd...);
    visit (curves.limit...);
    visit (curves.a2...);
    visit (curves.a1...);
    visit (curves.a0...);
    visit (curves.linearOffset...);
    visit (curves.limitOffset...);
    visit (curves.ratio...);
}

// Uses the upper curve and the first detector only. With a threshold of -30, ratio 2 and an
// instant detector it gives 0.5^1.2 x 15, about 6.5 dB, and half of that from 2 ms on. A threshold
// above 0 dB gives none, as the power's base is held at 0.
float estimateMakeupDb (const EngineSettings& settings)
{
    const auto& detector = settings.detectors[0];
    const float slownessMs = std::max (detector.rmsMs, detector.attackMs);
    // A detector whose signal is boosted reaches the threshold at a lower input level, so its gain
    // is subtracted.
    const float threshold = settings.threshAbove - gainToDecibels (settings.detectorGain[0]);
    const float ratio = settings.ratioAbove;

    // A slow detector lets the peaks through, so it earns only half the make-up.
    if (ratio > 1.0f)
        return std::pow (std::max (threshold / -60.0f, 0.0f), 1.2f) * ((1.0f / ratio - 1.0f) * threshold)
               * ((1.0f - std::min (slownessMs, 2.0f) * 0.5f) * 0.5f + 0.5f);

    // A ratio below 1 raises what lies above the threshold, so with a negative threshold the
    // estimate is a cut: -30 at ratio 0.5 gives -15 dB, shrinking to -7.5 from 10 ms on.
    return ((1.0f - std::min (slownessMs, 10.0f) * 0.1f) * 0.5f + 0.5f) * (threshold * (1.0f - ratio));
}
} // namespace

void GainComputer::setSampleRate (float rate)
{
    for (auto* curve : { &above, &below })
        forEachTerm ([rate] (SmoothedValue& term) { term.setSampleRate (rate); }, *curve);

    makeupDb.setSampleRate (rate);
}

void GainComputer::updateGainCurves (const EngineSettings& settings)
{
    const auto targets = GainCurves::design (settings);
    const auto aim = [] (SmoothedValue& term, float target) { term.setTarget (target); };

    forEachTerm (aim, above, targets.above);
    forEachTerm (aim, below, targets.below);
}

void GainComputer::updateMakeupAndLimits (const EngineSettings& settings)
{
    makeupDb.setTarget (settings.makeup + (settings.automakeup ? estimateMakeupDb (settings) : 0.0f));
    highestGainDb = settings.GIlimitOnOff ? settings.GIlimit : gainCeilingDb;
    // With the limit off, the lowest float holds back no finite gain.
    lowestGainDb = settings.GRlimitOnOff ? settings.GRlimit : std::numeric_limits<float>::lowest();
}

void GainComputer::advance (std::size_t numFrames)
{
    for (auto* curve : { &above, &below })
        forEachTerm ([numFrames] (SmoothedValue& term) { term.advance (numFrames); }, *curve);

    makeupDb.advance (numFrames);
}

void GainComputer::levelsToDecibelGains (const ChannelStarts& levels, Blocks& gains, Extent extent) const
{
    HWY_DYNAMIC_DISPATCH (applyCurves) (above, below, makeupDb, lowestGainDb, highestGainDb, levels, gains, extent);
}

void GainComputer::decibelsToGains (Blocks& values, Extent extent)
{
    HWY_DYNAMIC_DISPATCH (exponentiate) (values, extent);
}

GainCurves GainComputer::getSmoothedCurves() const
{
    // Takes the present value of each term, not its target. As the terms glide separately, the
    // curve read midway need not be one that `GainCurves::design` could produce.
    const auto read = [] (float& value, const SmoothedValue& term) { value = term.getCurrentValue(); };

    GainCurves curves;
    forEachTerm (read, curves.above, above);
    forEachTerm (read, curves.below, below);
    return curves;
}
} // namespace QP
#endif
