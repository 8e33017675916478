#include "kernel/QPChannelBypass.h"

#include "kernel/dsp/EngineSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float deselected = -1.0f;
constexpr float selected = 1.0f;
constexpr float fadeSeconds = 0.2f;
} // namespace

void QPChannelBypass::prepare (int sampleRate)
{
    const auto longestDelay = (int) std::ceil ((double) QP::maxLookAheadSeconds * sampleRate);

    if (const auto size = longestDelay + QP::maxChunkFrames; dryDelay.size() != size)
        dryDelay = OV::RingBuffer (size);
    else
        std::fill_n (dryDelay.data(), size, 0.0f);

    fade.setSampleRate ((float) sampleRate);
}

void QPChannelBypass::storeInput (std::span<const float> input)
{
    dryDelay.write (input.data(), (int) input.size());
}

int QPChannelBypass::findDelayedChunk (size_t numFrames, int delayFrames) const
{
    return dryDelay.wrap (dryDelay.writePosition - (int) numFrames - delayFrames);
}

void QPChannelBypass::playDry (std::span<float> output, int delayFrames)
{
    dryDelay.read (output.data(), findDelayedChunk (output.size(), delayFrames), (int) output.size());
    fade.setTarget (deselected, fadeSeconds, /* jump */ true);
}

void QPChannelBypass::fadeToProcessed (std::span<float> processed, int delayFrames)
{
    if (fade.getCurrentValue() >= selected)
        return;

    fade.setTarget (selected, fadeSeconds, /* jump */ false);
    auto position = findDelayedChunk (processed.size(), delayFrames);

    for (auto& sample : processed)
    {
        const auto weight = std::max (0.0f, fade.getNextValue (/* takeLock */ false));
        sample = (1.0f - weight) * dryDelay.data()[position] + weight * sample;

        if (++position == dryDelay.size())
            position = 0;
    }
}
