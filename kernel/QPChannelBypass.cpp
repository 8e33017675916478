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
    shared = nullptr;
    framesInStored = 0;
}

std::array<std::span<float>, 2>
QPChannelBypass::claimInput (size_t numFrames, const OV::RingBuffer* stored, bool silent)
{
    const auto size = dryDelay.size();

    if (stored != nullptr && ! silent)
    {
        // The processor replaces its lines only at a layout change or a prepare, both of which prepare this too.
        jassert (shared == nullptr || shared == stored);
        framesInStored = std::min (framesInStored + (int) numFrames, size);

        if (framesInStored == size && stored->size() >= size)
            shared = stored;

        return shared != nullptr ? std::array<std::span<float>, 2> {} : dryDelay.claim ((int) numFrames);
    }

    framesInStored = 0;

    if (shared != nullptr)
    {
        // Unless the processor skipped this chunk, its line holds it already, and the history ends before it.
        copyHistoryFrom (*shared, stored == shared ? (int) numFrames : 0, numFrames);
        shared = nullptr;
    }

    const auto parts = dryDelay.claim ((int) numFrames);

    if (! silent)
        return parts;

    for (const auto part : parts)
        std::ranges::fill (part, 0.0f);

    return {};
}

/// Fills all but the first `numFrames` of the line with the newest frames of `line` that come before its last
/// `newerFrames`, so that the next `numFrames` written at the start complete it. Costs one copy of the line.
void QPChannelBypass::copyHistoryFrom (const OV::RingBuffer& line, int newerFrames, size_t numFrames)
{
    const auto count = dryDelay.size() - (int) numFrames;
    line.read (dryDelay.data() + numFrames, line.wrap (line.writePosition - newerFrames - count), count);
    dryDelay.writePosition = 0;
}

int QPChannelBypass::findDelayedChunk (size_t numFrames, int delayFrames) const
{
    const auto& line = delayedInput();
    return line.wrap (line.writePosition - (int) numFrames - delayFrames);
}

void QPChannelBypass::playDry (std::span<float> output, int delayFrames)
{
    delayedInput().read (output.data(), findDelayedChunk (output.size(), delayFrames), (int) output.size());
    fade.setTarget (deselected, fadeSeconds, /* jump */ true);
}

void QPChannelBypass::fadeToProcessed (std::span<float> processed, int delayFrames)
{
    if (! isFading())
        return;

    fade.setTarget (selected, fadeSeconds, /* jump */ false);
    const auto& line = delayedInput();
    auto position = findDelayedChunk (processed.size(), delayFrames);

    for (auto& sample : processed)
    {
        const auto weight = std::max (0.0f, fade.getNextValue (/* takeLock */ false));
        sample = (1.0f - weight) * line.data()[position] + weight * sample;

        if (++position == line.size())
            position = 0;
    }
}

bool QPChannelBypass::isFading() const
{
    return fade.getCurrentValue() < selected;
}
