/*
 * Drives the module through the interface a host uses and checks sound, state, parameters,
 * latency, threads and the library's own lifetime. Most tests set up a compressor with easily
 * computed results, play steady tones through it on an audio thread and compare the levels of the
 * last block with the expected curve. Settings that are no parameters are changed by editing the
 * saved state and loading it again. The library tests build and destroy instances themselves,
 * because what remains between two instances is the thing under test.
 */
#include "hosts/module/QPRurevModule.h"
#include "product/QPParamLinkManager.h"
#include "product/QPPluginProcessor.h"
#include "tests/support/AllocationCounter.h"
#include "tools/host/Instance.h"

#include <gtest/gtest.h>

namespace
{
using namespace StandIn;

constexpr int sampleRate = 48000;
constexpr int blockSize = Instance::blockSize;

/// A tone at a quarter of the rate whose samples all have the same size, so that its peak and RMS levels are equal.
float toneAt (int time, float levelDb)
{
    // Two samples up and two down: at -20 dB the samples run 0.1, 0.1, -0.1, -0.1, which makes 12
    // kHz at a rate of 48000.
    return juce::Decibels::decibelsToGain (levelDb) * (time % 4 < 2 ? 1.0f : -1.0f);
}

std::string getState (DUZA::Module& module)
{
    void* data = nullptr;
    std::int32_t size = 0;
    module.getState (&data, &size);
    // The size is passed along because the state is binary and may contain zero bytes, at which a
    // plain C string would end.
    return { static_cast<const char*> (data), static_cast<size_t> (size) };
}

void setState (DUZA::Module& module, const std::string& state)
{
    module.setState (state.data(), static_cast<std::int32_t> (state.size()));
}

/// Changes the main set's entries of one key as a project would, for the settings that are no parameters.
void storeSetting (DUZA::Module& module, const juce::String& key, const juce::String& value)
{
    const auto state = getState (module);
    const auto document = juce::AudioProcessor::getXmlFromBinary (state.data(), static_cast<int> (state.size()));

    // Only entries that already exist in the first set are changed. A key that is not there leaves
    // the state as it was, without an error.
    for (auto* entry : document->getFirstChildElement()->getChildWithTagNameIterator (key))
        entry->setAttribute ("value", value);

    juce::MemoryBlock changed;
    juce::AudioProcessor::copyXmlToBinary (*document, changed);
    module.setState (changed.getData(), static_cast<std::int32_t> (changed.getSize()));
}

struct Module : testing::Test
{
    /// Above -20 dB, 4:1, quickly, each channel by itself and without make-up gain.
    static void setUpCompressor (Instance& target)
    {
        // These values are in the parameters' own units, unlike those of module.setParameter,
        // which are normalised: a mix of 25 here reads back as 0.25 there.
        for (const auto& [id, value] : { std::pair { "threshAbove", -20.0f },
                                         { "ratioAbove", 4.0f },
                                         { "automakeup", 0.0f },
                                         { "link", 0.0f },
                                         { "attackFast", 1.0f },
                                         { "filt", 0.0f },
                                         { "filterssc", 0.0f } })
            target.setParameter (id, value);
    }

    /// Plays a tone of its own level on each channel, side chain last, and gives the levels that come out.
    std::vector<float> measure (Instance& target, const std::vector<float>& levelsDb) const
    {
        const auto numChannels = static_cast<int> (levelsDb.size());
        juce::AudioBuffer<float> input (numChannels, blockSize), audio (input);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < blockSize; ++i)
                input.setSample (channel, i, toneAt (i, levelsDb[static_cast<size_t> (channel)]));

        library.runAudioThread (
            [&] (const std::stop_token&)
            {
                // A third of a second, 16000 samples, lets the gain settle. Only the last block
                // remains in the buffer to be measured.
                for (int done = 0; done < sampleRate / 3; done += blockSize)
                {
                    // Processing overwrites the buffer, so each block starts from the untouched
                    // tone. The flag keeps the buffer's memory, so that the copy need not
                    // reallocate.
                    audio.makeCopyOf (input, true);
                    target.process (audio, blockSize);
                }
            });

