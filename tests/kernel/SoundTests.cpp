// Each parameter and each routing choice, followed from the processor's input to its output.

#include "tests/support/ProcessorRig.h"
#include "tests/support/TestDesktop.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using namespace QPParam;
using Layout = juce::AudioChannelSet;
using Settings = std::vector<std::pair<QPParameterId, float>>;

// The cases below put the threshold at -18 dB and the slope at 0.8, so a level of -6 dB is reduced
// by 12 * 0.8 = 9.6 dB, and one of -12 dB by half that.
constexpr auto reduced = ProcessorRig::usualReductionDb;

// A rig for measuring settled gains, with a test's own settings on top.
struct StaticRig : ProcessorRig
{
    explicit StaticRig (const Settings& settings = {}, const RigOptions& options = {}) : ProcessorRig (options)
    {
        // This comes before the settings, so a parameter that both touch keeps the test's value.
        makeStatic();

        // Settings apply in order, so a later entry for the same parameter wins.
        for (const auto& [id, value] : settings)
            set (id, value);
    }
};

// Compares the gain of each output channel, relative to its own input, with one expected value per
// channel.
void expectGains (ProcessorRig& rig, const Signal& signal, const std::vector<float>& expectedDb)
{
    const auto measured = rig.measureGainsDb (signal);
    // Guards the indexing below. It leaves only this helper, so the calling test carries on after
    // a mismatch.
    ASSERT_EQ (measured.size(), expectedDb.size());

    for (size_t channel = 0; channel < measured.size(); ++channel)
        EXPECT_NEAR (measured[channel], expectedDb[channel], 0.02f) << "channel " << channel;
}

/// The largest difference between what a channel plays next and its input of `delay` frames before.
float errorAgainstInput (ProcessorRig& rig, const Signal& signal, int channel, int delay)
{
    // Taken before playing, as the rig's position moves on with the audio. The signal is a
    // function of the frame number, so past input can be computed again instead of being stored.
    const auto start = rig.position;
    const auto output = rig.play (signal, 5000, 4096);
    auto worst = 0.0f;

    for (auto frame = 0; frame < output.getNumSamples(); ++frame)
        worst =
            std::max (worst, std::abs (output.getSample (channel, frame) - signal (channel, start + frame - delay)));

    return worst;
}

TEST (KernelSound, CurveParametersGiveTheirGains)
{
    // Worked examples: 20 dB over a threshold of -26 at 2:1 gives -10; a 20 dB knee gives 0.8 * 20
    // / 8 = 2 dB right at the threshold; a range of 5 dB stops the reduction at 5 * 0.8 = 4. Below
    // the lower threshold the gain rises instead: 10 dB under it at 2:1 gives +5. Mix blends
    // amplitudes, not decibels, hence the sum of linear gains. In the last case a threshold held
    // at -60 leaves 10 * 0.8 = 8 dB of reduction.
    const struct
    {
        Settings settings;
        float levelDb, gainDb;
    } cases[] {
        { {}, -6, reduced },
        { { { ingain, 6 } }, -12, 6 + reduced },
        { { { threshAbove, -26 }, { ratioAbove, 2 } }, -6, -10 },
        { { { kneeAbove, 20 } }, -18, -2 },
        { { { rangeAbove, 5 } }, -6, -4 },
        { { { threshBelow, -30 }, { ratioBelow, 2 } }, -40, 5 },
        { { { ratioAbove, 1 }, { ratioBelow, 2 }, { kneeBelow, 16 } }, -18, 1 },
        { { { ratioBelow, 2 }, { rangeBelow, 6 } }, -40, 3 },
        { { { makeup, 20 }, { GIlimit, 7 } }, -40, 7 },
        { { { makeup, 20 }, { GIlimitOnOff, 0 } }, -40, 20 },
        { { { GRlimit, -3 } }, -6, reduced },
        { { { GRlimit, -3 }, { GRlimitOnOff, 1 } }, -6, -3 },
        { { { automakeup, 1 } }, -40, 14.4f * std::pow (0.3f, 1.2f) },
        { { { mix, 25 } }, -6, juce::Decibels::gainToDecibels (0.75f + 0.25f * gainFromDb (reduced)) },
        { { { driveFast, 12 } }, -6, reduced }, // A single detector has no gain of its own.
        { { { threshAbove, -90 }, { mix, 400 }, { mhpo, 600 }, { filt, 0 } }, -50, -8 }, // Limited to the ranges.
    };

    for (const auto& c : cases)
    {
        // The trace gives the index of the failing case, as the cases have no names.
        SCOPED_TRACE (&c - cases);
        StaticRig rig (c.settings);
        expectGains (rig, steadyLevels ({ c.levelDb, c.levelDb }), { c.gainDb, c.gainDb });
    }
}

