/*
 * Tests the block driver of the framework's processor with a small kernel whose rendering each
 * test can replace. Player feeds a known signal through the processor in blocks of a chosen size,
 * and expectAudio() compares each output sample with a formula. Around that the tests cover bypass
 * fades, chunking, shared channel memory, snapshot switches, transport, speaker order, and what
 * the host is told about latency, track and running audio. Those that depend on messages run the
 * message loop themselves, as nothing else does.
 */
#include "tests/framework/SmallProduct.h"

#include <thread>

namespace
{
using namespace SmallProduct;
using Layout = juce::AudioChannelSet;

/// Differs from sample to sample and from channel to channel, and is silent before its start.
float inputAt (int channel, int time)
{
    // Neighbouring samples differ by at least 7 / 1009, about 0.007, so a delay that is off by one
    // sample clearly exceeds the tolerance of 1e-6. Silence before the start lets a test ask for
    // delayed input from before time 0.
    return time < 0 ? 0.0f : static_cast<float> ((time * 7 + channel * 131) % 1009) / 1009.0f;
}

/// Plays inputAt() through a processor, and goes on where the last call ended.
struct Player
{
    juce::AudioBuffer<float> play (int numSamples, int blockSize, bool bypassed = false)
    {
        // Output channels that have no input get a signal as well, so a processor that leaves them
        // untouched is caught.
        juce::AudioBuffer<float> audio (processor.getTotalNumOutputChannels(), numSamples);
        juce::MidiBuffer midi;

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            for (int i = 0; i < numSamples; ++i)
                audio.setSample (channel, i, inputAt (channel, time + i));

        for (int start = 0; start < numSamples; start += blockSize)
        {
            // Refers to a stretch of the audio's own memory, so the processor's output lands there
            // without a copy. The last block may be shorter.
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                            std::min (blockSize, numSamples - start));
            bypassed ? processor.processBlockBypassed (block, midi) : processor.processBlock (block, midi);
        }

        time += numSamples;
        return audio;
    }

    Processor& processor;
    int time = 0;
};

void expectAudio (const juce::AudioBuffer<float>& audio, const std::function<float (int channel, int i)>& expected)
{
    // Stops at the first wrong sample, since ASSERT_NEAR returns from this function. The calling
    // test goes on.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            ASSERT_NEAR (audio.getSample (channel, i), expected (channel, i), 1e-6f) << channel << ", sample " << i;
}

// The input lies between 0 and 1, so -1 cannot be mistaken for it.
void renderMinusOne (int, std::span<float> samples)
{
    std::ranges::fill (samples, -1.0f);
}

TEST (Bypass, FadesOverATenthOfASecondToTheDelayedInputAndBack)
{
    // Rate, latency and block size. The cases include blocks that do not divide the fade, such as
    // 37 into 4410, and one of 30000 that takes in the longest stretch, 14400 samples, at once.
    const std::array<int, 3> cases[] {
        { 48000, 0, 512 }, { 48000, 1000, 512 }, { 44100, 4410, 37 }, { 48000, 4800, 30000 }, { 384000, 38400, 9000 }
    };

    for (const auto& setting : cases)
    {
        const auto rate = setting[0], latency = setting[1], blockSize = setting[2], fadeLength = rate / 10;
        SCOPED_TRACE (testing::PrintToString (setting));

        Processor processor;
        processor.getKernel().renderChannel = renderMinusOne;
        processor.prepare (rate);
        processor.setLatencySamples (latency);

        Player player { processor };
        // Counts the kernel's share in samples: fadeLength is all kernel and 0 is all delayed
        // input. The test begins with the kernel fully heard.
        auto position = fadeLength;

        // The third stretch ends in the middle of a fade, which the fourth turns round.
        for (const auto& [length, bypassed] : { std::pair { 700, false },
                                                { 3 * fadeLength, true },
                                                { fadeLength / 3, false },
                                                { 100, true },
                                                { 2 * fadeLength, false } })
        {
            const auto start = player.time, direction = bypassed ? -1 : 1;
            const auto positionAfter = [&] (int steps)
            { return std::clamp (position + direction * steps, 0, fadeLength); };

            expectAudio (player.play (length, blockSize, bypassed),
                         [&] (int channel, int i)
                         {
                             // The position moves before the sample is mixed, so the first
                             // bypassed sample at 48000 already has a weight of 4799 / 4800.
                             const auto weight =
                                 static_cast<float> (positionAfter (i + 1)) / static_cast<float> (fadeLength);
                             // The kernel's part is -1 times the weight. With a latency of 1000
                             // the second stretch starts at 700 - 1000 = -300, so its input is
                             // silent at first, then goes on from what was played before the
                             // bypass.
                             return (1.0f - weight) * inputAt (channel, start + i - latency) - weight;
                         });

            position = positionAfter (length);
            // The kernel counts as bypassed only once the fade has run out completely, not while
            // it is under way.
            EXPECT_EQ (processor.getKernel().wasBypassed, position == 0);
        }
    }
}