        std::vector<float> measured;

        for (int channel = 0; channel < numChannels; ++channel)
            measured.push_back (juce::Decibels::gainToDecibels (audio.getRMSLevel (channel, 0, blockSize)));

        return measured;
    }

    // The smaller of the input and the 4:1 line: -4 dB gives -20 + 16 / 4 = -16 dB, whereas for
    // -30 dB the line gives -22.5 dB and the input itself is kept.
    static float compressed (float levelDb) { return std::min (levelDb, -20.0f + (levelDb + 20.0f) / 4.0f); }

    // The library is declared first, so it is built before the instance that needs it and
    // destroyed after it.
    ModuleLibrary library;
    Instance instance { library };
    DUZA::Module& module = instance.getModule();
};

using ModuleThreads = Module;

TEST (ModuleLibrary, ExportsItsEntryPointsAndNothingElse)
{
    const ModuleLibrary library;
    EXPECT_STREQ (library.getModuleName(), "brontel ZPK");
    EXPECT_STREQ (library.getManufacturerName(), "orvane audio");

    juce::ChildProcess symbols;
    ASSERT_TRUE (symbols.start (
        juce::StringArray { "nm", "-D", "--defined-only", "-j", ModuleLibrary::getFile().getFullPathName() }));
    // Comparing the whole output makes one additional exported symbol fail the test just as a
    // missing one does. The names are in nm's alphabetical order.
    EXPECT_EQ (symbols.readAllProcessOutput().toStdString(),
               "createModule\ndispatchPendingMessages\ngetManufacturerName\ngetModuleName\n");
}

TEST (ModuleLibrary, RunsMessagesAgainAfterItsLastModuleHasGone)
{
    const ModuleLibrary library;

    // Both instances are gone at the end of a round, while the library stays loaded, so the second
    // round has to bring the messages back to life.
    for (int round = 0; round < 2; ++round)
    {
        auto first = std::make_unique<Instance> (library);
        first->setParameter ("mix", 25.0f);
        const auto state = getState (first->getModule());

        Instance second (library);
        // The first instance leaves while the second lives on, which must not end the message
        // handling that the second still needs.
        first.reset();

        // From another thread the state is posted, so it arrives only if the library's messages run.
        auto restored = false;
        second.onValue = [&] (int, float) { restored = true; };
        std::jthread ([&] { setState (second.getModule(), state); }).join();
        EXPECT_FALSE (restored);
        // A condition that is true from the start asks for no waiting, yet the state posted before
        // has to be applied by the time this returns.
        library.dispatchUntil ([] { return true; });
        EXPECT_TRUE (restored);
        EXPECT_EQ (second.getModule().getParameter (QPParam::mix.index), 0.25f);
    }
}

TEST (ModuleLibrary, AModuleThatCannotBeBuiltLeavesNoRuntimeBehind)
{
    const ModuleLibrary library;

    {
        // The block ends the counter's life before the next instance is built, and that one has to
        // succeed.
        AllocationCounter heap;

        if (! heap.refuseAlignedMemory())
            GTEST_SKIP() << "a sanitiser's heap cannot be made to fail";

        EXPECT_THROW (Instance { library }, std::bad_alloc);
    }

    // Only a runtime that starts afresh takes this other thread for its message thread, where a state applies at once.
    std::jthread (
        [&]
        {
            Instance instance (library);
            auto restored = false;
            instance.onValue = [&] (int, float) { restored = true; };
            // Here the state is set on the thread that built the instance, and the value is
            // expected without any dispatching, unlike in the test before.
            setState (instance.getModule(), getState (instance.getModule()));
            EXPECT_TRUE (restored);
        })
        .join();
}

