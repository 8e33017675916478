#include "kernel/dsp/DelayBank.h"

#include <algorithm>
#include <span>

namespace QP
{
void DelayBank::allocate (std::size_t numChannels, std::size_t newMaxDelay)
{
    // Whole blocks, so that a host's usual block sizes write whole blocks without wrapping.
    const std::size_t length = (newMaxDelay / blockFrames + 2) * blockFrames;

    maxDelay = newMaxDelay;
    channelsInUse = std::min (channelsInUse, numChannels);
    lines.resize (numChannels);

    for (auto& line : lines)
        if (line.samples.size() != length)
            line = { std::vector<float> (length) };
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

    const auto moved = std::span (lines).first (++channelsInUse).subspan (position);
    std::rotate (moved.begin(), moved.end() - 1, moved.end());
}

void DelayBank::removeChannel (std::size_t position)
{
    if (position >= channelsInUse)
        return;

    const auto moved = std::span (lines).first (channelsInUse).subspan (position);
    std::rotate (moved.begin(), moved.begin() + 1, moved.end());
    setChannelsInUse (channelsInUse - 1);
}

void DelayBank::process (
    std::size_t channel, const float* input, float* output, std::size_t numFrames, std::size_t delay)
{
    auto& [samples, writePosition, recorded] = lines[channel];
    const std::size_t length = samples.size();
    const auto wrapped = [length] (std::size_t position) { return position < length ? position : position - length; };

    const auto beforeWrap = std::min (numFrames, length - writePosition);
    std::copy_n (input, beforeWrap, samples.data() + writePosition);
    std::copy_n (input + beforeWrap, numFrames - beforeWrap, samples.data());

    delay = std::min (delay, maxDelay);

    if (delay > 0 || input != output)
    {
        const auto readPosition = wrapped (writePosition + length - delay);
        const auto readBeforeWrap = std::min (numFrames, length - readPosition);
        std::copy_n (samples.data() + readPosition, readBeforeWrap, output);
        std::copy_n (samples.data(), numFrames - readBeforeWrap, output + readBeforeWrap);

        if (delay > recorded)
            std::fill_n (output, std::min (numFrames, delay - recorded), 0.0f);
    }

    writePosition = wrapped (writePosition + numFrames);
    recorded = std::min (recorded + numFrames, length);
}
} // namespace QP