TEST (Bypass, FollowsTheLatencyAndFeedsBothSidesFromAMonoInput)
{
    Processor processor (Layout::mono(), Layout::stereo());
    processor.prepare (8000);
    Player player { processor };
    // At 8000 the fade takes 800 samples, so it is long over and the loop hears nothing but
    // delayed input.
    player.play (5000, 512, true);

    // The last is beyond what the prepared rate allows for.
    for (const auto latency : { 800, 10, 0, 3000 })
    {
        const auto start = player.time;
        processor.setLatencySamples (latency);
        // Both outputs must carry the mono input, and the new latency must hold from the first
        // sample. In the last round that reads from time 20000 - 3000 = 17000, which an earlier
        // call played.
        expectAudio (player.play (5000, 5000, true), [&] (int, int i) { return inputAt (0, start + i - latency); });
    }
}

TEST (BlockDriver, RendersInChunksWithSilenceWhereThereIsNoInput)
{
    Processor processor (Layout::stereo(), Layout::create5point1());
    processor.prepare (48000);

    juce::AudioBuffer<float> empty (6, 0);
    juce::MidiBuffer midi;
    // A block without samples must pass without a chunk or a further prepare, as the counts here
    // and below show.
    processor.processBlock (empty, midi);
    EXPECT_EQ (processor.getKernel().numPrepares, 1);

    expectAudio (Player { processor }.play (10000, 10000),
                 [] (int channel, int i) { return channel < 2 ? inputAt (channel, i) : 0.0f; });
    // The driver hands the kernel at most 4096 samples at a time, and 10000 is 4096 + 4096 + 1808.
    EXPECT_EQ (processor.getKernel().chunkSizes, (std::vector { 4096, 4096, 1808 }));
}

// The kernel works in the host's memory where it can; where channels share memory it must not read what it has just
// written. Each case renders "add the channel's number plus one" over a block of four channels laid out by `order`.
TEST (BlockDriver, RendersEachChannelOnceWhereverTheHostsChannelsLie)
{
    struct Case
    {
        const char* name;
        std::array<int, 4> order;      ///< Which of four rows of memory holds each channel.
        std::array<float, 4> expected; ///< Each row's output, from inputs of 10, 20, 30 and 40.
    };

    const Case cases[] {
        { "in order", { 0, 1, 2, 3 }, { 11.0f, 22.0f, 33.0f, 44.0f } },
        { "reversed", { 3, 2, 1, 0 }, { 14.0f, 23.0f, 32.0f, 41.0f } },
        // Both channels read 20 and the second one's output stays, as with copies in and out.
        { "one row twice", { 0, 1, 1, 3 }, { 11.0f, 23.0f, 0.0f, 44.0f } },
    };

    for (const auto& [name, order, expected] : cases)
    {
        Processor processor (Layout::discreteChannels (4), Layout::discreteChannels (4));
        processor.prepare (48000);
        processor.getKernel().renderChannel = [] (int channel, std::span<float> samples)
        {
            for (auto& sample : samples)
                sample += static_cast<float> (channel + 1);
        };

        juce::AudioBuffer<float> rows (4, 64);
        // Rows that no channel uses must be 0 and stay so.
        rows.clear();
        std::array<float*, 4> channels {};

        for (int channel = 0; channel < 4; ++channel)
        {
            const auto row = order[static_cast<size_t> (channel)];
            channels[static_cast<size_t> (channel)] = rows.getWritePointer (row);
            // A row's value depends on the row and not on the channel, so filling a shared row
            // twice does no harm.
            juce::FloatVectorOperations::fill (rows.getWritePointer (row), 10.0f * static_cast<float> (row + 1), 64);
        }

        juce::AudioBuffer<float> block (channels.data(), 4, 64);
        juce::MidiBuffer midi;
        processor.processBlock (block, midi);

        for (int row = 0; row < 4; ++row)
            EXPECT_EQ (rows.getSample (row, 63), expected[static_cast<size_t> (row)]) << name << ", row " << row;
    }
}

