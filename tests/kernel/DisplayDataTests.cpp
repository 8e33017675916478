/*
 * Plays known levels and noise through a processor, then checks the figures a display would show:
 * peak meters, engine meters, sample feeds and filter curves. Each test has a rig of its own, sets
 * parameters, plays audio so that the kernel takes them up, and then asks the kernel. Reading a
 * peak also uses it up, so the order of the reads matters. Expected levels are sums in decibels of
 * what was played, the gains on its way and the reduction.
 */
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
TEST (KernelMeters, KeepTheirPeakUntilRead)
{
    ProcessorRig rig;
    auto& kernel = rig.kernel;
    rig.makeStatic();
    rig.set (QPParam::ingain, 6);
    rig.selectInput (1, false);
    kernel.scInputSelected[0] = false;
    kernel.scInputGain[1] = gainFromDb (8);
    rig.settle (steadyLevels ({}));

    const auto decibels = [] (QP::MeterRecord meter) { return juce::Decibels::gainToDecibels (meter.value); };
    rig.play (steadyLevels ({ -12, -20 }), 512);
    rig.play (steadyLevels ({ -40, -40 }), 512);

    // The louder first block must still show. Channel 0 reads -12 + 6 = -6 dB; channel 1,
    // deselected, gets no input gain and reads -20. The detector hears channel 1 alone, in its
    // slot 0, at -20 + 6 + 8 = -6 dB.
    EXPECT_NEAR (decibels (kernel.readInputMeter (0)), -6, 0.01f);
    EXPECT_NEAR (decibels (kernel.readInputMeter (1)), -20, 0.01f);
    EXPECT_NEAR (decibels (kernel.readSideChainMeter (0)), -6, 0.01f);
    EXPECT_NEAR (decibels (kernel.peekOutputMeter (0)), -6 + ProcessorRig::usualReductionDb, 0.01f);
    // The peek above must leave the record fresh, so the first read finds it unconsumed and the
    // second does not.
    EXPECT_FALSE (kernel.readOutputMeter (0).consumed);
    EXPECT_TRUE (kernel.readOutputMeter (0).consumed);

    // Nothing exceeds infinity, so a meter that kept it would stay stuck. The next block counts by
    // magnitude: -0.01 is -40 dB, or -34 after the input gain.
    rig.play ([] (int, int) { return std::numeric_limits<float>::infinity(); }, 1);
    rig.play ([] (int, int) { return -0.01f; }, 512);
    EXPECT_NEAR (decibels (kernel.readInputMeter (0)), -34, 0.01f);

    rig.selectInput (0, false);
    EXPECT_EQ (kernel.readInputMeter (0).value, 0.0f);
}

TEST (KernelMeters, ReadTheOutputOfAChannelThatFadesIn)
{
    ProcessorRig rig;
    auto& kernel = rig.kernel;
    const auto signal = steadyLevels ({ -6, -6 });
    rig.makeStatic();
    rig.selectInput (0, false);
    rig.settle (signal);
    // Settling left a dry peak of -6 dB on the first channel, just what is expected below, so it
    // has to be read away first.
    kernel.readOutputMeter (0);
    kernel.readOutputMeter (1);

    // Selected again, the first channel stays dry for a while, though the engine has turned it down.
    rig.selectInput (0, true);
    rig.play (signal, 512);

    const auto decibels = [] (QP::MeterRecord meter) { return juce::Decibels::gainToDecibels (meter.value); };
    EXPECT_NEAR (decibels (kernel.readOutputMeter (0)), -6, 0.01f);
    EXPECT_NEAR (decibels (kernel.readOutputMeter (1)), -6 + ProcessorRig::usualReductionDb, 0.01f);
}

