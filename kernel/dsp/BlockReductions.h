#pragma once

#include "kernel/dsp/Block.h"

namespace QP
{
// These serve the meters, so NaN and infinity count as 0: a meter's smoothing would never get over them.

float peakOf (const Block& block, std::size_t numFrames);

/// The same of frames that need no alignment, and which may be read up to 16 past `numFrames`.
float peakOf (const float* frames, std::size_t numFrames);

/// In the same order at any vector width, so to the same bits.
float sumOf (const Blocks& blocks, Extent extent);

/// In how many places the two agree.
std::size_t countEqual (const ChannelStarts& a, const Blocks& b, Extent extent);
} // namespace QP
