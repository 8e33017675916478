#include "kernel/dsp/ChannelPasses.h"
#include "kernel/dsp/FrameLoops.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace QP::test
{
namespace
{
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

/// The mix takes its output's peak as it writes it; a meter that reads it must see what a pass of its own would find,
/// whatever the output holds and wherever in a vector it lies.
TEST (MixOutput, FindsThePeakOfWhatItWrites)
{
    const std::vector<std::vector<float>> cases {
        {},
        { -0.0f },
        { 0.25f, -0.75f, 0.5f },
        { 1.0e-40f, -2.0e-40f }, // Subnormal.
        { 3.0f, -1.0e30f, 2.0f, 1.0e29f, -4.0f },
        { 0.1f, 0.2f, -0.3f, 0.4f, 0.5f, 0.6f, 0.7f, -0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, -1.6f, 1.7f,
          1.8f },
        { 0.5f, infinity },
        { 0.5f, -infinity, 0.25f },
        { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f,
          notANumber },
    };

    for (const auto& dry : cases)
    {
        SCOPED_TRACE (testing::Message() << dry.size() << " frames");

        // A dry mix, which leaves every finite sample as it is.
        const std::vector<float> zero (dry.size() + 1, 0.0f), one (dry.size() + 1, 1.0f);
        const MixSources sources {
            .band = zero.data(), .dry = dry.data(), .gain = one.data(), .level = nullptr, .mixes = zero.data()
        };
        std::vector<float> output (dry.size());

        const float peak = mixOutput (sources, output.data(), nullptr, nullptr, dry.size());
        EXPECT_EQ (peak, peakOf (output));
    }
}
} // namespace
} // namespace QP::test
