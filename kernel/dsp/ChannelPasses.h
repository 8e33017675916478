#pragma once

#include <array>
#include <span>

namespace QP
{
// Single passes over one channel's samples, for the stretch of a chunk on either side of the engine. Audio thread;
// they allocate nothing, and need no alignment.

/// The highest magnitude, for a peak meter. Infinite when a sample is not finite, which a meter is to ignore.
float peakOf (std::span<const float> samples);

/// What `takeInput` does to the samples after they have been kept: one gain a frame, or one gain for all.
struct InputGain
{
    const float* perFrame = nullptr; ///< Overrides `steady` unless null.
    float steady = 1.0f;
};

/// Copies the samples to `kept` (the two parts of a ring, which hold as many samples in all, or none), then applies
/// `gain` to them in place, and returns their peak before the gain, as `peakOf` does.
float takeInput (std::span<float> samples, const std::array<std::span<float>, 2>& kept, const InputGain& gain);
} // namespace QP