TEST (BlockDriver, FlushesDenormals)
{
    Processor processor;
    // The second sample of channel 0 is 7 / 1009, about 0.0069. Times 1e-37 that is below the
    // smallest normal float, about 1.2e-38, and must come out as exactly 0.
    processor.getKernel().renderChannel = [] (int, std::span<float> samples) { samples[1] = samples[1] * 1e-37f; };
    EXPECT_EQ (Player { processor }.play (2, 2).getSample (0, 1), 0.0f);
}

TEST (BlockDriver, TheOutputIsSilentWhileSnapshotsAreExchanged)
{
    Processor processor;
    processor.getKernel().renderChannel = renderMinusOne;
    processor.prepare (50000);
    Player player { processor };
    OV::Receiver receiver;

    // Runs inside switchToSnapshot(), when the restore is about to start, and plays the audio
    // thread's part there. The fade must be complete by sample 1000, before the state changes.
    const auto fadeOut = [&]
    {
        const auto audio = player.play (2000, 1500);
        EXPECT_NEAR (audio.getSample (0, 0), -0.997f, 1e-5f) << "two of the thousand steps go before the first sample";
        EXPECT_EQ (audio.getMagnitude (1000, 1000), 0.0f);
    };

    processor.getStateHandler().restoreStarting.connect (&receiver, fadeOut);
    processor.getStateHandler().switchToSnapshot (1);

    const auto fadeIn = player.play (1010, 1010);
    // The thousand steps take 20 ms at 50000. As in the fade-out, sample i comes after i + 3
    // steps, so sample 497 is at 500 / 1000, or half level.
    EXPECT_NEAR (fadeIn.getSample (1, 497), -0.5f, 1e-4f);
    EXPECT_EQ (fadeIn.getSample (1, 1009), -1.0f);
}

TEST (BlockDriver, FollowsAPlugInHostsTransport)
{
    struct PlayHead : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return position; }
        PositionInfo position;
    } playHead;

    // JUCE reads this type while it constructs a processor, so it is set just before and put back
    // right after. Otherwise processors made later would count as VST3 too.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_VST3);
    Processor processor;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    processor.setPlayHead (&playHead);

    int numStarts = 0;
    processor.getKernel().playbackStarted.connect (&processor, [&] { ++numStarts; });
    Player player { processor };
    // The transport is still stopped here, so this block must not count as a start.
    player.play (100, 100);

    playHead.position.setIsPlaying (true);
    playHead.position.setTimeInSamples (1000);
    player.play (5000, 5000);
    EXPECT_EQ (numStarts, 1);
    // The block is rendered as 4096 and 904 samples, so the position last seen is where the second
    // chunk begins. The start is announced once for the block, not once for each chunk.
    EXPECT_EQ (processor.getKernel().blockPosition, 1000 + 4096);
}

TEST (ItuLayouts, ReachTheKernelInWideSpeakerOrderAndComeBack)
{
    for (const auto& layout : { Layout::create9point0point4ITU(), Layout::create9point1point4ITU(),
                                Layout::create9point0point6ITU(), Layout::create9point1point6ITU() })
    {
        Processor processor;
        ASSERT_TRUE (processor.setBusesLayout ({ { layout }, { layout } }));
        processor.prepare (48000);

        const auto wide = Processor::toWideSpeakerLayout (layout);
        std::map<Layout::ChannelType, float> seen;
        // At time 0 the input is channel * 131 / 1009 (modulo 1), which differs for each channel,
        // so the first sample tells which host channel arrived. The samples are left as they are,
        // so the output shows whether the order is restored.
        processor.getKernel().renderChannel = [&] (int channel, std::span<float> samples)
        { seen[wide.getTypeOfChannel (channel)] = samples[0]; };

        expectAudio (Player { processor }.play (8, 8), inputAt);

        // The same signal has a different name on each side: what the host calls leftCentre
        // reaches the kernel as left, and the host's right as wideRight.
        for (const auto& [inKernel, inHost] : { std::pair { Layout::left, Layout::leftCentre },
                                                { Layout::wideRight, Layout::right },
                                                { Layout::leftSurroundRear, Layout::leftSurround },
                                                { Layout::topRearLeft, Layout::topRearLeft } })
            EXPECT_EQ (seen[inKernel], inputAt (layout.getChannelIndexForType (inHost), 0));
    }
}

