#include "kernel/dsp/DelayBank.h"

#include <deque>
#include <gtest/gtest.h>
#include <limits>

namespace QP::test
{
namespace
{
enum class Way
{
    copying,
    inPlace,
    writtenInLine, ///< As a vector loop does: NaN lands in the frames past the run that a writer may spoil.
};

/// Runs one line of a bank against a plain queue for many laps of its ring, in runs of `runFrames`, with the delay
/// changing now and then and the bank cleared once.
void expectPlainDelay (std::size_t maxDelay, std::size_t runFrames, Way way)
{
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

        if (way == Way::inPlace)
        {
            delayed = bank.delayInPlace (1, input.data(), runFrames, delay, scratch.data());
        }
        else if (way == Way::writtenInLine)
        {
            float* const run = bank.runToWrite (1);
            std::ranges::copy (input, run);
            std::fill_n (run + runFrames, DelayBank::writeSlack, std::numeric_limits<float>::quiet_NaN());
            delayed = bank.delayWritten (1, runFrames, delay, scratch.data());
        }
        else
        {
            bank.process (1, input.data(), output.data(), runFrames, delay);
        }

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
    // A longest delay one short of whole blocks leaves the least room between the newest frame and the oldest read.
    for (const std::size_t maxDelay : { 255, 300 })
    {
        for (std::size_t runFrames = 1; runFrames <= blockFrames; ++runFrames)
        {
            SCOPED_TRACE (testing::Message() << "longest delay " << maxDelay << ", runs of " << runFrames);

            for (const auto way : { Way::copying, Way::inPlace, Way::writtenInLine })
                expectPlainDelay (maxDelay, runFrames, way);
        }
    }
}
} // namespace
} // namespace QP::test