TEST (KernelSound, LinkAndPeakModeChooseTheLevelThatEachChannelFollows)
{
    const auto signal = steadyLevels ({ -6, -12 });

    // The namespace is spelled out because POSIX has a global function called link.
    StaticRig rig ({ { QPParam::link, 0 } });
    expectGains (rig, signal, { reduced, reduced / 2 });

    rig.set (QPParam::link, 100);
    // Fully linked, both channels follow one level: the louder, -6 dB, at a peak mode of 100, and
    // the quieter, -12 dB, at -100.
    rig.set (peakmode, 100);
    expectGains (rig, signal, { reduced, reduced });

    rig.set (peakmode, -100);
    expectGains (rig, signal, { reduced / 2, reduced / 2 });
}

// Lets one detector at a time dominate, with 36 dB more drive than the others, and recovers its
// envelope from the output to check attack, hold and release.
TEST (KernelSound, EachDetectorHasItsOwnTimes)
{
    constexpr auto quiet = 0.01f, loud = 0.1f;
    // In frames at 48 kHz: the burst starts after 500 ms and lasts 250 ms.
    constexpr auto rise = 24000, fall = 36000, framesPerMs = 48;
    const Signal burst = [] (int, int frame) { return frame >= rise && frame < fall ? loud : quiet; };

    for (size_t d = 0; d < detectors.size(); ++d)
    {
        SCOPED_TRACE (d);
        StaticRig rig (
            { { threshAbove, -60 }, { ratioAbove, 2 }, { driveFast, -18 }, { driveMid, -18 }, { driveSlow, -18 } });
        rig.kernel.setTopology (QPAudioKernel::threeDetectors, 1);
        rig.set (detectors[d].drive, 18);
        rig.set (detectors[d].attack, 10);
        rig.set (detectors[d].hold, 30);
        rig.set (detectors[d].release, 50);
        rig.kernel.detectorTimes[d].lookAheadTime = 5;

        // At 2:1 from -60 dB, the gain is the root of 0.001 over the envelope.
        const auto output = rig.play (burst, 48000);
        // Tells how far the envelope has gone from quiet (0) to loud (1). The input is taken 5 ms
        // back because the look-ahead delays the audio by that much; squaring the gain and
        // dividing by the drive then undoes the curve. For instance, the quiet level of -40 dB is
        // driven to -22, is 38 dB over the threshold and so gets -19 dB of gain.
        const auto progress = [&] (int frame)
        {
            const auto gain = output.getSample (0, frame) / burst (0, frame - 5 * framesPerMs);
            return (0.001f / (gain * gain) / gainFromDb (18) - quiet) / (loud - quiet);
        };

        EXPECT_NEAR (progress (rise - 1), 0.0f, 0.005f);
        // After one time constant an exponential has covered 1 - 1/e = 0.632 of its way. The
        // envelope starts at the rise itself, ahead of the delayed audio.
        EXPECT_NEAR (progress (rise + 10 * framesPerMs), 0.632f, 0.005f);
        EXPECT_NEAR (progress (fall + 30 * framesPerMs), 1.0f, 0.005f);
        // The release begins when the 30 ms hold ends, so 50 ms later 1/e = 0.368 is left.
        EXPECT_NEAR (progress (fall + 80 * framesPerMs), 0.368f, 0.005f);

        // Averaged, a sine is 3 dB below its peak.
        rig.kernel.detectorTimes[d].rmsTime = 20;
        rig.set (detectors[d].hold, 0);
        rig.set (detectors[d].release, 10);
        // The sine's -35 dB peak averages to -38, and the drive lifts that to -20. That is 40 dB
        // over the threshold, halved by the 2:1 ratio.
        expectGains (rig, sine (2000, -35), { -20, -20 });
    }
}