TEST (Housekeeping, NoticesAudioStoppingAndRefreshesTheHost)
{
    Processor processor;
    HostLog host (processor);
    std::vector<bool> running;
    processor.audioRunningChanged.connect (&processor, [&] (bool isRunning) { running.push_back (isRunning); });

    auto& placeholder = *processor.findParameter ("DO NOT USE");
    placeholder.setValue (0.9f);
    processor.requestHostRefresh();
    ASSERT_TRUE (runMessagesUntil ([&] { return ! host.heard.empty(); }));
    EXPECT_EQ (host.heard, "!<v>");
    EXPECT_NEAR (placeholder.getValue(), 0.21415927f, 1e-6f);
    // Without any audio the processor reports once that it is not running.
    EXPECT_EQ (running, std::vector { false });

    // Hosts send blocks of no samples while their engine is idle.
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    // Such a block must not count as running audio, so no further report may come.
    processor.processBlock (empty, midi);
    runPostedMessages();
    EXPECT_FALSE (processor.isAudioRunning());
    EXPECT_EQ (running, std::vector { false });

    Player { processor }.play (64, 32);
    // Playing reports true. No more blocks follow, and the processor has to notice that by itself
    // and report false while messages run.
    ASSERT_TRUE (runMessagesUntil ([&] { return running.size() >= 3; }));
    EXPECT_EQ (running, (std::vector { false, true, false }));
}

TEST (Housekeeping, AnnouncesChangesOfTheTrack)
{
    Processor processor;
    int numChanges = 0;
    processor.trackPropertiesChanged.connect (&processor, [&] { ++numChanges; });

    // The second "Bus" equals the first and is not a change, which leaves two.
    for (const auto* name : { "Bus", "Bus", "Master" })
        processor.updateTrackProperties ({ name, juce::Colours::red });

    EXPECT_EQ (numChanges, 2);
    EXPECT_EQ (processor.getTrackName(), "Master");
}

/// Notes each latency that the host hears of, and whether that was on the message thread.
class LatencyLog : private juce::AudioProcessorListener
{
public:
    explicit LatencyLog (Processor& watched) : processor (watched) { processor.addListener (this); }
    ~LatencyLog() override { processor.removeListener (this); }

    int heardOnOtherThreads = 0;
    std::vector<int> heard;

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

    void audioProcessorChanged (juce::AudioProcessor* changed, const ChangeDetails& details) override
    {
        if (! details.latencyChanged)
            return;

        // Only the message thread writes to the list. Calls from elsewhere are merely counted, so
        // that a test can demand that there are none.
        if (! juce::MessageManager::existsAndIsCurrentThread())
            ++heardOnOtherThreads;
        else
            heard.push_back (changed->juce::AudioProcessor::getLatencySamples());
    }

    Processor& processor;
};

TEST (LatencyThreads, TheAudioThreadPublishesAndTheMessageThreadTellsTheHost)
{
    Processor processor;
    processor.prepare (48000);
    LatencyLog host (processor);

    processor.setLatencySamples (300);
    EXPECT_EQ (host.heard, std::vector { 300 }) << "at once from the message thread";

    std::atomic<int> published { 300 };
    processor.getKernel().renderChannel = [&] (int channel, std::span<float>)
    {
        // Channel 0 comes once per chunk, and 64 samples make one chunk, so each block publishes
        // one new value: 100 blocks lead from 300 to 400.
        if (channel == 0)
            processor.publishLatency (++published);
    };

    std::atomic<bool> played { false };
    // Declared after all that it uses, so it is joined before any of that is destroyed, even if
    // the assertion below returns early.
    const std::jthread audioThread (
        [&]
        {
            Player player { processor };

            // The pauses spread the blocks over at least 200 ms, so that the timer can tell the
            // host of a value while audio still plays.
            for (int block = 0; block < 100; ++block, std::this_thread::sleep_for (std::chrono::milliseconds (2)))
                player.play (64, 64);

            played = true;
        });

    // Waiting for the end of playing alone would be too early, as the last value may still be on
    // its way to the host.
    ASSERT_TRUE (runMessagesUntil ([&] { return played && ! host.heard.empty() && host.heard.back() == published; }));
    EXPECT_EQ (host.heardOnOtherThreads, 0);
    EXPECT_GT (host.heard.size(), 1u) << "the timer tells the host while audio runs";
    EXPECT_EQ (processor.getLatencySamples(), 400);
}

TEST (LatencyThreads, TheHostEndsUpWithTheLastValue)
{
    Processor processor;

    const auto report = [&] (int first)
    {
        for (int i = 0; i < 5000; ++i)
            processor.setLatencySamples (first + i);
    };

    {
        // Both threads set latencies at once, from 10000 and from 20000 upwards. Leaving this
        // scope joins the thread, so the comparison comes after the last call of either.
        const std::jthread audioThread (report, 10000);
        report (20000);
    }

    // Either thread may have come last. What counts is that the host's value, read through the
    // base class, agrees with the processor's own.
    EXPECT_EQ (static_cast<juce::AudioProcessor&> (processor).getLatencySamples(), processor.getLatencySamples());
}
} // namespace
