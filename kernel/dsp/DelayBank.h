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
    /// How far a vector loop may read past the frames that `delayInPlace` and `delayWritten` hand out.
    static constexpr std::size_t readSlack = 16;

    /// How far a writer into `runToWrite` may write past the frames that it hands over.
    static constexpr std::size_t writeSlack = ChannelOutputs::frameGroup - 1;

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

    /// Records at most `blockFrames` frames and returns where the same number, delayed, can be read until the next
    /// call: in the line itself, which costs no copy, or in `scratch` when some are from before the line was cleared.
    const float*
    delayInPlace (std::size_t channel, const float* input, std::size_t numFrames, std::size_t delay, float* scratch);

    /// Where a caller that writes the next frames itself is to put them: a run of up to `blockFrames` that never wraps,
    /// and which may take `writeSlack` frames more that mean nothing. Hand them over with `delayWritten`.
    float* runToWrite (std::size_t channel) { return lines[channel].samples.data() + lines[channel].writePosition; }

    /// Records the `numFrames` frames written at `runToWrite`, and returns where they can be read delayed, as
    /// `delayInPlace` does.
    const float* delayWritten (std::size_t channel, std::size_t numFrames, std::size_t delay, float* scratch);

private:
    struct Line
    {
        /// `length` samples, then a copy of the first `mirrored`, so that a run of frames never wraps. A run written
        /// past `length` is carried to the start.
        std::vector<float> samples;
        std::size_t writePosition = 0;

        /// Frames recorded since the line was cleared. Older ones read as silence, which saves erasing them.
        std::size_t recorded = 0;
    };

    static constexpr std::size_t mirrored = blockFrames + readSlack;

    void takeUpRun (Line& line, std::size_t numFrames) const;
    void keepMirror (Line& line, std::size_t from, std::size_t to) const;

    /// Where the frames delayed by `delay` begin, once `numFrames` have been recorded; null when some of them predate
    /// the line's recording.
    const float* findDelayed (const Line& line, std::size_t numFrames, std::size_t delay) const;
    void readFromSilence (const Line& line, std::size_t numFrames, std::size_t delay, float* output) const;
    void finish (Line& line, std::size_t numFrames) const;

    std::vector<Line> lines;
    std::size_t length = 0;
    std::size_t maxDelay = 0;
    std::size_t channelsInUse = 0;
};
} // namespace QP