TEST (KernelSound, FilterParametersShapeTheBandAndTheDetectorInput)
{
    // Two octaves beyond the cut-off, once and twice.
    constexpr auto gentle = -12.3f, steep = -24.6f;

    // One pole at a quarter of its cut-off loses 10 * log10 (1 + 16) = 12.3 dB, and the steeper
    // setting doubles that. The two results differ where the detector leaves the main filters:
    // with filterssc off it is unfiltered, and with linkf or filt off it uses the side chain's
    // own. In the fourth case the filters are linked, so the side chain's 20 Hz must have no
    // effect.
    const struct
    {
        Settings settings;
        float hz, bandDb, detectorDb;
    } cases[] {
        { { { mhp, 800 } }, 200, gentle, gentle },
        { { { mhp, 800 }, { mhpo, 12 } }, 200, steep, steep },
        { { { mlp, 200 }, { mlpo, 12 }, { filterssc, 0 } }, 800, steep, 0 },
        { { { mlp, 200 }, { sclp, 20 } }, 800, gentle, gentle },
        { { { mhp, 800 }, { schp, 800 }, { schpo, 12 }, { linkf, 0 } }, 200, gentle, steep },
        { { { mlp, 20 }, { sclp, 200 }, { sclpo, 12 }, { filt, 0 } }, 800, 0, steep },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        // A ratio of 1 takes out the compression, which leaves a makeup of 6.02 dB, a factor of 2,
        // on the band alone.
        Settings settings { { filt, 1 }, { filterssc, 1 }, { ratioAbove, 1 }, { makeup, 6.0206f } };
        // The case goes last so that its values override the common ones, as filt does in the last
        // case.
        settings.insert (settings.end(), c.settings.begin(), c.settings.end());
        StaticRig rig (settings);
        const auto signal = sine (c.hz, 0);

        // With a gain of 2, the output is the input plus the band.
        rig.settle (signal);
        const auto start = rig.position;
        // 2400 frames hold whole periods of both test tones, 10 at 200 Hz and 40 at 800 Hz, so the
        // RMS is not skewed by a cut one.
        auto band = rig.play (signal, 2400);

        for (auto frame = 0; frame < band.getNumSamples(); ++frame)
            band.addSample (0, frame, -signal (0, start + frame));

        // The 3.01 dB turn the RMS of a sine back into its peak, which is 0 dB at the input.
        EXPECT_NEAR (juce::Decibels::gainToDecibels (band.getRMSLevel (0, 0, 2400)) + 3.01f, c.bandDb, 0.1f);

        // Listening puts the detector's input on the output, so its filters can be measured as a
        // plain gain.
        rig.kernel.engine.sideChainListen = true;
        EXPECT_NEAR (rig.measureGainsDb (signal)[0], c.detectorDb, 0.1f);
    }
}

TEST (KernelSound, MidSideNeedsAStereoPairOnStereoBuses)
{
    const Settings settings { { MS, 1 }, { MSDRV, 6 }, { MSMK, -3 }, { QPParam::link, 0 } };
    // Opposite signs leave nothing in the middle, so this signal is all side.
    const Signal side = [] (int channel, int) { return gainFromDb (-12) * (channel == 1 ? -1.0f : 1.0f); };

    StaticRig stereo (settings);
    // Equal channels are all mid, which gets neither the drive nor the makeup of the side.
    expectGains (stereo, steadyLevels ({ -12, -12 }), { reduced / 2, reduced / 2 });
    // The drive lifts the side from -12 to -6 dB for the full reduction, and its makeup then takes
    // off 3 dB more.
    expectGains (stereo, side, { reduced - 3, reduced - 3 });
    EXPECT_TRUE (stereo.kernel.engine.midSideActive);

    StaticRig pairOfThree (settings, { .layout = Layout::createLCR() });
    pairOfThree.selectInput (2, false);
    pairOfThree.kernel.scInputSelected[2] = false;
    // Two selected channels make a pair, but on three-channel buses they are still treated as left
    // and right: no drive, no makeup, and the third channel stays dry.
    expectGains (pairOfThree, side, { reduced / 2, reduced / 2, 0 });
    EXPECT_TRUE (pairOfThree.kernel.stereoPairAvailable);
    EXPECT_FALSE (pairOfThree.kernel.engine.midSideActive);
}

