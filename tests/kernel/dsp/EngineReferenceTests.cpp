/*
 * Plays random settings and noise through the engine on each vector target that the machine can
 * run, and compares the results. One suite holds them against a ReferenceEngine within a
 * tolerance, another holds the targets against each other bit for bit, and a last test varies the
 * chunk length and the metering. Dice draws settings, signals and chunk lengths from one seed, so
 * the seed in a failure message is enough to repeat a trial. Engines and meters carry state from
 * chunk to chunk, so all parties to a comparison need the same chunks, settings and meter readings
 * in the same order.
 */
#include "tests/kernel/dsp/ReferenceEngine.h"

#include <bit>
#include <gtest/gtest.h>
#include <hwy/targets.h>
#include <iomanip>
#include <random>

namespace QP::test
{
namespace
{
/// Settings from all over the parameters' ranges, their ends included, and signals that cross the thresholds.
class Dice
{
public:
    // The standard fixes the sequence of mt19937 but not the results of its distributions, so the
    // methods below do their own arithmetic on the raw numbers.
    explicit Dice (unsigned seed) : generator (seed) {}

    // The upper 24 bits fit a float exactly and give a fraction from 0 to just under 1.
    float between (float low, float high) { return low + (high - low) * float (generator() >> 8) / float (1 << 24); }
    // From 0 to count - 1. The count has to be at least 1.
    int below (int count) { return int (generator() % unsigned (count)); }
    bool oneIn (int count) { return below (count) == 0; }
    // One draw in three is an end of the range, as a draw from between would hardly ever hit one.
    float orAnEnd (float low, float high) { return oneIn (3) ? (oneIn (2) ? low : high) : between (low, high); }
    float gainWithin (float decibels) { return toGain (between (-decibels, decibels)); }
    // The sixth power favours short times: a draw of 0.5 gives 1/64 of the longest, or 1.6 ms out
    // of 100.
    float time (float longestMs) { return oneIn (4) ? 0.0f : longestMs * std::pow (between (0, 1), 6.0f); }
    FilterSetting filter (float lowHz, float highHz)
    {
        // The cutoff is spread evenly over the octaves: halfway between 5 and 2000 Hz is 100 Hz.
        return { below (6), lowHz * std::pow (highHz / lowHz, orAnEnd (0, 1)) };
    }

    template <typename Value>
    Value pick (std::initializer_list<Value> values)
    {
        return values.begin()[below (int (values.size()))];
    }

    /// Leaves the topology and the metering alone.
    void change (Controls& s, std::size_t numMain, std::size_t numDetector)
    {
        s.threshAbove = between (-60, 0), s.threshBelow = between (-60, 0);
        // Ratios from 0.1 to 100, spread evenly in decibels, so values under and over 1 both come
        // up often.
        s.ratioAbove = toGain (between (-20, 40)), s.ratioBelow = toGain (between (-20, 40));
        s.kneeAbove = orAnEnd (0, 60), s.kneeBelow = orAnEnd (0, 60);
        s.rangeAbove = between (-36, 90), s.rangeBelow = between (-36, 90);
        s.makeup = between (-24, 24), s.automakeup = oneIn (2);
        s.GIlimit = between (0, 12), s.GIlimitOnOff = oneIn (3);
        s.GRlimit = between (-12, 0), s.GRlimitOnOff = oneIn (4);
        s.link = orAnEnd (0, 1), s.peakmode = orAnEnd (0, 1), s.mix = oneIn (2) ? 1.0f : between (0, 1);
        s.filt = ! oneIn (3), s.filterssc = ! oneIn (3);
        s.scHighPass = filter (5, 2000), s.mainHighPass = filter (5, 2000);
        s.scLowPass = filter (500, 24000), s.mainLowPass = filter (500, 24000);
        // Mid/side is drawn only for a stereo pair on both sides.
        s.midSide = numMain == 2 && numDetector == 2 && oneIn (2);
        s.sideDetectorGain = gainWithin (18), s.sideLevel = gainWithin (18);
        s.listen = oneIn (6);
        // Drawn before the detectors' look-aheads, which are limited by it.
        s.delayFrames = oneIn (4) ? 0 : below (400);
        // From -1, for no such channel, to numMain - 1. Without main channels the only outcome is
        // -1.
        s.lfeChannels = { below (int (numMain) + 1) - 1, below (int (numMain) + 1) - 1 };

        // A detector can lead by the whole delay at most: with a delay of 0 frames, its look-ahead
        // is 0 too.
        for (auto& detector : s.detectors)
            detector = { time (100), time (100), time (500), time (1000), below (s.delayFrames + 1) };

        for (auto& gain : s.detectorGain)
            gain = gainWithin (18);

        for (auto& gain : s.channelDetectorGain)
            gain = gainWithin (6);

        for (auto& entry : s.levelEntries)
            entry = { gainWithin (18), oneIn (4) };
    }