TEST (ModuleBuses, TheProcessorsRecordsFollowTheHosts)
{
    // A module of this program's own, whose processor can be looked at.
    ModuleLibrary library;
    // Replacing the entry point makes Instance build its module from this program's code instead
    // of the library's. Releasing the pointer hands the module's ownership to the caller.
    library.createModule = [] (DUZA::Host* host, bool option) -> DUZA::Module*
    { return std::make_unique<QPRurevModule> (host, option).release(); };

    Instance instance (library);
    // The newest entry of the shared list belongs to the instance built just above, so no other
    // may be created in between.
    const auto& processor = *QPParamLinkManager::sharedInstance.load()->instances.back()->processor;

    instance.start (findLayout ("32"), sampleRate, { Bus::ofObjects (1), Bus::ofSpeakers ("Key", "L R") });
    ASSERT_EQ (processor.inputBusNames.size(), 3u);
    EXPECT_EQ (processor.inputBusNames[2].id, QPPluginProcessor::BusName::objectBusId);
    EXPECT_EQ (processor.sideChainBusName.name, "Key");
    EXPECT_EQ (processor.sideChainBusName.channelCount, 2);

    // A second start with fewer buses has to replace the records, not add to them: three names
    // become one, and the side chain's name and channel count are cleared.
    instance.start (findLayout ("stereo"), sampleRate);
    EXPECT_EQ (processor.inputBusNames.size(), 1u);
    EXPECT_EQ (processor.sideChainBusName.name, "");
    EXPECT_EQ (processor.sideChainBusName.channelCount, 0);
}

TEST_F (Module, CompressesEveryChannelOfEveryBus)
{
    const Buses sixAndTwo { Bus::ofSpeakers ("Bed", "L R C CS LS RS"), Bus::ofObjects (2) };
    setUpCompressor (instance);

    for (const auto& [buses, numSideChain] : { std::pair { sixAndTwo, 2 }, { { Bus::ofObjects (128) }, 128 } })
    {
        instance.start (buses, sampleRate, { Bus::ofObjects (numSideChain) });
        const auto numMain = static_cast<size_t> (countChannels (buses));
        // The side chain's channels follow the main ones and keep this -4 dB; the loop below
        // overwrites only the main part.
        std::vector<float> own (numMain + static_cast<size_t> (numSideChain), -4.0f);

        // Each main channel gets its own level, so that a mix-up between channels shows. With 8
        // channels the steps are 3.75 dB, from 0 down to -26.25 dB.
        for (size_t channel = 0; channel < numMain; ++channel)
            own[channel] = -30.0f * static_cast<float> (channel) / static_cast<float> (numMain);

        storeSetting (module, "ExtSC", "0");
        const auto byThemselves = measure (instance, own);
        storeSetting (module, "ExtSC", "1");
        const auto bySideChain = measure (instance, own);

        for (size_t channel = 0; channel < numMain; ++channel)
        {
            EXPECT_NEAR (byThemselves[channel], compressed (own[channel]), 0.1f) << channel << " of " << numMain;
            // The side chain's -4 dB is 16 dB above the threshold, of which 4:1 leaves 4. That
            // takes 12 dB off each main channel, whatever its own level.
            EXPECT_NEAR (bySideChain[channel], own[channel] - 12.0f, 0.1f) << channel << " of " << numMain;
        }
    }
}

TEST_F (Module, TheLfeLevelFindsTheBedsLfeChannel)
{
    setUpCompressor (instance);
    instance.setParameter ("LFEMK", -6.0f);
    const auto bed = findLayout ("5.1").front();

    // The totals are the same both times.
    for (const auto& [buses, lfe] :
         { std::pair { Buses { bed, Bus::ofObjects (2) }, 3u }, { { Bus::ofObjects (2), bed }, 5u } })
    {
        instance.start (buses, sampleRate);
        // At -30 dB the tone is below the threshold, so the LFE level of -6 dB is the only change
        // to expect.
        const auto levels = measure (instance, std::vector (8, -30.0f));

        for (size_t channel = 0; channel < levels.size(); ++channel)
            EXPECT_NEAR (levels[channel], channel == lfe ? -36.0f : -30.0f, 0.1f) << channel;
    }
}