TEST (KernelSound, LfeLevelsStayWithTheirChannelsAsTheSelectionChanges)
{
    StaticRig rig ({ { LFEMK, -6 }, { LFEMK2, 4 } },
                   { .layout = Layout::channelSetWithChannels (
                         { Layout::left, Layout::right, Layout::LFE, Layout::leftSurround, Layout::LFE2 }) });
    // At -40 dB the curve does nothing, so only the LFE gains show.
    const auto signal = steadyLevels (std::vector (5, -40.0f));
    expectGains (rig, signal, { 0, 0, -6, 0, 4 });

    rig.selectInput (0, false);
    // The engine numbers just the selected channels: without the first, the LFE moves from 2 to 1,
    // and its gain has to move along.
    EXPECT_EQ (rig.kernel.engine.lfeChannel, 1);
    expectGains (rig, signal, { 0, 0, -6, 0, 4 });

    // Even when nobody publishes the change.
    rig.kernel.inputSelected[2] = false;
    expectGains (rig, signal, { 0, 0, 0, 0, 4 });
    // A deselected LFE has no place in the engine, which -1 stands for, while the second LFE keeps
    // its gain.
    EXPECT_EQ (rig.kernel.engine.lfeChannel, -1);
}

TEST (KernelRouting, TheDetectorHearsTheSelectedSourcesThroughTheMixer)
{
    StaticRig rig ({ { ingain, 6 }, { peakmode, 100 } }, { .sideChain = Layout::create7point1point4() });
    // Two main channels come first, then twelve of the side chain, so index 13 is the side chain's
    // channel 11.
    std::vector levels (14, -70.0f);
    levels[0] = -12;
    levels[1] = -18;
    levels[13] = -12;
    const auto signal = steadyLevels (levels);
    const auto expectBoth = [&] (float gainDb) { expectGains (rig, signal, { 6 + gainDb, 6 + gainDb }); };

    // The louder input sets the level: -12 + 6 = -6 dB.
    expectBoth (reduced);

    // This leaves the second input, at -18 + 6 = -12 dB.
    rig.kernel.scInputSelected[0] = false;
    expectBoth (reduced / 2);
    EXPECT_TRUE (rig.kernel.singleDetectorChannel);
    EXPECT_FALSE (rig.kernel.detectorFollowsInput);

    // The side chain gets no input gain.
    rig.kernel.externalSideChain = true;
    // With the input gain, the side chain's -12 dB would become -6 and give the full reduction.
    expectBoth (reduced / 2);
    // The first detector input is still deselected, which leaves 11 of the 12.
    EXPECT_EQ (rig.kernel.detectorChannelCount, 11);

    rig.kernel.scInputGain[11] = gainFromDb (6);
    expectBoth (reduced);
}

TEST (KernelRouting, ListeningPlaysTheDetectorInputAndNothingElse)
{
    StaticRig rig;
    rig.kernel.externalSideChain = true;
    rig.kernel.engine.sideChainListen = true;
    const auto signal = steadyLevels ({ -6, -6, -9, -12 });
    // Gains are relative to the main input: -9 and -12 dB of side chain against -6.
    expectGains (rig, signal, { -3, -6 });

    rig.selectInput (1, false);
    rig.kernel.scInputSelected[0] = false;
    // The one remaining detector channel moves to the first output at -12 dB. The deselected
    // channel is silent rather than dry while listening.
    expectGains (rig, signal, { -6, -100 });
    EXPECT_EQ (rig.kernel.readInputMeter (0).value, 0.0f);

    // No detector channel is left, and that must give silence, not the main input.
    rig.kernel.scInputSelected[1] = false;
    expectGains (rig, signal, { -100, -100 });
}

