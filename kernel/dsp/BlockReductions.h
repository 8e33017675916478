#pragma once

#include "kernel/dsp/Block.h"

namespace QP
{
// These serve the meters, so NaN and infinity count as 0: a meter's smoothing would never get over them.

float peakOf (const Block& block, std::size_t numFrames);
float sumOf (const Blocks& blocks, Extent extent);

/// In how many places the two agree.
std::size_t countEqual (const Blocks& a, const Blocks& b, Extent extent);
} // namespace QP
