#pragma once

#include <array>
#include <cstddef>

namespace QP
{
inline constexpr int maxChannels = 128;
inline constexpr int maxChunkFrames = 4096;
inline constexpr int numDetectors = 3;

/// The engine takes a chunk through its stages this many frames at a time, so that their data stays in the cache.
inline constexpr int blockFrames = 128;

/// One channel's share of those frames. A vector loop may run on past the frames in use to the end of its last vector:
/// what lies there means nothing and must not reach a state or a meter.
struct alignas (64) Block : std::array<float, blockFrames>
{
};

/// A block for every channel. Stages that put channels side by side in a vector treat the unused ones as scratch.
using Blocks = std::array<Block, maxChannels>;

/// One state variable of every channel, ready to be loaded as vectors.
template <typename Value>
struct alignas (64) PerChannel : std::array<Value, maxChannels>
{
};

/// Where each channel's frames of a slice begin, for stages that read them where they lie. An entry past the channels
/// in use must still point at a readable block, as it does for a `Blocks`.
struct ChannelStarts : std::array<const float*, maxChannels>
{
};

/// Where each channel's frames of a slice are to be written, for stages that write them where they are kept. A vector
/// loop writes whole groups of `frameGroup` frames, so each may take up to `frameGroup - 1` frames past the slice. An
/// entry past the channels in use must point at a block that may be overwritten.
struct ChannelOutputs : std::array<float*, maxChannels>
{
    static constexpr std::size_t frameGroup = 4;
};

/// The part of a `Blocks` that is in use.
struct Extent
{
    std::size_t channels = 0;
    std::size_t frames = 0;
};
} // namespace QP
