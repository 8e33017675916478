/*
 * Reduces blocks of floats to one number with Highway: a peak, a sum or a count of equal places.
 * The upper part is compiled again for each vector target, and the part under `HWY_ONCE` exports
 * the results and picks a target at run time. Loops go in whole vectors with no scalar tail. Peaks
 * and sums load through `loadFinite`, which turns lanes past the last frame, NaN and infinity into
 * 0, while the count masks its comparisons.
 */
#include "kernel/dsp/BlockReductions.h"

#include <array>

// clang-format off
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "kernel/dsp/BlockReductions.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>
// clang-format on

HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace
{
namespace hn = hwy::HWY_NAMESPACE;

// At most 16 lanes, so a vector fits the groups of sixteen in `addUp`, and a read past `numFrames`
// stays under 16 frames.
constexpr hn::CappedTag<float, 16> d;

HWY_INLINE auto framesInUse (std::size_t frame, std::size_t numFrames)
{
    // With 8 lanes and 20 frames, the vector at frame 16 keeps 4 lanes. `frame` must be below
    // `numFrames`, or the unsigned difference wraps and keeps every lane.
    return hn::FirstN (d, numFrames - frame);
}

HWY_INLINE auto keepFinite (hn::Vec<decltype (d)> values, std::size_t frame, std::size_t numFrames)
{
    return hn::IfThenElseZero (hn::And (framesInUse (frame, numFrames), hn::IsFinite (values)), values);
}

HWY_INLINE auto loadFinite (const Block& block, std::size_t frame, std::size_t numFrames)
{
    // An aligned load, so `frame` must advance by whole vectors from the block's start.
    return keepFinite (hn::Load (d, &block[frame]), frame, numFrames);
}

HWY_INLINE auto loadFinite (const float* frames, std::size_t frame, std::size_t numFrames)
{
    return keepFinite (hn::LoadU (d, frames + frame), frame, numFrames);
}

template <typename Frames>
float findPeak (const Frames& frames, std::size_t numFrames)
{
    auto peak = hn::Zero (d);

    for (std::size_t frame = 0; frame < numFrames; frame += hn::Lanes (d))
        peak = hn::Max (peak, hn::Abs (loadFinite (frames, frame, numFrames)));

    return hn::GetLane (hn::MaxOfLanes (d, peak));
}

// The two wrappers give the template's instances distinct plain names, which `HWY_EXPORT` needs.
float findBlockPeak (const Block& block, std::size_t numFrames)
{
    return findPeak (block, numFrames);
}

float findPeakAnywhere (const float* frames, std::size_t numFrames)
{
    return findPeak (frames, numFrames);
}

/// Adds up in sixteen partial sums, each of the frames at one place in a group of sixteen, and then those in halves.
/// That order does not depend on the vector width, and so neither do the bits of the sum.
float addUp (const Blocks& blocks, Extent extent)
{
    constexpr std::size_t numPartials = 16, lanes = hn::MaxLanes (d);
    std::array<hn::Vec<decltype (d)>, numPartials / lanes> sums;
    sums.fill (hn::Zero (d));

    // With 4 lanes there are four sums, and part 1 takes frames 4 to 7, 20 to 23 and so on. With
    // 16 lanes one sum does the same work.
    for (std::size_t part = 0; part < sums.size(); ++part)
        for (auto frame = part * lanes; frame < extent.frames; frame += numPartials)
            for (std::size_t channel = 0; channel < extent.channels; ++channel)
                sums[part] = sums[part] + loadFinite (blocks[channel], frame, extent.frames);

    alignas (64) std::array<float, numPartials> partials;

    for (std::size_t part = 0; part < sums.size(); ++part)
        hn::Store (sums[part], d, &partials[part * lanes]);

    // Adds the upper half to the lower: partial 8 to 0, 9 to 1, then widths 4, 2 and 1, until the
    // total is in the first.
    for (auto width = numPartials / 2; width > 0; width /= 2)
        for (std::size_t i = 0; i < width; ++i)
            partials[i] += partials[i + width];

    return partials[0];
}

std::size_t countMatches (const ChannelStarts& a, const Blocks& b, Extent extent)
{
    std::size_t count = 0;

    for (std::size_t frame = 0; frame < extent.frames; frame += hn::Lanes (d))
    {
        for (std::size_t channel = 0; channel < extent.channels; ++channel)
        {
            const auto equal = hn::Eq (hn::LoadU (d, a[channel] + frame), hn::Load (d, &b[channel][frame]));
            // Without the mask, lanes past the last frame could match by chance. A NaN equals
            // nothing, but equal infinities count.
            count += hn::CountTrue (d, hn::And (equal, framesInUse (frame, extent.frames)));
        }
    }

    return count;
}
} // namespace
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace QP
{
HWY_EXPORT (findBlockPeak);
HWY_EXPORT (findPeakAnywhere);
HWY_EXPORT (addUp);
HWY_EXPORT (countMatches);

float peakOf (const Block& block, std::size_t numFrames)
{
    return HWY_DYNAMIC_DISPATCH (findBlockPeak) (block, numFrames);
}

float peakOf (const float* frames, std::size_t numFrames)
{
    return HWY_DYNAMIC_DISPATCH (findPeakAnywhere) (frames, numFrames);
}

float sumOf (const Blocks& blocks, Extent extent)
{
    return HWY_DYNAMIC_DISPATCH (addUp) (blocks, extent);
}

std::size_t countEqual (const ChannelStarts& a, const Blocks& b, Extent extent)
{
    return HWY_DYNAMIC_DISPATCH (countMatches) (a, b, extent);
}
} // namespace QP
#endif
