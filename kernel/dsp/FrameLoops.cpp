/*
 * Does the per-frame arithmetic that carries no state between frames: scaling, the highest of
 * three sets of channels, and the dry/wet mix with its peak. Highway compiles the loops between
 * its namespace macros once for each target by including the file again. The part under `HWY_ONCE`
 * is compiled a single time and holds the public functions, which hand each call to the variant
 * chosen for the machine.
 */
#include "kernel/dsp/FrameLoops.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

// clang-format off
#undef HWY_TARGET_INCLUDE
// `foreach_target.h` includes the file named here again for each further target, so the path must
// change whenever the file moves.
#define HWY_TARGET_INCLUDE "kernel/dsp/FrameLoops.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>
// clang-format on

HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace
{
void scale (const float* HWY_RESTRICT input, float gain, float* HWY_RESTRICT output, std::size_t numFrames)
{
    for (std::size_t frame = 0; frame < numFrames; ++frame)
        output[frame] = input[frame] * gain;
}

/// In place too, which the engine's encoders need.
void scaleInPlace (float* samples, float gain, std::size_t numFrames)
{
    for (std::size_t frame = 0; frame < numFrames; ++frame)
        samples[frame] = samples[frame] * gain;
}

// `scale` promises the compiler that its buffers do not overlap, which is untrue when they are the
// same one. Callers must pass either one buffer twice or two that are wholly apart.
void scaleAny (const float* input, float gain, float* output, std::size_t numFrames)
{
    if (input == output)
        scaleInPlace (output, gain, numFrames);
    else
        scale (input, gain, output, numFrames);
}

// The result must not share memory with any of the three sources.
void highest (
    const ChannelStarts& first, const ChannelStarts& second, const ChannelStarts& third, Blocks& result, Extent extent)
{
    for (std::size_t channel = 0; channel < extent.channels; ++channel)
    {
        const float* HWY_RESTRICT a = first[channel];
        const float* HWY_RESTRICT b = second[channel];
        const float* HWY_RESTRICT c = third[channel];
        float* HWY_RESTRICT out = result[channel].data();

        // The order counts when a sample is NaN: `std::max` keeps its first element unless a later
        // one compares greater, so NaN in c stays while NaN in b or a is passed over.
        for (std::size_t frame = 0; frame < extent.frames; ++frame)
            out[frame] = std::max ({ c[frame], b[frame], a[frame] });
    }
}

float blend (float wet, float dry, float mix)
{
    // For finite samples a mix of 0 gives dry and 1 gives wet. An infinite sample makes NaN even
    // where its share is 0.
    return wet * mix + (1.0f - mix) * dry;
}

// A float's bits without the sign order the magnitudes of finite values as integers do, and put infinity and NaN above
// them all. So the peak is followed as an integer, which the compiler vectorises, where a float's maximum would keep
// the loop scalar for NaN's sake.
constexpr std::uint32_t magnitudeBits = 0x7fffffffu;
// Infinity has all exponent bits set and no fraction; NaN has a fraction too and so lies above it.
constexpr std::uint32_t infinityBits = 0x7f800000u;

// NaN and infinity both come back as infinity, so a caller has one value to test for. No frames at
// all give 0.
float peakFromBits (std::uint32_t highest)
{
    return highest >= infinityBits ? std::numeric_limits<float>::infinity() : std::bit_cast<float> (highest);
}

// The flags are template parameters so that the loop holds no branches. Without `keepsWet` the two
// wet pointers are never touched and may be null.
template <bool hasLevel, bool keepsWet>
float mixFrames (const MixSources& sources,
                 float* HWY_RESTRICT output,
                 float* HWY_RESTRICT wetBand,
                 float* HWY_RESTRICT wet,
                 std::size_t numFrames)
{
    const float* HWY_RESTRICT band = sources.band;
    const float* HWY_RESTRICT dry = sources.dry;
    const float* HWY_RESTRICT gain = sources.gain;
    const float* HWY_RESTRICT level = sources.level;
    const float* HWY_RESTRICT mixes = sources.mixes;
    std::uint32_t highest = 0;

    for (std::size_t frame = 0; frame < numFrames; ++frame)
    {
        // A unity level would change nothing: x times 1 is x, whatever x is.
        float processed = band[frame] * gain[frame];

        if constexpr (hasLevel)
            processed = processed * level[frame];

        // Adds back, at unity, what the filters took out of dry. With dry 1, band 0.6 and a gain
        // of 0.5, processed is 0.3 and whole 0.7; a mix of 0.5 then outputs 0.85.
        const float whole = processed + dry[frame] - band[frame];
        const float mixed = blend (whole, dry[frame], mixes[frame]);
        output[frame] = mixed;
        highest = std::max (highest, std::bit_cast<std::uint32_t> (mixed) & magnitudeBits);

        if constexpr (keepsWet)
        {
            wetBand[frame] = processed;
            wet[frame] = whole;
        }
    }

    return peakFromBits (highest);
}

float mix (const MixSources& sources, float* output, float* wetBand, float* wet, std::size_t numFrames)
{
    // The wet signals are kept as a pair: if either pointer is null, neither is written.
    const bool keepsWet = wetBand != nullptr && wet != nullptr;

    if (sources.level != nullptr)
        return keepsWet ? mixFrames<true, true> (sources, output, wetBand, wet, numFrames)
                        : mixFrames<true, false> (sources, output, wetBand, wet, numFrames);

    return keepsWet ? mixFrames<false, true> (sources, output, wetBand, wet, numFrames)
                    : mixFrames<false, false> (sources, output, wetBand, wet, numFrames);
}
} // namespace
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace QP
{
HWY_EXPORT (scaleAny);
HWY_EXPORT (highest);
HWY_EXPORT (mix);

void scaleFrames (const float* input, float gain, float* output, std::size_t numFrames)
{
    HWY_DYNAMIC_DISPATCH (scaleAny) (input, gain, output, numFrames);
}

void highestOfThree (
    const ChannelStarts& first, const ChannelStarts& second, const ChannelStarts& third, Blocks& highest, Extent extent)
{
    HWY_DYNAMIC_DISPATCH (highest) (first, second, third, highest, extent);
}

float mixOutput (const MixSources& sources, float* output, float* wetBand, float* wet, std::size_t numFrames)
{
    return HWY_DYNAMIC_DISPATCH (mix) (sources, output, wetBand, wet, numFrames);
}
} // namespace QP
#endif