TEST (KernelMeters, TheEnginesRunOnlyForAnEditor)
{
    ProcessorRig rig ({ .layout = juce::AudioChannelSet::create5point1() });
    auto& kernel = rig.kernel;
    const auto signal = steadyLevels (std::vector (6, -6.0f));
    constexpr auto overall = QP::EngineMeters::overallSlot;
    rig.makeStatic();

    kernel.readMeter (overall);
    rig.settle (signal);
    // No editor is open yet, so the settled signal must leave the engine meters at their resting
    // values.
    EXPECT_EQ (kernel.readGainMeter().value, 0.0f);
    EXPECT_EQ (kernel.readMeter (overall), -60.0f);

    std::vector<float> output, sideChain;
    // Each call replaces the last one's samples, so a size of 100 also shows that the block came
    // in one piece.
    kernel.outputFeedSender.connect (&rig, [&] (const float* samples, int n) { output.assign (samples, samples + n); });
    kernel.sideChainFeedSender.connect (&rig,
                                        [&] (const float* samples, int n) { sideChain.assign (samples, samples + n); });
    rig.pretendEditorIsOpen();
    rig.play (signal, 100);

    const auto processed = gainFromDb (-6 + ProcessorRig::usualReductionDb);
    EXPECT_NEAR (kernel.readGainMeter().value, ProcessorRig::usualReductionDb, 0.01f);
    EXPECT_NEAR (kernel.readMeter (overall), -6.0f, 0.01f);
    EXPECT_NEAR (kernel.readLfeMeter (0).value, processed, 1e-4f);
    ASSERT_EQ (output.size(), 100u);
    EXPECT_NEAR (output.back(), processed, 1e-4f);
    EXPECT_NEAR (sideChain.back(), gainFromDb (-6), 1e-4f);

    kernel.setTopology (QPAudioKernel::threeDetectors, 1);
    rig.set (QPParam::driveSlow, 3);
    rig.play (signal, 512);
    // Only the slow drive was raised, so of these two detectors just the one at index 2 has work
    // to do.
    EXPECT_FALSE (kernel.detectorActive[1]);
    EXPECT_TRUE (kernel.detectorActive[2]);
}

TEST (FilterCurves, ShowWhatEachFilterRemovesAndWhatBothPass)
{
    constexpr auto numPoints = 256, highPassPoint = 80, lowPassPoint = 200;
    // The two heights fit a scale of 60 dB per unit: 0.9 - 3.01 / 60 = 0.8498.
    constexpr auto unity = 0.9f, threeDbDown = 0.8498f;
    // Points lie evenly on a logarithmic axis from 2.2 Hz to 45 kHz: point 80 is about 49 Hz,
    // point 200 about 5.1 kHz.
    const auto hzAt = [] (int point) { return 2.2f * std::pow (45000.0f / 2.2f, (float) point / numPoints); };

    ProcessorRig rig;
    rig.set (QPParam::mhp, hzAt (highPassPoint));
    rig.set (QPParam::mlp, hzAt (lowPassPoint));
    rig.play (noise(), 1);
    EXPECT_EQ (rig.kernel.mainLowPassCurve.getCurve()->size(), 0);

    // A curve stays empty until it has a size. The size counts floats: two parts of 256 points,
    // each point a pair.
    rig.kernel.mainHighPassCurve.curveSize = rig.kernel.mainLowPassCurve.curveSize = 4 * numPoints;
    const auto* belowHighPass = rig.kernel.mainHighPassCurve.getCurve()->data();
    const auto* aboveLowPass = rig.kernel.mainLowPassCurve.getCurve()->data();
    // The low-pass data holds the removed part first, then the band that both filters pass.
    const auto* band = aboveLowPass + 2 * numPoints;
    const auto height = [] (const float* pairs, int point) { return pairs[2 * point + 1]; };

    EXPECT_NEAR (height (belowHighPass, 0), unity, 0.001f);
    EXPECT_NEAR (height (belowHighPass, highPassPoint), threeDbDown, 0.001f);
    EXPECT_EQ (height (aboveLowPass, 0), 0.0f);
    EXPECT_NEAR (height (aboveLowPass, lowPassPoint), threeDbDown, 0.001f);
    EXPECT_NEAR (height (band, highPassPoint), threeDbDown, 0.001f);
    EXPECT_NEAR (height (band, 140), unity, 0.002f);
    EXPECT_NEAR (height (band, lowPassPoint), threeDbDown, 0.001f);

    // The first value of each pair is the height of the next point, and the last point repeats its
    // own.
    for (auto point = 0; point < numPoints; ++point)
        EXPECT_EQ (band[2 * point], height (band, std::min (point + 1, numPoints - 1)));
}

TEST (FilterCurves, SideChainHandlesEditTheMainFiltersWhileLinked)
{
    ProcessorRig rig;
    const auto normalised = [&rig] (QPParameterId id) { return rig.kernel.getParameter (id).getValue(); };

    rig.play (noise(), 1);
    rig.kernel.scHighPassCurve.setHandleX (0.25f, false);
    EXPECT_EQ (normalised (QPParam::mhp), 0.25f);
    EXPECT_EQ (normalised (QPParam::schp), 0.0f);

    rig.set (QPParam::filt, 0);
    // With the main filters off, the side chain's handles move its own parameters. One frame is
    // played first so that the kernel sees the change.
    rig.play (noise(), 1);
    rig.kernel.scLowPassCurve.setHandleX (0.75f, false);
    EXPECT_EQ (normalised (QPParam::sclp), 0.75f);
    EXPECT_EQ (rig.kernel.scHighPassCurve.getHandleX(), 0.0f);
    EXPECT_EQ (rig.kernel.mainLowPassCurve.getHandleX(), 1.0f);
}
} // namespace
