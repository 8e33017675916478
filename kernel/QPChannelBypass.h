#pragma once

#include "framework/RingBuffer.h"
#include "framework/ValueRamp.h"

#include <span>

/// One main channel's way around the engine: its input, delayed by the look-ahead so that it stays aligned with the
/// processed channels, and the fade from that to the processed signal when the channel is selected.
class QPChannelBypass
{
public:
    /// Silences the line. Allocates when the rate is new.
    void prepare (int sampleRate);

    /// Takes a chunk of input, before it is processed. Audio thread, like the three below; none allocates.
    void storeInput (std::span<const float> input);

    /// Where the next chunk of input of this length is to be kept, for a caller that writes it itself.
    std::array<std::span<float>, 2> claimInput (size_t numFrames) { return dryDelay.claim ((int) numFrames); }

    /// Replaces the chunk with the delayed input, at once.
    void playDry (std::span<float> output, int delayFrames);

    /// Leaves a processed chunk alone, unless the channel is new to the selection: then it stays dry for 0.1 s and
    /// fades over the next 0.1 s. After construction it fades over the first 0.2 s.
    void fadeToProcessed (std::span<float> processed, int delayFrames);

private:
    int findDelayedChunk (size_t numFrames, int delayFrames) const;

    OV::RingBuffer dryDelay;

    /// From -1 to 1; dry up to 0.
    OV::ValueRamp fade;
};
