#pragma once

#include "kernel/dsp/Block.h"

namespace QP
{
// The engine's frame-by-frame loops that do not feed back. They are plain loops, vectorised by the compiler once for
// every instruction set, with the widest that the machine has chosen at run time. Their arithmetic is the engine's
// and in its order.

/// output = input x gain.
void scaleFrames (const float* input, float gain, float* output, std::size_t numFrames);

/// Each frame's highest of three.
void highestOfThree (const ChannelStarts& first,
                     const ChannelStarts& second,
                     const ChannelStarts& third,
                     Blocks& highest,
                     Extent extent);

/// What makes one main channel's output.
struct MixSources
{
    const float* band;  ///< What the main filters leave of the delayed input.
    const float* dry;   ///< The delayed input.
    const float* gain;  ///< Linear.
    const float* level; ///< The channel's own level; null for unity.
    const float* mixes; ///< The dry/wet mix, 0 to 1.
};

/// wetBand = band x gain x level, wet = wetBand + the rest of dry, and output = wet blended with dry by the mix.
/// `wetBand` and `wet` may be null when no meter wants them. Returns the output's peak as `peakOf` finds it: the
/// highest magnitude, or infinity when a sample is not finite.
float mixOutput (const MixSources& sources, float* output, float* wetBand, float* wet, std::size_t numFrames);
} // namespace QP
