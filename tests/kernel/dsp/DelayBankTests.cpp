#include "kernel/dsp/DelayBank.h"

#include <deque>
#include <gtest/gtest.h>

namespace QP::test
{
namespace
{
/// Runs one line of a bank against a plain queue for many laps of its ring, in runs of `runFrames`, with the delay
/// changing now and then and the bank cleared once, both through the copying call and the one that reads in place.
void expectPlainDelay (std::size_t runFrames, bool inPlace)
{
    constexpr std::size_t maxDelay = 300;
    const std::size_t delays[] { 0, 1, 3, 127, 128, 129, maxDelay, 45 };

    DelayBank bank;
    bank.allocate (2, maxDelay);
    bank.setChannelsInUse (2);

    std::deque<float> history (maxDelay, 0.0f); // The newest last; silence before the first frame.
    std::vector<float> input (runFrames), output (runFrames);
    Block scratch {};
    float next = 1.0f;

    for (std::size_t run = 0, frame = 0; frame < 12 * maxDelay + 1000; ++run, frame += runFrames)
    {
        const auto delay = delays[(frame / 97) % std::size (delays)];

        if (run == 40)
        {
            bank.clear();
            std::ranges::fill (history, 0.0f);
        }

        for (auto& sample : input)
            sample = next++;

        const float* delayed = output.data();

        if (inPlace)
            delayed = bank.delayInPlace (1, input.data(), runFrames, delay, scratch.data());
        else
            bank.process (1, input.data(), output.data(), runFrames, delay);

        for (std::size_t i = 0; i < runFrames; ++i)
        {
            history.push_back (input[i]);
            const auto expected = *(history.end() - 1 - static_cast<std::ptrdiff_t> (delay));
            history.pop_front();
            ASSERT_EQ (delayed[i], expected) << "run " << run << ", frame " << i << ", delay " << delay;
        }
    }
}

TEST (DelayBank, DelaysExactlyForAnyRunLengthAcrossTheWrapAndAClear)
{
    for (const std::size_t runFrames : { 1, 7, 61, 100, 128 })
    {
        SCOPED_TRACE (runFrames);
        expectPlainDelay (runFrames, false);
        expectPlainDelay (runFrames, true);
    }
}
} // namespace
} // namespace QP::test