    Signals noise (std::size_t numChannels, std::size_t numFrames)
    {
        Signals signals (numChannels, Signal (numFrames));

        for (auto& signal : signals)
        {
            float level = toGain (between (-50, 0));

            for (auto& sample : signal)
            {
                // About every 200 frames the level jumps, so attacks and releases both occur
                // within a chunk or across chunks.
                level = oneIn (200) ? toGain (between (-70, 0)) : level;
                sample = level * between (-1, 1);
            }
        }

        return signals;
    }

private:
    std::mt19937 generator;
};

/// To -80 dB of the louder of `floor` and the expected signal's peak.
void expectSame (std::span<const float> actual, std::span<const float> expected, float floor)
{
    // The floor keeps the tolerance above zero when the expected signal is silent: 0.01 allows a
    // difference of 1.0e-6.
    float peak = floor;

    for (const float sample : expected)
        peak = std::max (peak, std::abs (sample));

    // A failed ASSERT leaves only this function, so the callers' loops ask for failures
    // themselves.
    for (std::size_t frame = 0; frame < expected.size(); ++frame)
        ASSERT_NEAR (actual[frame], expected[frame], peak * 1.0e-4f) << "frame " << frame;
}

void expectSame (std::span<const MeterRecord> actual, std::span<const MeterRecord> expected)
{
    for (std::size_t slot = 0; slot < expected.size(); ++slot)
    {
        ASSERT_EQ (actual[slot].consumed, expected[slot].consumed) << "slot " << slot;

        // A slot that was never measured holds minus infinity, which has no neighbourhood.
        if (actual[slot].value == expected[slot].value)
            continue;

        // Reached with an infinite expected value only if the actual one differs, where a relative
        // tolerance would be infinite and accept anything.
        ASSERT_TRUE (std::isfinite (expected[slot].value)) << "slot " << slot;
        // Relative for values above 1, absolute below.
        ASSERT_NEAR (actual[slot].value, expected[slot].value,
                     1.0e-3f * std::max (1.0f, std::abs (expected[slot].value)))
            << "slot " << slot;
    }
}

void expectSame (const EngineMeters& actual, const EngineMeters& expected, std::size_t numFrames)
{
    // Only the first numFrames of the feeds belong to this chunk.
    expectSame (actual.outputFeed, std::span (expected.outputFeed).first (numFrames), 0.1f);
    expectSame (actual.sideChainFeed, std::span (expected.sideChainFeed).first (numFrames), 0.1f);
    expectSame ({ &actual.gainMeter, 1 }, { &expected.gainMeter, 1 });
    expectSame (actual.detectorMeters, expected.detectorMeters);
    expectSame (actual.lfeMeters, expected.lfeMeters);

    for (std::size_t i = 0; i < numDetectors; ++i)
        EXPECT_EQ (actual.detectorActive[i].load(), expected.detectorActive[i].load());
}

/// Plays the editor between two chunks.
void readSomeMeters (EngineMeters& meters, unsigned seed)
{
    // Meters that are read with the same seed get the same marks, which keeps the engines
    // comparable.
    Dice dice (seed);

    // The |= evaluates its right side even for a meter that is already consumed, so the number of
    // draws does not depend on the meters' state.
    for (auto& meter : meters.detectorMeters)
        meter.consumed |= ! dice.oneIn (4);

    for (auto& meter : meters.lfeMeters)
        meter.consumed |= dice.oneIn (2);

    for (auto& flag : meters.detectorActive)
        flag = false;

    // Comes last because it acts on the marks set above.
    meters.restartConsumedDetectorMeters();
}

/// An engine on one of the vector targets that this machine can run.
struct Candidate
{
    Signals process (const Controls& controls, const Signals& main, const Signals& detector)
    {
        // The choice of target holds for the whole process, not for this rig. It is lifted again
        // after the run, so that it does not reach the next user of the library.
        hwy::SetSupportedTargetsForTest (target);
        rig.controls = controls;
        auto output = rig.process (main, detector, maxChunkFrames);
        hwy::SetSupportedTargetsForTest (0);
        return output;
    }

