#pragma once

#include "framework/RingBuffer.h"
#include "framework/ValueRamp.h"

#include <span>

/// One main channel's way around the engine: its input, delayed by the look-ahead so that it stays aligned with the
/// processed channels, and the fade from that to the processed signal when the channel is selected.
///
/// Where the processor keeps the same input for its own bypass, in a line at least as long as this one's, the delayed
/// input is read from there, and this line is written only until that line has held a whole line's length of it. A
/// chunk that the other line lacks, or that is to be kept as silence, first copies the other line's history back.
class QPChannelBypass
{
public:
    /// Silences the line and stops reading the other. Allocates when the rate is new.
    void prepare (int sampleRate);

    /// Where the next chunk of input of this length is to be kept, for a caller that writes it itself, or nothing
    /// where `stored` keeps it. `stored` is a line that ends with the chunk's untouched input, or null; `silent` keeps
    /// silence in place of the input. Audio thread, like the two below; none allocates.
    std::array<std::span<float>, 2> claimInput (size_t numFrames, const OV::RingBuffer* stored, bool silent);

    /// Replaces the chunk with the delayed input, at once.
    void playDry (std::span<float> output, int delayFrames);

    /// Leaves a processed chunk alone, unless the channel is new to the selection: then it stays dry for 0.1 s and
    /// fades over the next 0.1 s. After construction it fades over the first 0.2 s.
    void fadeToProcessed (std::span<float> processed, int delayFrames);

    /// Whether the next `fadeToProcessed` changes the chunk.
    bool isFading() const;

private:
    void copyHistoryFrom (const OV::RingBuffer& line, int newerFrames, size_t numFrames);
    const OV::RingBuffer& delayedInput() const { return shared != nullptr ? *shared : dryDelay; }
    int findDelayedChunk (size_t numFrames, int delayFrames) const;

    OV::RingBuffer dryDelay;

    /// The processor's line, while it holds everything that this one would.
    const OV::RingBuffer* shared = nullptr;

    /// How many of the newest frames the processor's line has held without a break, up to this line's size.
    int framesInStored = 0;

    /// From -1 to 1; dry up to 0.
    OV::ValueRamp fade;
};
