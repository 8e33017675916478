#pragma once

#include "kernel/dsp/Block.h"

#include <vector>

namespace QP
{
/// A delay line for each channel. The lines always record, so a longer delay finds the past that it needs.
/// Only `allocate` allocates, and nothing else takes longer with longer lines.
class DelayBank
{
public:
    /// Makes room, keeping the lines that already have the right length.
    void allocate (std::size_t numChannels, std::size_t newMaxDelay);

    void clear();

    /// Lines that fall out of use are cleared, so that they bring nothing stale when they come back.
    void setChannelsInUse (std::size_t numChannels);

    /// Moves the lines from `position` on up by one, or those after it down by one. A new line starts silent.
    void insertChannel (std::size_t position);
    void removeChannel (std::size_t position);

    /// Delays at most `blockFrames` frames; `input` may be `output`.
    void process (std::size_t channel, const float* input, float* output, std::size_t numFrames, std::size_t delay);

private:
    struct Line
    {
        std::vector<float> samples;
        std::size_t writePosition = 0;

        /// Frames recorded since the line was cleared. Older ones read as silence, which saves erasing them.
        std::size_t recorded = 0;
    };

    std::vector<Line> lines;
    std::size_t maxDelay = 0;
    std::size_t channelsInUse = 0;
};
} // namespace QP