    // One of Highway's target bits.
    std::int64_t target;
    // Lives as long as the trial, since each chunk goes on from the envelopes and delay lines that
    // the last one left.
    EngineRig rig;
};

void runTrial (unsigned seed, std::size_t numMain, std::size_t numDetector, std::size_t length)
{
    SCOPED_TRACE (testing::Message() << "seed " << seed << ", " << numMain << " main and " << numDetector
                                     << " detector channels");

    Dice dice (seed);
    const int rate = dice.pick ({ 8000, 44100, 48000, 96000 });

    Controls controls;
    // The draw below leaves these two alone, so they hold for the whole trial. Four seeds in a row
    // cover all their combinations.
    controls.threeDetectors = seed % 2 == 1;
    controls.metered = seed % 4 >= 2;
    dice.change (controls, numMain, numDetector);

    ReferenceEngine reference (rate);
    const auto referenceMeters = std::make_unique<EngineMeters>();
    std::vector<Candidate> candidates;

    // A rig has to hold the larger of the two channel counts.
    for (const auto target : hwy::SupportedAndGeneratedTargets())
        candidates.push_back ({ target, EngineRig (rate, int (std::max (numMain, numDetector))) });

    // Stops at the first chunk that fails, as later ones start from states that already differ.
    for (std::size_t done = 0; done < length && ! testing::Test::HasFailure();)
    {
        // Picking the bound first makes runs of a few frames as frequent as long ones. The minimum
        // cuts the last chunk to what is left.
        const auto numFrames = std::min (length - done, std::size_t (1 + dice.below (dice.pick ({ 8, 150, 700 }))));
        const auto main = dice.noise (numMain, numFrames), detector = dice.noise (numDetector, numFrames);
        const auto expected = reference.process (controls, main, detector, *referenceMeters);

        for (auto& candidate : candidates)
        {
            SCOPED_TRACE (testing::Message() << hwy::TargetName (candidate.target) << " from frame " << done);
            const auto actual = candidate.process (controls, main, detector);

            for (std::size_t channel = 0; channel < numMain; ++channel)
                expectSame (actual[channel], expected[channel], 0.01f);

            // The meters are compared only when the engine was told to fill them.
            if (controls.metered)
                expectSame (*candidate.rig.meters, *referenceMeters, numFrames);
        }

        // One draw for all, so that the reference and each candidate see the same reading.
        const auto readingSeed = unsigned (dice.below (1 << 20));
        readSomeMeters (*referenceMeters, readingSeed);

        for (auto& candidate : candidates)
            readSomeMeters (*candidate.rig.meters, readingSeed);

        // Changes come between chunks, while envelopes and glides are under way, so the way from
        // old to new settings is compared too.
        if (dice.oneIn (4))
            dice.change (controls, numMain, numDetector);

        done += numFrames;
    }
}

struct Counts
{
    std::size_t main, detector;
    // Each trial has its own seed and runs for `frames` frames.
    unsigned trials;
    std::size_t frames;
};

class EngineAgainstReference : public testing::TestWithParam<Counts>
{
};

TEST_P (EngineAgainstReference, AgreesOnEveryVectorTarget)
{
    const auto [numMain, numDetector, trials, frames] = GetParam();

    // Two main channels and one detector channel start at seed 2100. The base is a multiple of 4,
    // so the trial number alone picks topology and metering, and trial counts that are multiples
    // of 4 cover the combinations evenly.
    for (unsigned trial = 0; trial < trials; ++trial)
        runTrial (unsigned (1000 * numMain + 100 * numDetector) + trial, numMain, numDetector, frames);
}

// Around each vector width, and with unequal counts.
INSTANTIATE_TEST_SUITE_P (Channels,
                          EngineAgainstReference,
                          testing::Values (Counts { 1, 1, 12, 3000 },
                                           Counts { 2, 2, 32, 3000 },
                                           Counts { 2, 1, 4, 3000 },
                                           Counts { 2, 5, 4, 3000 },
                                           Counts { 0, 3, 4, 1000 },
                                           Counts { 4, 4, 8, 3000 },
                                           Counts { 9, 9, 8, 2000 },
                                           Counts { 12, 2, 4, 2000 },
                                           Counts { 16, 16, 4, 2000 },
                                           Counts { 19, 19, 4, 2000 },
                                           Counts { 39, 39, 4, 1200 },
                                           Counts { 128, 128, 4, 700 }),
                          [] (const auto& test)
                          { return std::to_string (test.param.main) + "From" + std::to_string (test.param.detector); });

/// Noise whose level rises over the length, from silence through the subnormals and the lowest level that the gain
/// computer tells apart, past full scale to where a square still fits a float. Each channel starts elsewhere on the
/// rise.
Signals rise (Dice& dice, std::size_t numChannels, std::size_t numFrames)
{
    // -900 dB is about 1.0e-45, near the smallest subnormal float. 360 dB is 1.0e18, whose square
    // of 1.0e36 is still below the largest.
    constexpr float faintestDb = -900.0f, loudestDb = 360.0f;
    Signals signals (numChannels, Signal (numFrames));

    for (std::size_t channel = 0; channel < numChannels; ++channel)
    {
        for (std::size_t frame = 0; frame < numFrames; ++frame)
        {
            // The position wraps at 1. With two channels, the second starts halfway, at -270 dB,
            // and falls back to silence in the middle.
            const float along =
                std::fmod (float (frame) / float (numFrames) + float (channel) / float (numChannels), 1);
            const float level = along < 0.02f ? 0.0f : toGain (faintestDb + (loudestDb - faintestDb) * along);
            signals[channel][frame] = level * dice.between (-1, 1);
        }
    }

    return signals;
}

std::uint32_t bitsOf (float value)
{
    // As integers, 0.0 and -0.0 differ, and a NaN equals one with the same bits. Comparing floats
    // would give the opposite in both cases.
    return std::bit_cast<std::uint32_t> (value);
}

void expectSameBits (std::span<const float> actual, std::span<const float> expected, const std::string& what)
{
    // Finds the first difference in the projected bits. Both spans have to be of one length.
    const auto [differs, _] = std::ranges::mismatch (actual, expected, {}, bitsOf, bitsOf);

    if (differs != actual.end())
    {
        const auto at = std::size_t (differs - actual.begin());
        // Nine digits are enough to tell any two floats apart.
        FAIL() << what << " " << at << ": " << std::setprecision (9) << actual[at] << " against " << expected[at];
    }
}

void expectSameBits (const EngineMeters& actual, const EngineMeters& expected, std::size_t numFrames)
{
    // Takes out the values alone, since records also hold a consumed mark that is no float.
    const auto values = [] (const auto& records)
    {
        std::vector<float> result;
        std::ranges::transform (records, std::back_inserter (result), &MeterRecord::value);
        return result;
    };

    expectSameBits (std::span (actual.outputFeed).first (numFrames), std::span (expected.outputFeed).first (numFrames),
                    "output feed, frame");
    expectSameBits (std::span (actual.sideChainFeed).first (numFrames),
                    std::span (expected.sideChainFeed).first (numFrames), "side-chain feed, frame");
    // The single record goes into an array so that the same helper can take it.
    expectSameBits (values (std::array { actual.gainMeter }), values (std::array { expected.gainMeter }), "gain meter");
    expectSameBits (values (actual.detectorMeters), values (expected.detectorMeters), "level meter, slot");
    expectSameBits (values (actual.lfeMeters), values (expected.lfeMeters), "LFE meter");
}

/// Renders through every vector target in chunks of random lengths, and holds each target to the first one's bits. At
/// random, the settings are drawn afresh now and then.
void expectSameBitsOnEveryTarget (unsigned seed, Controls controls, std::size_t numChannels, bool atRandom)
{
    SCOPED_TRACE (testing::Message() << "seed " << seed << ", " << numChannels << " channels");

    constexpr std::size_t length = 6000;
    constexpr int rate = 48000;
    Dice dice (seed);
    std::vector<Candidate> candidates;

    // Each target gets its own rig, because its state has to build up from its own results for a
    // small difference to grow and show.
    for (const auto target : hwy::SupportedAndGeneratedTargets())
        candidates.push_back ({ target, EngineRig (rate, int (numChannels)) });

    // With a single target there would be nothing to compare, and the test would pass without
    // having checked anything.
    ASSERT_GE (candidates.size(), 2u) << "this machine runs only one of the vector targets";

    // `controls` is this function's own copy, so the draws do not reach the caller.
    if (atRandom)
        dice.change (controls, numChannels, numChannels);

    // Made in one piece, as the rise spans the whole length. The loop then cuts it into chunks.
    const auto main = rise (dice, numChannels, length), detector = rise (dice, numChannels, length);

    for (std::size_t done = 0; done < length && ! testing::Test::HasFailure();)
    {
        const auto numFrames = std::min (length - done, std::size_t (1 + dice.below (dice.pick ({ 8, 150, 700 }))));
        const auto slice = [&] (const Signals& signals)
        {
            Signals part;

            for (const auto& signal : signals)
                part.emplace_back (signal.begin() + long (done), signal.begin() + long (done + numFrames));

            return part;
        };

        const auto mainSlice = slice (main), detectorSlice = slice (detector);
        // The first target serves as the yardstick and is rendered once per chunk. The others
        // follow in the loop below.
        const auto expected = candidates[0].process (controls, mainSlice, detectorSlice);

        for (auto& candidate : std::span (candidates).subspan (1))
        {
            SCOPED_TRACE (testing::Message() << hwy::TargetName (candidate.target) << " against "
                                             << hwy::TargetName (candidates[0].target) << " from frame " << done);
            const auto actual = candidate.process (controls, mainSlice, detectorSlice);

            for (std::size_t channel = 0; channel < numChannels; ++channel)
                expectSameBits (actual[channel], expected[channel], "channel " + std::to_string (channel) + ", frame");

            if (controls.metered)
                expectSameBits (*candidate.rig.meters, *candidates[0].rig.meters, numFrames);
        }

        // All candidates are read, the first included, and with the same seed. Otherwise their
        // meters would part before the next chunk.
        for (auto& candidate : candidates)
            readSomeMeters (*candidate.rig.meters, seed + unsigned (done));

        // Fixed curves stay as they were passed in, so that the rise runs through one unchanged
        // curve.
        if (atRandom && dice.oneIn (4))
            dice.change (controls, numChannels, numChannels);

        done += numFrames;
    }
}

struct Curves
{
    // Becomes part of the test's name, so only letters, digits and underscores will do.
    const char* name;
    void (*set) (Controls&); ///< None draws them at random.
};

class EngineOnEveryTarget : public testing::TestWithParam<Curves>
{
};

// Levels from silence to 360 dB take the curves through their knees to their ranges and gain limits, with gains from
// -81 to +40 dB.
TEST_P (EngineOnEveryTarget, GivesTheSameBits)
{
    // Seeds 0 and 1 run 2 channels with metering, and 2 and 3 run 19 without. In each pair, the
    // odd seed uses three detectors.
    for (unsigned seed = 0; seed < 4; ++seed)
    {
        Controls controls;
        controls.threeDetectors = seed % 2 == 1;
        controls.metered = seed < 2;
        // In the order RMS, attack, hold, release and look-ahead. The first detector rises at
        // once, while the others are slower, so the loudest changes over time.
        controls.detectors[0] = { 0, 0, 0, 50, 0 };
        controls.detectors[1] = { 2, 1, 0, 20, 0 };
        controls.detectors[2] = { 10, 5, 10, 200, 0 };
        const auto set = GetParam().set;

        if (set != nullptr)
            set (controls);

        // 19 channels fill a vector of 16 floats and leave 3 over.
        expectSameBitsOnEveryTarget (seed, controls, seed < 2 ? 2 : 19, set == nullptr);
    }
}

// A range of 90 dB at a ratio of 0.1 gives 90 * (1 - 0.1) = 81 dB, which is the lowest gain of the
// second curve.
INSTANTIATE_TEST_SUITE_P (
    Curves,
    EngineOnEveryTarget,
    testing::Values (Curves { "CompressionThroughASoftKneeToItsRange", [] (Controls& c)
                              { c.threshAbove = -40, c.ratioAbove = 10, c.kneeAbove = 24, c.rangeAbove = 30; } },
                     Curves { "ExpansionThroughASoftKneeToItsRange", [] (Controls& c)
                              { c.threshBelow = -20, c.ratioBelow = 0.1f, c.kneeBelow = 12, c.rangeBelow = 90; } },
                     Curves { "BothWaysUpToTheLimitOfTheIncrease",
                              [] (Controls& c)
                              {
                                  c.threshAbove = -10, c.ratioAbove = 0.1f, c.kneeAbove = 6, c.rangeAbove = 90;
                                  c.threshBelow = -50, c.ratioBelow = 100, c.kneeBelow = 30, c.rangeBelow = 60;
                                  c.makeup = 24, c.GIlimit = 6, c.GIlimitOnOff = true;
                              } },
                     Curves { "HardLimitingDownToTheLimitOfTheReduction",
                              [] (Controls& c)
                              {
                                  c.threshAbove = -60, c.ratioAbove = 100, c.rangeAbove = 90, c.automakeup = true;
                                  c.threshBelow = -60, c.ratioBelow = 0.1f, c.rangeBelow = -36;
                                  c.GRlimit = -12, c.GRlimitOnOff = true;
                              } },
                     Curves { "AtRandom", nullptr }),
    [] (const auto& test) { return std::string (test.param.name); });

TEST (Engine, SoundsTheSameForAnyChunkLengthMeteredOrNot)
{
    for (unsigned seed = 0; seed < 12; ++seed)
    {
        Dice dice (seed);
        // Two channels for most seeds, since only then can mid/side be drawn.
        const std::size_t numChannels = seed % 3 == 0 ? 7 : 2;
        const auto input = dice.noise (numChannels, 6000);

        Controls controls;
        controls.threeDetectors = seed % 2 == 1;
        dice.change (controls, numChannels, numChannels);

        const auto render = [&] (std::size_t chunkFrames, bool metered)
        {
            // A new rig for each rendering, so that the chunk length and the metering are the only
            // differences.
            EngineRig rig;
            rig.controls = controls;
            // Has to follow the copy, which would overwrite it.
            rig.controls.metered = metered;
            return rig.process (input, input, chunkFrames);
        };

        const auto expected = render (maxChunkFrames, false);

        // Chunks of 1 and 31 frames run without metering, 129 and 512 with it. They are compared
        // exactly with a rendering in the longest chunks, unmetered.
        for (const std::size_t chunkFrames : { 1, 31, 129, 512 })
            EXPECT_TRUE (render (chunkFrames, chunkFrames > 100) == expected)
                << "seed " << seed << ", chunks of " << chunkFrames;
    }
}
} // namespace
} // namespace QP::test
