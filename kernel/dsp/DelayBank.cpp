/*
 * Delays each channel through a ring whose first samples are repeated past its end, so that runs
 * can be read and written without wrapping. Every path goes the same way: frames are written at
 * `runToWrite`, `takeUpRun` makes both copies agree, the delayed frames are found, and `finish`
 * moves the write position on. That order matters: a delay shorter than the run reads frames just
 * written, and positions are reckoned from the run's start.
 */
#include "kernel/dsp/DelayBank.h"

#include <algorithm>
#include <juce_core/juce_core.h>
#include <span>

namespace QP
{
void DelayBank::allocate (std::size_t numChannels, std::size_t newMaxDelay)
{
    // Whole blocks, so that a host's usual block sizes write whole blocks without wrapping. Room for a run, and for
    // what a writer may leave past it, besides the longest delay, keeps both clear of the oldest frame still read.
    length = ((newMaxDelay + writeSlack) / blockFrames + 2) * blockFrames;

    maxDelay = newMaxDelay;
    channelsInUse = std::min (channelsInUse, numChannels);
    lines.resize (numChannels);

    // A line of the right size keeps its past; any other is replaced whole, which also resets its
    // position and its count of recorded frames.
    for (auto& line : lines)
        if (line.samples.size() != length + mirrored)
            line = { std::vector<float> (length + mirrored) };
}

void DelayBank::clear()
{
    for (auto& line : lines)
        line.recorded = 0;
}

void DelayBank::setChannelsInUse (std::size_t numChannels)
{
    numChannels = std::min (numChannels, lines.size());

    for (auto channel = numChannels; channel < channelsInUse; ++channel)
        lines[channel].recorded = 0;

    channelsInUse = numChannels;
}

void DelayBank::insertChannel (std::size_t position)
{
    if (position > channelsInUse || channelsInUse == lines.size())
        return;

    // Takes the first unused line into use and rotates it down to `position`: A, B, C and a spare
    // become A, spare, B, C for position 1.
    const auto moved = std::span (lines).first (++channelsInUse).subspan (position);
    std::rotate (moved.begin(), moved.end() - 1, moved.end());
}

void DelayBank::removeChannel (std::size_t position)
{
    if (position >= channelsInUse)
        return;

    const auto moved = std::span (lines).first (channelsInUse).subspan (position);
    // The removed line lands last among those in use, where `setChannelsInUse` then drops and
    // clears it.
    std::rotate (moved.begin(), moved.begin() + 1, moved.end());
    setChannelsInUse (channelsInUse - 1);
}

void DelayBank::takeUpRun (Line& line, std::size_t numFrames) const
{
    auto* const samples = line.samples.data();
    // With a length of 1000, 30 frames written at 990 end at 1020, so samples 1000 to 1019 are
    // carried to 0 to 19.
    const auto end = line.writePosition + numFrames;

    // What went past the end lies in the mirror already; it belongs at the start too.
    if (end > length)
        std::copy (samples + length, samples + end, samples);

    keepMirror (line, line.writePosition, std::min (end, length));
}

void DelayBank::keepMirror (Line& line, std::size_t from, std::size_t to) const
{
    auto* const samples = line.samples.data();

    // Only the first `mirrored` samples have a second copy, so a run that starts beyond them has
    // nothing to repeat.
    if (from < mirrored)
        std::copy (samples + from, samples + std::min (to, mirrored), samples + length + from);
}

const float* DelayBank::findDelayed (const Line& line, [[maybe_unused]] std::size_t numFrames, std::size_t delay) const
{
    // `recorded` does not count the present run yet. A delay equal to it is still allowed, and
    // starts at the oldest frame recorded.
    if (std::min (delay, maxDelay) > line.recorded)
        return nullptr;

    // Adding `length` first keeps the unsigned result from wrapping: with 1000, position 20 and
    // delay 100 give 920.
    const auto position = line.writePosition + length - std::min (delay, maxDelay);
    const auto readPosition = position < length ? position : position - length;
    jassert (readPosition + numFrames <= length + mirrored);
    return line.samples.data() + readPosition;
}

void DelayBank::finish (Line& line, std::size_t numFrames) const
{
    const auto position = line.writePosition + numFrames;
    line.writePosition = position < length ? position : position - length;
    // The cap stops the count from growing without end, and as `length` exceeds `maxDelay` it
    // hides no frame that may be asked for.
    line.recorded = std::min (line.recorded + numFrames, length);
}

void DelayBank::process (
    std::size_t channel, const float* input, float* output, std::size_t numFrames, std::size_t delay)
{
    auto& line = lines[channel];
    // The input is recorded before any output is written, which is what lets both be the same
    // buffer.
    std::copy_n (input, numFrames, runToWrite (channel));
    takeUpRun (line, numFrames);

    // Without a delay and in place, the output already holds the result, but the line has still
    // recorded it.
    if (std::min (delay, maxDelay) > 0 || input != output)
    {
        if (const auto* delayed = findDelayed (line, numFrames, delay); delayed != nullptr)
            std::copy_n (delayed, numFrames, output);
        else
            readFromSilence (line, numFrames, delay, output);
    }

    finish (line, numFrames);
}

const float* DelayBank::delayInPlace (
    std::size_t channel, const float* input, std::size_t numFrames, std::size_t delay, float* scratch)
{
    std::copy_n (input, numFrames, runToWrite (channel));
    return delayWritten (channel, numFrames, delay, scratch);
}

const float* DelayBank::delayWritten (std::size_t channel, std::size_t numFrames, std::size_t delay, float* scratch)
{
    auto& line = lines[channel];
    takeUpRun (line, numFrames);
    const auto* delayed = findDelayed (line, numFrames, delay);

    if (delayed == nullptr)
    {
        readFromSilence (line, numFrames, delay, scratch);
        delayed = scratch;
    }

    finish (line, numFrames);
    return delayed;
}

void DelayBank::readFromSilence (const Line& line, std::size_t numFrames, std::size_t delay, float* output) const
{
    delay = std::min (delay, maxDelay);
    const auto position = line.writePosition + length - delay;
    const auto readPosition = position < length ? position : position - length;
    std::copy_n (line.samples.data() + readPosition, numFrames, output);
    // Blanks the frames from before recording began: with delay 100, 40 recorded and 64 frames,
    // the first 60 are zeroed and 4 are real. The delay must exceed `recorded`, as it does when
    // `findDelayed` returns null, or the difference wraps.
    std::fill_n (output, std::min (numFrames, delay - line.recorded), 0.0f);
}
} // namespace QP