TEST (KernelRouting, ADeselectedChannelIsDryAtOnceAndFadesBackIn)
{
    StaticRig rig ({ { ingain, -12 } });
    const auto signal = steadyLevels ({ -20, -20 });
    const auto gainAt = [] (const juce::AudioBuffer<float>& output, int frame)
    { return output.getSample (1, frame) / 0.1f; };
    const auto wet = gainFromDb (-12), halfWay = (1 + wet) / 2;

    // Played without settling, as the first fade is itself under test: half way after 100 ms, done
    // by 9700 frames.
    const auto start = rig.play (signal, 12000);
    EXPECT_NEAR (gainAt (start, 4800), halfWay, 0.002f);
    EXPECT_NEAR (gainAt (start, 9700), wet, 0.002f);

    rig.selectInput (1, false);
    // One frame is enough to show that there is no fade on the way out.
    EXPECT_NEAR (gainAt (rig.play (signal, 1), 0), 1.0f, 1e-6f);

    rig.selectInput (1, true);
    const auto back = rig.play (signal, 12000);
    // Coming back, the channel stays dry for about 100 ms and then fades: half way at 7200 frames,
    // wet by 9700.
    EXPECT_NEAR (gainAt (back, 4700), 1.0f, 1e-6f);
    EXPECT_NEAR (gainAt (back, 7200), halfWay, 0.002f);
    EXPECT_NEAR (gainAt (back, 9700), wet, 0.002f);
}

TEST (KernelRouting, ADeselectedChannelPlaysItsInputAndTheSilenceOfListeningDelayedAtAnyBlockSize)
{
    // Runs long enough that each channel's delayed input comes from the processor's bypass line before and after the
    // listening, and from the channel's own line for a while around it.
    constexpr int beforeListening = 15000, listening = 3000, afterListening = 15000;
    const auto signal = noise();

    // In ITU order the kernel's channels are not the host's.
    for (const auto& layout : { Layout::stereo(), Layout::create9point1point4ITU() })
        for (const auto blockSize : { 1, 61, 512, 4096, 5000 })
        {
            SCOPED_TRACE (layout.getDescription() + " in blocks of " + juce::String (blockSize));
            ProcessorRig rig ({ .layout = layout });
            rig.kernel.detectorTimes[0].lookAheadTime = 10;
            // 10 ms of look-ahead at 48 kHz.
            constexpr int delay = 480;

            for (int channel = 0; channel < layout.size(); ++channel)
                rig.selectInput (channel, false);

            std::vector<juce::AudioBuffer<float>> parts;
            parts.push_back (rig.play (signal, beforeListening, blockSize));
            rig.kernel.engine.sideChainListen = true;
            parts.push_back (rig.play (signal, listening, blockSize));
            rig.kernel.engine.sideChainListen = false;
            parts.push_back (rig.play (signal, afterListening, blockSize));

            const auto expected = [&] (int channel, int frame)
            {
                const auto input = frame - delay;
                // Listening silences a span of the input, not of the output: the silence that
                // begins at input frame 15000 comes out at 15480. Before the first input arrives,
                // the delay line is silent as well.
                const auto wasHeard = input < 0 || (input >= beforeListening && input < beforeListening + listening);
                return wasHeard ? 0.0f : signal (channel, input);
            };

            for (int channel = 0; channel < layout.size(); ++channel)
            {
                int numWrong = 0, firstWrong = -1;

                for (int start = 0; const auto& part : parts)
                {
                    // Compared bit for bit, since a dry channel is only delayed. The count goes up
                    // on a mismatch alone, so the first one sets the frame that is reported.
                    for (int frame = 0; frame < part.getNumSamples(); ++frame)
                        if (part.getSample (channel, frame) != expected (channel, start + frame) && numWrong++ == 0)
                            firstWrong = start + frame;

                    start += part.getNumSamples();
                }

                EXPECT_EQ (numWrong, 0) << "channel " << channel << ", first at frame " << firstWrong;
            }
        }
}

