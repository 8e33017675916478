/*
 * Derives the terms of both static curves from the settings and evaluates them at a single level.
 * In `designCurve` each step builds on the last: knee edges, knee polynomial, offset of the
 * straight part, then the limit, whose offset joins the constant gain on without a jump.
 */
#include "kernel/dsp/GainCurves.h"

#include "kernel/dsp/EngineSettings.h"

#include <algorithm>

namespace QP
{
namespace
{
enum class Side
{
    above,
    below
};

GainCurve designCurve (Side side, float threshold, float ratio, float knee, float range)
{
    const bool above = side == Side::above;

    GainCurve c;
    c.ratio = ratio;
    c.kneeStart = threshold - knee * 0.5f;
    c.kneeEnd = c.kneeStart + knee;

    // The knee leaves the identity at its near end and meets the straight part at its far end.
    const float nearEnd = above ? c.kneeStart : c.kneeEnd;
    const float farEnd = above ? c.kneeEnd : c.kneeStart;
    const float bend = above ? 1.0f / ratio - 1.0f : 1.0f - 1.0f / ratio;

    // Threshold -20, ratio 4 and knee 10 give a2 = -0.0375; the knee then runs from -25 in, -25
    // out to -15 in, -18.75 out. Without a knee the polynomial is the identity.
    c.a2 = knee > 0.0f ? bend * (0.5f / knee) : 0.0f;
    c.a1 = 1.0f - 2.0f * c.a2 * nearEnd;
    c.a0 = (1.0f - nearEnd * c.a2 - c.a1) * nearEnd;
    c.linearOffset = (knee > 0.0f ? farEnd * c.a2 * farEnd + farEnd * c.a1 + c.a0 : nearEnd) - farEnd / ratio;

    // The limit never falls before the knee's near end. Below ratio 1 the range measures output:
    // at 0.5, a range of 20 ends 10 dB from the threshold.
    const float reach = std::max (-knee * 0.5f, ratio < 1.0f ? ratio * range : range);
    c.limit = above ? threshold + reach : threshold - reach;

    const bool limitInKnee = above ? farEnd > c.limit : c.limit > farEnd;
    const float atLimit =
        limitInKnee ? c.a2 * (c.limit * c.limit) + c.a1 * c.limit + c.a0 : c.limit / ratio + c.linearOffset;
    c.limitOffset = atLimit - c.limit;
    return c;
}

float evaluate (Side side, const GainCurve& c, float x)
{
    const bool above = side == Side::above;

    if (above ? x > c.limit : x < c.limit)
        return x + c.limitOffset;

    // Also keeps a ratio of 0 from the division below.
    if (c.ratio <= 0.0f || (above ? x < c.kneeStart : x > c.kneeEnd))
        return x;

    if (above ? x < c.kneeEnd : x > c.kneeStart)
        return (x * c.a2 + c.a1) * x + c.a0;

    return x / c.ratio + c.linearOffset;
}
} // namespace

GainCurves GainCurves::design (const EngineSettings& s)
{
    return { designCurve (Side::above, s.threshAbove, s.ratioAbove, s.kneeAbove, s.rangeAbove),
             designCurve (Side::below, s.threshBelow, s.ratioBelow, s.kneeBelow, s.rangeBelow) };
}

float GainCurves::outputLevelDb (float inputDb) const
{
    // Both results contain the input, so one is taken off.
    return evaluate (Side::above, above, inputDb) + evaluate (Side::below, below, inputDb) - inputDb;
}
} // namespace QP