TEST_F (Module, PassesThroughUntilALayoutIsAcceptedAndPrepared)
{
    setUpCompressor (instance);
    // Zero channels means no bus at all, not a bus without objects.
    const auto objects = [] (int count) { return count > 0 ? Buses { Bus::ofObjects (count) } : Buses(); };

    const auto expectPassThrough = [&] (int numInputs, int numOutputs)
    {
        instance.configure (objects (numInputs), objects (numOutputs), {});
        juce::AudioBuffer<float> in (numInputs, 16), out (numOutputs, 16);

        // Channel n carries the value n + 1, so a swapped channel differs from the right one, and
        // a silent one from both.
        for (int channel = 0; channel < numInputs; ++channel)
            std::fill_n (in.getWritePointer (channel), 16, static_cast<float> (channel + 1));

        // Outputs start at -1, so one that the module never wrote cannot pass for the silence
        // expected where no input matches.
        for (int channel = 0; channel < numOutputs; ++channel)
            std::fill_n (out.getWritePointer (channel), 16, -1.0f);

        module.process (in.getArrayOfWritePointers(), nullptr, out.getArrayOfWritePointers(), 16);

        for (int channel = 0; channel < numOutputs; ++channel)
            ASSERT_EQ (out.getSample (channel, 15), channel < numInputs ? channel + 1 : 0)
                << numInputs << " to " << numOutputs;
    };

    // This layout is passed through only because nothing has been prepared yet. The pairs after
    // prepare are passed through although it has been called.
    expectPassThrough (2, 2);
    module.prepare (sampleRate, blockSize);

    for (const auto& [numInputs, numOutputs] : { std::pair { 2, 6 }, { 6, 2 }, { 0, 2 }, { 0, 0 }, { 129, 129 } })
        expectPassThrough (numInputs, numOutputs);

    instance.configure (objects (3), objects (3), {});
    // An accepted layout takes effect without another prepare: 0 dB is 20 dB above the threshold,
    // and 4:1 makes -20 + 5 = -15 dB of it.
    EXPECT_NEAR (measure (instance, { 0.0f, 0.0f, 0.0f })[2], -15.0f, 0.1f);
}

TEST_F (Module, TheOptionFixesTheLatencyAndBypassKeepsToIt)
{
    instance.start (findLayout ("stereo"), sampleRate);
    EXPECT_EQ (module.getLatencySamples(), 0);

    Instance fixed (library, true);
    fixed.start (findLayout ("stereo"), sampleRate);
    EXPECT_EQ (fixed.getModule().getLatencySamples(), 4800);

    // One block, far longer than prepared.
    juce::AudioBuffer<float> audio (2, 20000);
    audio.clear();
    audio.setSample (1, 10000, 1.0f);
    fixed.getModule().processBypassed (audio.getArrayOfWritePointers(), nullptr, audio.getArrayOfWritePointers(),
                                       20000);
    // The impulse went in at 10000 and comes out 4800 samples later, the latency reported above,
    // which is 100 ms at this rate. Input and output share one buffer here.
    EXPECT_EQ (audio.getSample (1, 14800), 1.0f);
    EXPECT_EQ (audio.getMagnitude (1, 0, 14800), 0.0f);
}

TEST_F (Module, ChangingBlockLengthsAllocateNothing)
{
    instance.start (findLayout ("128"), sampleRate, findLayout ("stereo"));
    juce::AudioBuffer<float> audio (130, 2 * blockSize);
    audio.clear();

    // Counting starts after the start-up and the buffer's own allocation, so that only the
    // processing below is counted. The lengths include zero and twice the usual block.
    const AllocationCounter counter;

    for (const auto length : { 1, blockSize, 37, 0, 2 * blockSize, 500 })
        instance.process (audio, length);

    EXPECT_EQ (counter.allocations, 0u);

    module.getAudioParameterInfo (-1);
    EXPECT_GT (counter.allocations, 0u) << "the counter must see into the library";
}