TEST (KernelRouting, ChangingTheSelectionLeavesTheOtherChannelsUntouched)
{
    // With no wet signal in the mix, a processed channel equals its delayed input exactly, and the
    // least click or shift shows as an error.
    StaticRig rig ({ { mix, 0 } }, { .layout = Layout::createLCR() });
    rig.kernel.detectorTimes[0].lookAheadTime = 10;
    rig.settle (noise());

    for (const auto isSelected : { false, true })
    {
        rig.selectInput (0, isSelected);
        EXPECT_EQ (errorAgainstInput (rig, noise(), 1, 480), 0.0f);
    }
}

TEST (KernelLatency, FollowsTheLongestLookAheadInUse)
{
    // Latency is the longest look-ahead of the detectors in use: 3 ms at 44.1 kHz is 132.3 frames,
    // reported as 132. With topology 0 only the first detector counts, so its neighbour's 50 ms
    // are ignored. The linked case follows the 10 ms RMS time instead, and holding or the module
    // option reserves a full 100 ms.
    const struct
    {
        double rate;
        int topology;
        std::array<float, 3> lookAheadMs;
        bool linkedToRms, held, moduleOption;
        int latency;
    } cases[] {
        { 48000, 0, { 5, 50, 0 }, false, false, false, 240 },     { 48000, 0, { 5, 0, 0 }, true, false, false, 480 },
        { 44100, 1, { 1, 3, 2 }, false, false, false, 132 },      { 96000, 1, { 1, 0, 0 }, false, true, false, 9600 },
        { 44100, 0, { 0, 0, 0 }, false, false, true, 4410 },      { 8000, 0, { 100, 0, 0 }, false, false, false, 800 },
        { 384000, 1, { 0, 0, 100 }, false, false, false, 38400 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        StaticRig rig ({ { mix, 0 } },
                       { .sampleRate = c.rate, .hostedAsModule = c.moduleOption, .moduleHostOption = c.moduleOption });
        rig.kernel.setTopology (c.topology, 1);
        rig.kernel.latencyHold = c.held;
        rig.kernel.detectorTimes[0].rmsTime = 10;
        rig.kernel.detectorTimes[0].linkRmsLookAhead = c.linkedToRms;

        for (size_t d = 0; d < 3; ++d)
            rig.kernel.detectorTimes[d].lookAheadTime = c.lookAheadMs[d];

        // Works without any audio, so the first check comes before a block is played; the later
        // one makes sure that playing does not alter the figure.
        rig.kernel.updateLatency (false);
        EXPECT_EQ (rig.processor.getLatencySamples(), c.latency);

        // The processed channel and the dry one are both late by exactly that.
        rig.selectInput (1, false);
        rig.settle (noise());
        EXPECT_EQ (rig.processor.getLatencySamples(), c.latency);
        EXPECT_EQ (errorAgainstInput (rig, noise(), 0, c.latency), 0.0f);
        EXPECT_EQ (errorAgainstInput (rig, noise(), 1, c.latency), 0.0f);
    }
}

TEST (KernelLatency, WithoutADetectorChannelNothingIsDelayed)
{
    StaticRig rig ({}, { .sideChain = Layout::disabled() });
    rig.kernel.detectorTimes[0].lookAheadTime = 5;
    rig.selectInput (1, false);
    rig.settle (noise());
    EXPECT_EQ (rig.processor.getLatencySamples(), 240);

    // The side-chain bus is disabled, so the detector has nothing to hear. Both channels must be
    // on time from the first frame, without settling.
    rig.kernel.externalSideChain = true;
    EXPECT_EQ (errorAgainstInput (rig, noise(), 0, 0), 0.0f);
    EXPECT_EQ (errorAgainstInput (rig, noise(), 1, 0), 0.0f);
    EXPECT_EQ (rig.processor.getLatencySamples(), 0);
}

/// Notes whether the host ever hears of a new latency off the message thread.
class LatencyListener : private juce::AudioProcessorListener
{
public:
    // Registered for as long as it lives, so the watched processor has to outlive it.
    explicit LatencyListener (juce::AudioProcessor& watched) : processor (watched) { processor.addListener (this); }
    ~LatencyListener() override { processor.removeListener (this); }

    // Atomic because the callback runs on whichever thread reports the change.
    std::atomic<int> heardOffTheMessageThread { 0 };

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.latencyChanged && ! juce::MessageManager::existsAndIsCurrentThread())
            ++heardOffTheMessageThread;
    }

    juce::AudioProcessor& processor;
};

