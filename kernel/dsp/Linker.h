#pragma once

#include "kernel/dsp/Block.h"

namespace QP
{
/// Blends each channel's level, by `amount` (0 to 1), with a level common to all: the lowest at `peakMode` 0, the
/// average at 0.5, the highest at 1. Reads the levels where `levels` points; where it blends them, it writes them to
/// `linked`, which may hold them already, and points `levels` there. Returns how many distinct channels are left:
/// fully linked, only the first is written.
std::size_t linkLevels (ChannelStarts& levels, Blocks& linked, Extent extent, float amount, float peakMode);
} // namespace QP
