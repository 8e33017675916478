#pragma once

namespace QP
{
struct EngineSettings;

/// The static curve on one side of its threshold, from input to output level in dB: the identity, a quadratic knee, a
/// straight part of slope 1 / ratio and, beyond the limit, a constant gain. `Value` is a number or whatever carries
/// one.
template <typename Value>
struct CurveTerms
{
    Value kneeStart {}, kneeEnd {}, limit {};
    Value a2 {}, a1 {}, a0 {};
    Value linearOffset {}, limitOffset {};
    Value ratio {};
};

using GainCurve = CurveTerms<float>;

struct GainCurves
{
    static GainCurves design (const EngineSettings& settings);

    /// The output level of both curves together, without make-up and limits: what the transfer display draws.
    /// Curves that were never designed are the identity.
    float outputLevelDb (float inputDb) const;

    GainCurve above, below;
};
} // namespace QP