TEST_F (Module, DescribesItsParameters)
{
    EXPECT_EQ (module.getNumParameters(), 46);

    const auto threshold = module.getAudioParameterInfo (QPParam::threshAbove.index);
    EXPECT_EQ (threshold.name, "Threshold Above");
    EXPECT_EQ (threshold.label, "dB");
    EXPECT_FLOAT_EQ (threshold.normalisedToPlain (threshold.defaultValue), -18.0f);
    EXPECT_EQ (threshold.plainToNormalised (-30.0f), 0.5f);
    EXPECT_EQ (module.getAudioParameterInfo (QPParam::mhpo.index).numSteps, 6);

    for (const auto& [value, expected] :
         { std::pair { 24000.0f, "24000" }, { 1234567.0f, "1.23457e+06" }, { 1e-7f, "1e-07" } })
    {
        // The buffer is filled with 'x' to show how much is written: "24000" has to be followed by
        // 59 zero bytes, not by a single one.
        std::string text (64, 'x');
        threshold.valueToText (value, text.data());
        EXPECT_EQ (text, expected + std::string (64 - std::strlen (expected), '\0'));
    }

    // This program has its own copy of JUCE, which frees these empty strings.
    EXPECT_EQ (module.getAudioParameterInfo (QPParam::ratioAbove.index).label, "");
    EXPECT_EQ (module.getAudioParameterInfo (46).name, "DO_NOT_USE");

    // These are the nearest indices outside the described ones, since 46 still has a name. Writing
    // to them has no effect, and reading gives zero and an empty name.
    for (const auto index : { -1, 47 })
    {
        module.setParameter (index, 0.5f);
        EXPECT_EQ (module.getParameter (index), 0.0f);
        EXPECT_EQ (module.getAudioParameterInfo (index).name, "");
    }
}

TEST_F (Module, StateRoundTripsAndTellsTheHostWhoseOwnWritesAreNotEchoed)
{
    instance.onValue = [] (int, float) { ADD_FAILURE(); };
    module.setParameter (QPParam::ingain.index, 0.25f);
    module.setParameter (QPParam::peakmode.index, 0.75f);
    module.setInstanceName ("Ch\xe6ur");
    const auto state = getState (module);
    // The byte 0xE6 in the name is 230 in decimal, and the state holds it as a character
    // reference.
    EXPECT_NE (state.find ("Ch&#230;ur"), std::string::npos);

    Instance other (library);
    std::map<int, float> heard;
    other.onValue = [&] (int index, float value) { heard[index] = value; };
    setState (other.getModule(), state);

    EXPECT_EQ (getState (other.getModule()), state);
    // The host is told of all 46 values, including those that the state does not change.
    EXPECT_EQ (heard.size(), 46u);
    EXPECT_EQ (heard[QPParam::ingain.index], 0.25f);
    EXPECT_EQ (heard[QPParam::peakmode.index], 0.75f);
}

TEST_F (ModuleThreads, ALinkedValueReachesTheOtherHostOnItsAudioThread)
{
    Instance follower (library);

    for (auto* member : { &instance, &follower })
    {
        member->start (findLayout ("stereo"), sampleRate);
        storeSetting (member->getModule(), "InstanceGroup", "Stems");
        storeSetting (member->getModule(), "grpParam", "1");
        measure (*member, { -6.0f, -6.0f });
    }

    // The callbacks are attached only after both instances have been set up and run, so the values
    // from the set-up are not heard.
    std::map<int, float> heard;
    follower.onGesture = [] (int, bool) { ADD_FAILURE(); };
    follower.onValue = [&, messageThread = std::this_thread::get_id()] (int index, float value)
    {
        EXPECT_NE (std::this_thread::get_id(), messageThread);
        heard[index] = value;
    };

    // The write is made on the message thread, but the follower may report it only while
    // processing. The map must then hold this one entry, so no other parameter may come along.
    module.setParameter (QPParam::threshAbove.index, 0.25f);
    measure (instance, { -6.0f, -6.0f });
    measure (follower, { -6.0f, -6.0f });
    EXPECT_EQ (heard, (std::map<int, float> { { QPParam::threshAbove.index, 0.25f } }));
}
} // namespace
