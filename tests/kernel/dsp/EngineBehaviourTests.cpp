/*
 * Checks the engine against values worked out by hand: static gain curves, envelope timing,
 * look-ahead, channel linking, filter slopes, recovery from bad samples and the bookkeeping of
 * delayed channels. A test sets the controls of an EngineRig, sends whole signals through process
 * and reads the result off the output, the meters or the engine itself. The engine keeps its
 * envelopes, glides and delay lines from one process call to the next, so tests either start from
 * a new rig or first run audio to reach a known state. Detector levels cannot be read directly, so
 * LevelProbe sets up a curve that turns them into output samples.
 */
#include "tests/kernel/dsp/EngineRig.h"

#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace QP::test
{
namespace
{
// At 48 kHz, the rate that sine also takes when none is given.
constexpr std::size_t framesPerMs = 48;

// The peak is 0.5, so the RMS level is 0.354.
Signal sine (double hz, std::size_t length, double rate = 48000.0)
{
    Signal signal (length);

    for (std::size_t i = 0; i < length; ++i)
        signal[i] = float (0.5 * std::sin (2.0 * std::numbers::pi * hz * double (i) / rate));

    return signal;
}

// The first half is left out to let the filters settle.
float rmsOfSecondHalf (const Signal& signal)
{
    double sum = 0.0;

    for (auto i = signal.size() / 2; i < signal.size(); ++i)
        sum += double (signal[i]) * signal[i];

    return float (std::sqrt (sum / (double (signal.size()) / 2.0)));
}

/// The levels that the detectors find, read off the gain: at a ratio of 0.5 from -60 dB up, a constant main signal of
/// 0.001 comes out as the level itself.
struct LevelProbe : EngineRig
{
    // At a ratio of 0.5 the gain in dB is the level's distance from -60 dB. A level of 0.5, or -6
    // dB, gets 54 dB, a factor of 500, and 0.001 * 500 is 0.5 again. The range of 120 dB and the
    // disabled limit keep the curve from bending. The make-up of -24 dB brings those 54 dB down to
    // 30, under the engine's ceiling of 40 dB.
    LevelProbe()
    {
        controls.threshAbove = -60.0f;
        controls.ratioAbove = 0.5f;
        controls.rangeAbove = 120.0f;
        controls.makeup = -24.0f;
        controls.GIlimitOnOff = false;
    }

    Signals levelsOf (const Signals& detector, std::size_t numMain)
    {
        // Makes up for the -24 dB, so that the product of carrier and make-up gain is 0.001.
        const float carrier = 0.001f / toGain (controls.makeup);
        // A silent run first, so that the glides have ended before the measurement. Silence reads
        // as 0.001, since the curve does nothing below -60 dB.
        process (Signals (numMain, Signal (4096, carrier)), Signals (detector.size(), Signal (4096)));
        return process (Signals (numMain, Signal (detector[0].size(), carrier)), detector);
    }

    /// 0.5 for 100 ms from frame 1000, and silence around it.
    Signal burstResponse()
    {
        Signal burst (16000);
        std::fill (burst.begin() + burstStart, burst.begin() + burstEnd, 0.5f);
        return levelsOf ({ burst }, 1)[0];
    }

    // The burst ends at frame 1000 + 100 * 48 = 5800.
    static constexpr std::size_t burstStart = 1000, burstEnd = burstStart + 100 * framesPerMs;
};

// What is left of a step after one time constant, about 0.368.
constexpr float afterOneTimeConstant = 1.0f / std::numbers::e_v<float>;

TEST (EngineCurves, GiveTheStaticGain)
{
    struct Case
    {
        const char* name;
        std::function<void (Controls&)> set;
        // The level of a constant input, and the gain expected for it.
        float inputDb, gainDb;
    };

    // Only ratio and attack vary here: an attack of 20 ms instead of 0 halves the automatic gain
    // from 3.396 to 1.698 dB.
    const auto automatic = [] (float ratio, float attackMs)
    { return [=] (Controls& s) { s.automakeup = true, s.ratioAbove = ratio, s.detectors[0].attackMs = attackMs; }; };

    // Both thresholds are at -18 dB unless a case moves them. In "compression", -8 dB is 10 dB
    // over, and a ratio of 2 takes half of that away: -5 dB. In "range", only 6 of the 10 dB
    // count: -3 dB. In the middle of a 12 dB knee, a ratio of 4 gives 0.75 * 6 * 6 / (2 * 12) =
    // 1.125 dB. In "level floor", -90 dB counts as -60, which is 10 dB under -50: +5 dB. In "both
    // curves", -6 and +6 dB cancel out.
    const Case cases[] {
        { "compression", [] (Controls& s) { s.ratioAbove = 2; }, -8, -5 },
        { "under the threshold", [] (Controls& s) { s.ratioAbove = 2; }, -19, 0 },
        { "range", [] (Controls& s) { s.ratioAbove = 2, s.rangeAbove = 6; }, -8, -3 },
        { "negative range", [] (Controls& s) { s.ratioAbove = 2, s.rangeAbove = -6; }, -8, 0 },
        { "middle of the knee", [] (Controls& s) { s.ratioAbove = 4, s.kneeAbove = 12; }, -18, -1.125f },
        { "under the knee", [] (Controls& s) { s.ratioAbove = 4, s.kneeAbove = 12; }, -24.5f, 0 },
        { "over the knee", [] (Controls& s) { s.ratioAbove = 4, s.kneeAbove = 12; }, -6, -9 },
        { "range ends in the knee", [] (Controls& s) { s.ratioAbove = 4, s.kneeAbove = 12, s.rangeAbove = 0; }, 0,
          -1.125f },
        { "upward expansion's range", [] (Controls& s) { s.ratioAbove = 0.5f, s.rangeAbove = 8; }, -2, 4 },
        { "upward compression", [] (Controls& s) { s.threshBelow = -40, s.ratioBelow = 2; }, -50, 5 },
        { "lower knee", [] (Controls& s) { s.ratioBelow = 4, s.kneeBelow = 12; }, -18, 1.125f },
        { "downward expansion", [] (Controls& s) { s.ratioBelow = 0.5f; }, -28, -10 },
        { "lower range", [] (Controls& s) { s.ratioBelow = 0.5f, s.rangeBelow = 8; }, -40, -4 },
        { "level floor", [] (Controls& s) { s.threshBelow = -50, s.ratioBelow = 2; }, -90, 5 },
        { "both curves",
          [] (Controls& s) { s.threshAbove = -30, s.ratioAbove = 2, s.threshBelow = -10, s.ratioBelow = 4; }, -18, 0 },
        { "increase limit", [] (Controls& s) { s.ratioAbove = 0.1f; }, -12, 12 },
        { "ceiling", [] (Controls& s) { s.ratioAbove = 0.1f, s.GIlimitOnOff = false; }, -12, 40 },
        { "reduction limit", [] (Controls& s) { s.ratioBelow = 0.25f, s.GRlimitOnOff = true; }, -28, -12 },
        { "make-up", [] (Controls& s) { s.makeup = 2; }, -30, 2 },
        { "make-up counts as increase", [] (Controls& s) { s.makeup = 20; }, -30, 12 },
        { "automatic, slow", automatic (5, 20), -30, 1.698f },
        { "automatic, fast", automatic (5, 0), -30, 3.396f },
        { "automatic, expanding", automatic (0.5f, 0), -30, -9 },
    };

    for (const auto& [name, set, inputDb, gainDb] : cases)
    {
        // A new rig for each case, so that no envelope or glide is carried over from the last.
        EngineRig rig;
        set (rig.controls);
        rig.controls.metered = true;

        // The last of 2048 frames lies some 43 ms in, past the glide of 10 ms.
        const auto output = rig.process ({ Signal (2048, toGain (inputDb)) });
        EXPECT_NEAR (toDb (output[0].back()) - inputDb, gainDb, 0.002f) << name;
        EXPECT_NEAR (rig.meters->gainMeter.value, gainDb, 0.002f) << name;
    }
}

TEST (EngineCurves, AreDrawnAsTheySound)
{
    EngineRig rig;
    EXPECT_EQ (rig.engine->getSmoothedCurves().outputLevelDb (0.0f), 0.0f) << "before any audio";

    auto& s = rig.controls;
    s.threshAbove = -20, s.ratioAbove = 4, s.kneeAbove = 8, s.rangeAbove = 12;
    s.threshBelow = -38, s.ratioBelow = 0.5f, s.kneeBelow = 8, s.rangeBelow = 24;
    // The curves that are drawn are the gliding ones, so they have to arrive before they can be
    // compared.
    rig.settle();

    for (int db = -60; db <= 0; ++db)
        EXPECT_NEAR (rig.engine->getSmoothedCurves().outputLevelDb (float (db)),
                     toDb (rig.process ({ { toGain (float (db)) } })[0][0]), 0.002f);
}

TEST (EngineCurves, GlideToANewSettingInTenMilliseconds)
{
    EngineRig rig;
    // Without this, the glide would not start from a settled make-up of 0 dB.
    rig.settle();
    rig.controls.makeup = -12.0f;

    const auto output = rig.process ({ Signal (1000, 1.0f) })[0];
    // The glide is even in decibels: after 240 of its 480 frames, half of the -12 dB is reached.
    EXPECT_NEAR (toDb (output[5 * framesPerMs - 1]), -6.0f, 0.01f);
    EXPECT_NEAR (toDb (output[10 * framesPerMs]), -12.0f, 0.001f);
}

TEST (EngineTiming, AttackHoldAndRelease)
{
    LevelProbe probe;
    probe.controls.detectors[0] = { .attackMs = 5, .holdMs = 10, .releaseMs = 20 };

    const auto level = probe.burstResponse();
    const auto lastHeld = probe.burstEnd + 10 * framesPerMs;

    // One time constant into the attack the level is 0.5 * 0.632 = 0.316. The tolerance is tight
    // enough to show a shift of a single frame.
    EXPECT_NEAR (level[probe.burstStart + 5 * framesPerMs - 1], 0.5f * (1 - afterOneTimeConstant), 1.0e-4f);
    EXPECT_NEAR (level[probe.burstEnd + 100], 0.5f, 1.0e-4f);
    // The release counts from the end of the hold, frame 5800 + 480, and not from the end of the
    // burst.
    EXPECT_NEAR (level[lastHeld + 20 * framesPerMs], 0.5f * afterOneTimeConstant, 1.0e-4f);
}

TEST (EngineTiming, RmsTimeAveragesThePower)
{
    LevelProbe probe;
    probe.controls.detectors[0].rmsMs = 10;
    // The power, not the level, follows the time constant. After 10 ms it is 0.632 of 0.25, and
    // its root is 0.398.
    EXPECT_NEAR (probe.burstResponse()[probe.burstStart + 10 * framesPerMs - 1],
                 0.5f * std::sqrt (1 - afterOneTimeConstant), 1.0e-4f);
    EXPECT_NEAR (probe.levelsOf ({ sine (3000, 9600) }, 1)[0].back(), 0.5f / std::numbers::sqrt2_v<float>, 0.001f);
}

TEST (EngineTiming, EachDetectorLeadsByItsOwnLookAheadAndTheLoudestDecides)
{
    LevelProbe probe;
    probe.controls.threeDetectors = true;
    probe.controls.delayFrames = 240;
    probe.controls.detectorGain = { 0.5f, 0.25f, 1.0f };
    // The main signal is 240 frames late, and a detector hears the burst earlier than that by its
    // look-ahead. With the gains above, the detectors find 0.25, 0.125 and 0.5.
    probe.controls.detectors = { { { .lookAheadFrames = 96 }, { .lookAheadFrames = 240 }, { .lookAheadFrames = 48 } } };

    const auto level = probe.burstResponse();
    const auto burstLeaves = probe.burstStart + 240;

    // The pairs sit on both sides of each step. 240 frames ahead only the second detector has
    // risen, to 0.125; at 96 the first takes over with 0.25, and at 48 the third with 0.5.
    for (const auto& [lead, expected] :
         { std::pair { 241, 0.001f }, { 240, 0.125f }, { 97, 0.125f }, { 96, 0.25f }, { 49, 0.25f }, { 48, 0.5f } })
        EXPECT_NEAR (level[burstLeaves - lead], expected, 1.0e-4f) << lead << " frames ahead";
}

TEST (EngineTiming, LongestLookAheadIsExactAtEveryRate)
{
    for (const auto& [rate, numChannels] : { std::pair { 8000, 2 }, { 44100, 2 }, { 384000, 128 } })
    {
        EngineRig rig (rate, numChannels);
        // With no processed signal in the mix, the output is the delayed input, bit for bit.
        rig.controls.mix = 0.0f;
        // 100 ms, which is 38400 frames at 384 kHz.
        rig.controls.delayFrames = rate / 10;

        Signals input (numChannels, Signal (rate / 10 + 500));
        // Only the last channel carries the impulse, the one furthest along in the channel layout.
        input.back()[300] = 1.0f;

        Signal expected (input[0].size());
        expected[300 + rate / 10] = 1.0f;
        EXPECT_TRUE (rig.process (input, { input[0] }, maxChunkFrames).back() == expected) << rate;
    }
}

TEST (EngineLinking, BlendsTheChannelsLevels)
{
    struct Case
    {
        float link, peakMode;
        std::size_t numMain;
        // Levels expected for the first and the last main channel.
        float first, last;
    };

    // Linked, the peak mode goes from the lower to the higher of the two levels: 0.75 gives 0.1 +
    // 0.75 * 0.4 = 0.4. A link of 0.5 meets the channel's own level halfway, so 0.1 and 0.3 give
    // 0.2. Three main channels do not match two detector channels, and all take the common level
    // even without a link.
    for (const auto& c : { Case { 1, 0, 2, 0.1f, 0.1f },
                           { 1, 0.5f, 2, 0.3f, 0.3f },
                           { 1, 0.75f, 2, 0.4f, 0.4f },
                           { 1, 1, 2, 0.5f, 0.5f },
                           { 0, 1, 2, 0.1f, 0.5f },
                           { 0.5f, 0.5f, 2, 0.2f, 0.4f },
                           { 0, 0.5f, 3, 0.3f, 0.3f } })
    {
        SCOPED_TRACE (testing::Message() << "link " << c.link << ", peak mode " << c.peakMode);
        LevelProbe probe;
        probe.controls.link = c.link;
        probe.controls.peakmode = c.peakMode;

        const auto levels = probe.levelsOf ({ { 0.1f }, { 0.5f } }, c.numMain);
        EXPECT_NEAR (levels.front()[0], c.first, 1.0e-4f);
        EXPECT_NEAR (levels.back()[0], c.last, 1.0e-4f);
    }
}

TEST (EngineFilters, HaveTheirSlopesAndAreDrawnSo)
{
    // An octave into the stop band: a first-order filter, then Butterworth filters of orders 1 to 5 taken twice.
    constexpr std::array expectedDb { -6.99f, -13.98f, -24.61f, -36.26f, -48.20f, -60.21f };

    // An octave out, a first-order filter loses 10 * log10 (1 + 4) = 6.99 dB, and two in a row
    // 13.98 dB. For order 2 taken twice it is 2 * 10 * log10 (1 + 16) = 24.61 dB.
    for (int slopeIndex = 0; slopeIndex <= Filter::maxSlopeIndex; ++slopeIndex)
    {
        EXPECT_EQ (Filter::slopeIndexFor (6.0f + 6.0f * float (slopeIndex)), slopeIndex);

        for (const bool highPass : { true, false })
        {
            SCOPED_TRACE (testing::Message()
                          << "slope index " << slopeIndex << (highPass ? ", high-pass" : ", low-pass"));
            EngineRig rig;
            // Listening puts the filtered detector signal on the output, where its level can be
            // measured.
            rig.controls.listen = rig.controls.filterssc = true;
            (highPass ? rig.controls.scHighPass : rig.controls.scLowPass) = { slopeIndex, 200.0f };

            const auto measureDb = [&] (double hz)
            {
                // The measured half is 200 ms, which holds whole periods at 100, 200 and 400 Hz,
                // so the RMS value is not skewed by a part of one.
                const auto input = sine (hz, 19200);
                return toDb (rmsOfSecondHalf (rig.process ({ input })[0]) / rmsOfSecondHalf (input));
            };

            // Each Butterworth filter loses 3.01 dB at its cutoff, and all slopes but the first
            // take two.
            EXPECT_NEAR (measureDb (200.0), slopeIndex == 0 ? -3.01f : -6.02f, 0.03f);
            EXPECT_NEAR (measureDb (highPass ? 100.0 : 400.0), expectedDb[slopeIndex], 0.03f);

            // The drawing limits the damping, which lifts it by up to 0.3 dB.
            std::array<float, 3> drawn {};
            (highPass ? rig.engine->scHighPass : rig.engine->scLowPass)
                .computeResponse (drawn, highPass, 100.0f, 800.0f);
            // The three points are an octave apart, at 100, 200 and 400 Hz, and the upper bound of
            // 800 Hz is not among them.
            EXPECT_NEAR (toDb (drawn[highPass ? 0 : 2]), expectedDb[slopeIndex], 0.2f);

            if (slopeIndex == 1)
            {
                // At the cutoff the response is one over the damping. Limited from 2 to 1.9375, it
                // gives 0.516 instead of 0.5.
                EXPECT_NEAR (drawn[1], 1.0f / 1.9375f, 1.0e-5f);
            }
        }
    }
}

TEST (EngineFilters, StayStableWithACutoffAboveHalfTheRate)
{
    for (const int slopeIndex : { 0, 1, 5 })
    {
        EngineRig rig (44100);
        rig.controls.listen = rig.controls.filterssc = true;
        rig.controls.scLowPass = { slopeIndex, 24000.0f };

        const auto input = sine (1000.0, 8820, 44100.0);
        EXPECT_NEAR (rmsOfSecondHalf (rig.process ({ input })[0]), rmsOfSecondHalf (input), 0.001f);
        // The cutoff stops at 0.495 times the rate, just under half of 44100.
        EXPECT_FLOAT_EQ (rig.engine->scLowPass.getCutoff(), 21829.5f);
    }
}

TEST (Engine, RecoversFromASampleThatIsNotFinite)
{
    for (const float poison : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        for (const int slopeIndex : { 0, 1, 4 })
        {
            SCOPED_TRACE (testing::Message() << poison << ", slope index " << slopeIndex);
            EngineRig clean, poisoned;

            auto& s = clean.controls;
            s.ratioAbove = 4, s.link = 0.5f, s.delayFrames = 100;
            s.filt = s.filterssc = s.metered = true;
            s.threeDetectors = slopeIndex == 1, s.midSide = slopeIndex == 4;
            s.scHighPass = s.mainHighPass = { slopeIndex, 200.0f };
            s.detectors.fill ({ .rmsMs = 2, .attackMs = 1, .holdMs = 1, .releaseMs = 5 });
            poisoned.controls = s;

            Signals input { sine (1000, 24000), sine (700, 24000) };
            // Rendered before the bad sample goes into the same input.
            const auto expected = clean.process (input);
            input[1][1500] = poison;
            const auto actual = poisoned.process (input);

            for (std::size_t channel = 0; channel < 2; ++channel)
            {
                // With the look-ahead, the bad sample would leave at frame 1600. From 2048 on all
                // must be finite in both channels, as linking and mid/side carry it across. The
                // last sample is left to the comparison below.
                EXPECT_TRUE (std::all_of (&actual[channel][2048], &actual[channel].back(),
                                          [] (float x) { return std::isfinite (x); }));
                EXPECT_NEAR (actual[channel].back(), expected[channel].back(), 1.0e-4f);
            }

            EXPECT_NEAR (poisoned.meters->lfeMeters[0].value, clean.meters->lfeMeters[0].value, 0.01f);
            EXPECT_TRUE (std::isfinite (poisoned.meters->detectorMeters[EngineMeters::overallSlot].value));
        }
    }
}

TEST (Engine, ResetSilencesTheLookAheadButKeepsTheEnvelopes)
{
    EngineRig rig;
    rig.controls.ratioAbove = 2;
    rig.controls.delayFrames = 300;
    // The hold of 500 ms outlasts the 400 frames after the reset, so an envelope that survives
    // keeps its level.
    rig.controls.detectors[0] = { .holdMs = 500, .lookAheadFrames = 300 };
    rig.controls.mainLowPass = { 3, 10000.0f };
    rig.process ({ Signal (2000, toGain (-8)) });

    rig.engine->reset();
    EXPECT_EQ (rig.engine->mainLowPass.getSlopeIndex(), 0);

    const auto output = rig.process ({ Signal (400, 0.01f) })[0];
    EXPECT_EQ (Signal (output.begin(), output.begin() + 300), Signal (300));
    // On its own, 0.01 is -40 dB and under the threshold. The -5 dB come from the earlier -8 dB
    // signal, whose envelope is still held.
    EXPECT_NEAR (toDb (output[300] / 0.01f), -5.0f, 0.002f);
}

TEST (Engine, DelayedAudioStaysWithItsChannelWhenTheSelectionChanges)
{
    EngineRig rig;
    rig.controls.mix = 0.0f;
    rig.controls.delayFrames = 200;

    // Sends one frame of 9.0 into each channel and returns what comes out. The delay is longer
    // than all these calls together, so a 9 at the output was not delayed.
    const auto leaving = [&] (std::size_t numChannels, std::size_t numDetectorChannels = 1)
    {
        Signal frame;

        for (const auto& channel :
             rig.process (Signals (numChannels, { 9.0f }), Signals (numDetectorChannels, { 0.0f })))
            frame.push_back (channel[0]);

        return frame;
    };

    rig.process ({ Signal (500, 1.0f), Signal (500, 2.0f), Signal (500, 3.0f) });

    // The last argument is the number of channels before the change. Taking out channel 0 of 3
    // leaves 2 and 3.
    rig.engine->reinterleaveChannels (0, false, 3);
    EXPECT_EQ (leaving (2), (Signal { 2, 3 }));

    // Putting a channel in at 1 turns 2, 3 into 2, 0, 3, and the next one goes to the end. New
    // channels start silent.
    rig.engine->reinterleaveChannels (1, true, 2);
    rig.engine->reinterleaveChannels (3, true, 3);
    EXPECT_EQ (leaving (4), (Signal { 2, 0, 3, 0 }));

    EXPECT_EQ (leaving (1), (Signal { 2 }));
    EXPECT_EQ (leaving (3), (Signal { 2, 0, 0 })) << "a channel that comes back brings nothing stale";

    EXPECT_EQ (leaving (1, 0), (Signal { 9 })) << "without a detector channel nothing is delayed";
    // Running without a detector channel has emptied the delay line, so the earlier 2 does not
    // return.
    EXPECT_EQ (leaving (1), (Signal { 0 }));
}
} // namespace
} // namespace QP::test
