/*
 * Checks the arithmetic behind the editor's meters and spectrum: bar rectangles for given channel
 * counts, the order of channel names, and the conversion of scattered points to one level per
 * column. The spectrum tests all go through mapSpectrum(), which also catches writes outside the
 * columns.
 */
#include "editor/patterns/LevelMeter.h"
#include "editor/patterns/MeterGeometry.h"
#include "editor/patterns/SpectrumMapper.h"
#include "tests/support/TestDesktop.h"

#include <gtest/gtest.h>

using Bounds = juce::Rectangle<int>;

TEST (MeterGeometry, PlacesTheBarsOfEveryChannelCount)
{
    struct Case
    {
        MeterGeometry meter;
        Bounds whole, firstBar, lastBar;
        // Zero stands for a meter without a second row, so only the two-row cases set it.
        int secondThresholdHeight = 0;
    };

    // With 65 channels the narrow meter takes two rows: bars start at x 15 and the last one, at
    // 46, is the 32nd of the lower row. Expanded bars are 21 apart, so four need 3 * 21 + 20 = 83,
    // while three still fit in 64.
    const Case cases[] {
        { { 1, false }, { 64, 148 }, { 27, 5, 10, 143 }, { 27, 5, 10, 143 } },
        { { 2, false }, { 64, 148 }, { 21, 5, 10, 143 }, { 32, 5, 10, 143 } },
        { { 12, false }, { 64, 148 }, { 2, 5, 4, 143 }, { 57, 5, 4, 143 } },
        { { 32, false }, { 64, 148 }, { 0, 5, 1, 143 }, { 62, 5, 1, 143 } },
        { { 33, false }, { 64, 148 }, { 15, 5, 1, 143 }, { 47, 5, 1, 143 } },
        { { 65, false }, { 64, 148 }, { 15, 5, 1, 66 }, { 46, 82, 1, 66 }, 65 },
        { { 128, false }, { 64, 148 }, { 0, 5, 1, 66 }, { 63, 82, 1, 66 }, 65 },
        { { 1, true }, { 64, 130 }, { 22, 5, 20, 125 }, { 22, 5, 20, 125 } },
        { { 3, true }, { 64, 130 }, { 1, 5, 20, 125 }, { 43, 5, 20, 125 } },
        { { 4, true }, { 83, 122 }, { 0, 5, 20, 117 }, { 63, 5, 20, 117 } },
        { { 128, true }, { 2687, 122 }, { 0, 5, 20, 117 }, { 2667, 5, 20, 117 } },
    };

    for (const auto& [meter, whole, firstBar, lastBar, secondThresholdHeight] : cases)
    {
        SCOPED_TRACE (testing::Message() << meter.numChannels << " channels, expanded " << meter.expanded);

        EXPECT_EQ (meter.part (0), whole);
        EXPECT_EQ (meter.part (1), firstBar);
        EXPECT_EQ (meter.part (2 * meter.numChannels - 1), lastBar);
        // The last part is a mark 2 high whose top lies 4 above the top of the last bar.
        EXPECT_EQ (meter.part (2 * meter.numChannels), lastBar.translated (0, -4).withHeight (2));
        EXPECT_EQ (meter.thresholdArea (0), Bounds (0, 5, 64, firstBar.getHeight() - 1));
        EXPECT_EQ (meter.thresholdArea (1).getHeight(), secondThresholdHeight);
    }
}

TEST (ChannelNames, FollowTheKernelsOrder)
{
    using Set = juce::AudioChannelSet;
    const auto namesOf = [] (const Set& set) { return QPLayout::getChannelNames (set).joinIntoString (" "); };

    EXPECT_EQ (namesOf (Set::create5point1()), "L R C LFE LS RS");
    EXPECT_EQ (namesOf (Set::discreteChannels (3)), "1 2 3");

    const auto itu = Set::create9point1point6ITU();
    const auto names = QPLayout::getChannelNames (itu);

    for (int channel = 0; channel < itu.size(); ++channel)
    {
        // A set of one channel has only that channel's name to give, so the expected name does not
        // depend on the order under test.
        const auto alone = Set::channelSetWithChannels ({ itu.getTypeOfChannel (channel) });
        EXPECT_EQ (names[OV::PluginProcessorCommons::getItuChannelIndex (channel, itu)], namesOf (alone));
    }
}

namespace
{
/// The columns lie between two guards, which must stay as they are.
std::vector<float> mapSpectrum (std::vector<float> positions, std::vector<float> levels, float minSpacing = 2.0f)
{
    constexpr float guard = -7.0f;
    std::vector<float> memory (102, guard);

    SpectrumMapper().map (positions, levels, std::span (memory).subspan (1, 100), minSpacing);

    EXPECT_EQ (memory.front(), guard);
    EXPECT_EQ (memory.back(), guard);
    return { memory.begin() + 1, memory.end() - 1 };
}
} // namespace

TEST (SpectrumMapper, JoinsSparsePointsAndRoundsTheirCorners)
{
    const auto columns = mapSpectrum ({ 0.0f, 0.25f, 0.5f, 0.75f }, { 0.0f, 0.25f, 0.5f, 0.0f });

    EXPECT_NEAR (columns[30], 0.3f, 1.0e-5f);
    // The weights (10 - |k|) / 100 give a mean distance of 3.3 columns from the corner. Times the
    // mean steepness of 0.015 that takes off 0.0495, so 0.5 becomes 0.4505.
    EXPECT_NEAR (columns[50], 0.4505f, 1.0e-4f); // a triangle of radius 10 over slopes of 0.01 and -0.02
    EXPECT_EQ (columns[90], 0.0f);
}

TEST (SpectrumMapper, KeepsANarrowPeakAmongCrowdedPoints)
{
    std::vector<float> positions, levels (1000, 0.1f);

    for (size_t i = 0; i < levels.size(); ++i)
        positions.push_back (static_cast<float> (i) / 1000.0f);

    // Ten points share each column, and this one lies at column 50.7. Averaging it with its
    // neighbours of 0.1 would flatten the peak.
    levels[507] = 0.9f;
    const auto columns = mapSpectrum (positions, levels);
    const auto peak = std::ranges::max_element (columns);

    EXPECT_NEAR (*peak, 0.9f, 1.0e-5f);
    EXPECT_NEAR (static_cast<double> (peak - columns.begin()), 51.0, 2.0);
    EXPECT_NEAR (columns[20], 0.1f, 1.0e-5f);
}

TEST (SpectrumMapper, CopesWithPointsOffTheScaleAndSegmentsOfOneColumn)
{
    // Some positions lie below 0 or above 1, four crowd into columns 30 to 32, and the last two
    // jump back to 0. As the levels are all 0.5, a column left unwritten or weighted wrongly
    // stands out.
    const std::vector positions { -0.5f, -0.1f, 0.3f, 0.305f, 0.312f, 0.32f, 1.0f, 1.7f, 0.0f, 0.0f };
    const auto columns = mapSpectrum (positions, std::vector (positions.size(), 0.5f), 0.5f);

    for (const auto level : columns)
        EXPECT_NEAR (level, 0.5f, 1.0e-5f);
}