TEST (KernelLatencyThreads, AChangeThatAChunkFindsReachesTheHostFromTheMessageThread)
{
    StaticRig rig;
    const LatencyListener host (rig.processor);
    // Through the base class this reads the latency that JUCE holds, which may lag behind the
    // processor's own.
    const auto& inJuce = static_cast<juce::AudioProcessor&> (rig.processor);
    ASSERT_EQ (inJuce.getLatencySamples(), 0);

    // As a link group sets it, for the next chunk to pick up.
    rig.kernel.latencyHold = true;
    // Plays off the message thread, as a host's audio thread would. The join makes the processor's
    // own value readable at once, while JUCE's needs the message loop to run.
    std::thread ([&rig] { rig.play (noise(), 2048); }).join();
    EXPECT_EQ (rig.processor.getLatencySamples(), 4800);
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return inJuce.getLatencySamples() == 4800; }, 1000));
    EXPECT_EQ (host.heardOffTheMessageThread, 0);
}

// Stereo takes the way of a few channels, with both bands filtered in one loop; 5.1 with three detectors the other.
TEST (KernelSound, NeitherBlockSizeNorMeteringChangesASample)
{
    for (const auto& layout : { Layout::create5point1(), Layout::stereo() })
    {
        SCOPED_TRACE (layout.getDescription());

        // Each render starts from a new rig, so that only the block size and the metering can
        // differ between two results.
        const auto render = [&layout] (int blockSize, bool metered)
        {
            ProcessorRig rig ({ .layout = layout, .sampleRate = 44100 });

            if (layout.size() > 2)
            {
                rig.kernel.setTopology (QPAudioKernel::threeDetectors, 1);
                rig.kernel.detectorTimes[1].lookAheadTime = 3;
                rig.selectInput (4, false);
                rig.set (LFEMK, -3);
            }
            else
            {
                rig.kernel.detectorTimes[0].lookAheadTime = 5;
            }

            rig.set (ingain, 3);

            if (metered)
                rig.pretendEditorIsOpen();

            return rig.play (noise(), 12000, blockSize);
        };

        const auto reference = render (512, false);
        // Makes sure that the comparison is not between silent or runaway buffers.
        EXPECT_GT (reference.getMagnitude (0, 11000, 1000), 0.1f);
        EXPECT_LT (reference.getMagnitude (0, 11000, 1000), 1.0f);

        // Blocks of 61 do not divide 12000 frames, so the last one is shorter. The buffers must
        // match exactly, without a tolerance.
        for (const auto blockSize : { 1, 61, 10000 })
            EXPECT_TRUE (render (blockSize, false) == reference) << blockSize;

        EXPECT_TRUE (render (512, true) == reference);
    }
}

TEST (KernelSound, RecoversFromASampleThatIsNotFinite)
{
    for (const auto poison : { NAN, INFINITY })
    {
        ProcessorRig rig;
        const auto clean = sine (1000, -6);
        const auto before = rig.measureGainsDb (clean);
        // A single bad frame on one channel would stay in any filter or envelope that feeds back,
        // and through a shared detector could reach the other channel too, so both gains are
        // checked.
        rig.play ([poison] (int channel, int) { return channel == 0 ? poison : 0.0f; }, 1);
        expectGains (rig, clean, before);
    }
}
} // namespace
