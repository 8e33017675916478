#pragma once

#include <algorithm>
#include <cmath>

namespace QP
{
/// Stands in for silence where a logarithm follows: -500 dB.
inline constexpr float faintestGain = 1.0e-25f;

inline float gainToDecibels (float gain)
{
    return 20.0f * std::log10 (std::max (gain, faintestGain));
}
} // namespace QP
