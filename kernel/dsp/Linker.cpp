#include "kernel/dsp/Linker.h"

#include <algorithm>
#include <cmath>

// Plain loops, which the compiler vectorises once for every instruction set; the one the machine has is chosen at run
// time.
// clang-format off
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "kernel/dsp/Linker.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>
// clang-format on

HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace
{
/// Folds all channels into one value a frame. Sums are folded in double, so that their order does not show.
template <typename Value, typename Combine>
std::array<Value, blockFrames> fold (const ChannelStarts& levels, Extent extent, Combine combine)
{
    std::array<Value, blockFrames> result;
    std::copy_n (levels[0], extent.frames, result.begin());

    for (std::size_t channel = 1; channel < extent.channels; ++channel)
        for (std::size_t frame = 0; frame < extent.frames; ++frame)
            result[frame] = combine (result[frame], levels[channel][frame]);

    return result;
}

Block commonLevel (const ChannelStarts& levels, Extent extent, float peakMode)
{
    const float averageWeight = 1.0f - std::abs (2.0f * peakMode - 1.0f);
    const float extremeWeight = 1.0f - averageWeight;
    const auto count = static_cast<float> (extent.channels);

    const auto sum = fold<double> (levels, extent, [] (double a, double b) { return a + b; });
    Block common;

    for (std::size_t frame = 0; frame < extent.frames; ++frame)
        common[frame] = averageWeight * (static_cast<float> (sum[frame]) / count);

    if (extremeWeight > 0.0f)
    {
        const auto extreme = peakMode < 0.5f
                                 ? fold<float> (levels, extent, [] (float a, float b) { return a < b ? a : b; })
                                 : fold<float> (levels, extent, [] (float a, float b) { return a > b ? a : b; });

        for (std::size_t frame = 0; frame < extent.frames; ++frame)
            common[frame] += extremeWeight * extreme[frame];
    }

    return common;
}

void blendInto (const float* HWY_RESTRICT level,
                const Block& common,
                float amount,
                float* HWY_RESTRICT blended,
                std::size_t numFrames)
{
    for (std::size_t frame = 0; frame < numFrames; ++frame)
        blended[frame] = (1.0f - amount) * level[frame] + common[frame] * amount;
}

void blendInPlace (float* levels, const Block& common, float amount, std::size_t numFrames)
{
    for (std::size_t frame = 0; frame < numFrames; ++frame)
        levels[frame] = (1.0f - amount) * levels[frame] + common[frame] * amount;
}

/// Apart, or in place, each in a loop of its own: the compiler would not vectorise a loop that might be either.
void blend (const float* level, const Block& common, float amount, float* blended, std::size_t numFrames)
{
    if (level == blended)
        blendInPlace (blended, common, amount, numFrames);
    else
        blendInto (level, common, amount, blended, numFrames);
}

std::size_t link (ChannelStarts& levels, Blocks& linked, Extent extent, float amount, float peakMode)
{
    if (amount <= 0.0f)
        return extent.channels;

    const Block common = commonLevel (levels, extent, peakMode);

    if (amount >= 1.0f)
    {
        std::copy_n (common.begin(), extent.frames, linked[0].begin());
        levels[0] = linked[0].data();
        return 1;
    }

    for (std::size_t channel = 0; channel < extent.channels; ++channel)
    {
        blend (levels[channel], common, amount, linked[channel].data(), extent.frames);
        levels[channel] = linked[channel].data();
    }

    return extent.channels;
}
} // namespace
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace QP
{
HWY_EXPORT (link);

std::size_t linkLevels (ChannelStarts& levels, Blocks& linked, Extent extent, float amount, float peakMode)
{
    return HWY_DYNAMIC_DISPATCH (link) (levels, linked, extent, amount, peakMode);
}
} // namespace QP
#endif
