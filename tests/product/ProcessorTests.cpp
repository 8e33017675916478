/*
 * Tests the plugin as a host meets it: the parameter list, the accepted bus layouts, LFE levels
 * inside a module, the instance name, and what processing takes from the heap. Where the plugin
 * format decides the outcome, createFor builds the processor for that format; elsewhere a
 * ProcessorRig sets parameters and kernel fields and then plays or measures audio. In the heap
 * tests the place where the AllocationCounter is declared decides what is counted.
 */
#include "platform/DuzaInterface.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
using Layout = juce::AudioChannelSet;

TEST (ProductParameters, HostsSeeTheseNamesRangesAndDefaults)
{
    // ID, name, unit, then the texts at 0, at 0.5, at 1 and at the default.
    juce::StringArray expected {
        "ingain|Input Gain|dB|-48|0|48|0",
        "threshAbove|Threshold Above|dB|-60|-30|0|-18",
        "ratioAbove|Ratio Above||0.1|3.16228|100|5",
        "kneeAbove|Knee Above|dB|0|30|60|0",
        "rangeAbove|Range Above|dB|-36|27|90|90",
        "threshBelow|Threshold Below|dB|-60|-30|0|-18",
        "ratioBelow|Ratio Below||0.1|3.16228|100|1",
        "kneeBelow|Knee Below|dB|0|30|60|0",
        "rangeBelow|Range Below|dB|-36|27|90|90",
        "GIlimit|Max Gain Increase|dB|0|6|12|12",
        "GIlimitOnOff|Max GI On/Off||0|0.5|1|1|2 states",
        "GRlimit|Max Gain Reduction|dB|-12|-6|0|-12",
        "GRlimitOnOff|Max GR On/Off||0|0.5|1|0|2 states",
        "makeup|Makeup|dB|-24|0|24|0",
        "automakeup|Auto Makeup||0|0.5|1|1|2 states",
        "filt|Filters On/Off||0|0.5|1|1|2 states",
        "mhp|HP Frequency|Hz|5|346.41|24000|5",
        "mhpo|HP Slope|dB/Octave|6|21|36|6|6 states",
        "mlp|LP Frequency|Hz|5|346.41|24000|24000",
        "mlpo|LP Slope|dB/Octave|6|21|36|6|6 states",
        "MS|MS On/Off||0|0.5|1|0|2 states",
        "MSDRV|S Det. Gain|dB|-18|0|18|0",
        "MSMK|S Level|dB|-18|0|18|0",
        "LFEMK|LFE Level|dB|-18|0|18|0",
        "LFEMK2|LFE2 Level|dB|-18|0|18|0",
        "mix|Mix|%|0|50|100|100",
    };

    // Each speed fills in the same four rows: for "Fast" the first becomes "attackFast|Det1
    // Attack|ms|0|25|100|20". The number goes up before it is used, so the detectors count from 1.
    for (auto number = 0; const auto* speed : { "Fast", "Mid", "Slow" })
    {
        ++number;

        for (const juce::String row : { "attack*|Det# Attack|ms|0|25|100|20", "hold*|Det# Hold|ms|0|125|500|0",
                                        "release*|Det# Release|ms|0|250|1000|20", "drive*|Det# Gain|dB|-18|0|18|0" })
            expected.add (row.replace ("*", speed).replace ("#", juce::String (number)));
    }

    // The rows are looked up by parameter index below, so their order here is the order that hosts
    // see. A new row in between would shift every later parameter.
    expected.addArray ({
        "linkf|Link Filters||0|0.5|1|1|2 states",
        "filterssc|SC Filters On/Off||0|0.5|1|1|2 states",
        "schp|SC HP Frequency|Hz|5|346.41|24000|5",
        "schpo|SC HP Slope|dB/Octave|6|21|36|6|6 states",
        "sclp|SC LP Frequency|Hz|5|346.41|24000|24000",
        "sclpo|SC LP Slope|dB/Octave|6|21|36|6|6 states",
        "link|Link Amount|%|0|50|100|100",
        "peakmode|Peak Mode|%|-100|0|100|0",
        "DO NOT USE|DO_NOT_USE||0|0.5|1|0",
    });

    ProcessorRig rig;
    ASSERT_EQ (rig.processor.getParameters().size(), expected.size());

    for (const auto* hosted : rig.processor.getParameters())
    {
        // The cast is to a reference, so a parameter of another class throws instead of being
        // skipped.
        const auto& parameter = dynamic_cast<const OV::AudioParameter&> (*hosted);
        juce::StringArray seen { parameter.id, parameter.getName (128), parameter.getLabel() };

        // The text at 0.5 pins down the curve between the ends. The ratio gives the geometric
        // mean, the root of 0.1 times 100, or 3.16228; an attack of 0 to 100 ms gives 25, a
        // quarter of its range; a threshold gives the plain middle.
        for (const auto value : { 0.0f, 0.5f, 1.0f, parameter.getDefaultValue() })
            seen.add (parameter.getText (value, 0));

        // Only discrete parameters have this seventh field. Their texts are not rounded to a
        // state: a slope with states from 6 to 36 reads 21 at 0.5.
        if (parameter.isDiscrete())
            seen.add (juce::String (parameter.getNumSteps()) + " states");

        EXPECT_EQ (seen.joinIntoString ("|").toStdString(), expected[parameter.getParameterIndex()].toStdString());
        // Reading a text back must give the value it came from, so the texts need enough digits,
        // and discrete parameters must not snap here either.
        EXPECT_NEAR (parameter.getValueForText (parameter.getText (0.37f, 0)), 0.37f, 1e-5f) << parameter.id;
    }
}

TEST (ProductParameters, AnEditGoesIntoTheHistoryOfTheCurrentSnapshot)
{
    ProcessorRig rig;
    auto& snapshots = rig.processor.getStateHandler();
    auto& knee = rig.kernel.getParameter (QPParam::kneeAbove);

    snapshots.switchToSnapshot (1);
    // The pair makes one step in the history. The value is a plain one in dB, not a normalised
    // one.
    knee.beginUndoableChange();
    knee.endUndoableChange (30.0f);

    snapshots.switchToSnapshot (0);
    // The edit was made in snapshot 1, so snapshot 0 has nothing to undo. Going back to 1 brings
    // both the value and its history.
    EXPECT_FALSE (rig.processor.getUndoRedo().canUndo());

    snapshots.switchToSnapshot (1);
    EXPECT_EQ (knee.getPlainValue(), 30.0f);
    EXPECT_TRUE (rig.processor.getUndoRedo().undo());
    EXPECT_EQ (knee.getPlainValue(), 0.0f);
}

std::unique_ptr<QPPluginProcessor> createFor (juce::AudioProcessor::WrapperType format)
{
    // JUCE keeps this type aside until a processor's constructor reads it. It is put back
    // afterwards so that processors built later in the same thread do not pass for this format.
    juce::AudioProcessor::setTypeOfNextNewPlugin (format);
    auto processor = std::make_unique<QPPluginProcessor>();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    return processor;
}

TEST (ProductProcessor, AcceptsTheSameSpeakersInAndOutUpTo128)
{
    const auto discrete = Layout::discreteChannels;
    // One channel, but the second discrete one: a set that does not start at the first channel.
    const auto withoutFirst = Layout::channelSetWithChannels ({ Layout::ChannelType (Layout::discreteChannel0 + 1) });
    const auto vst3 = createFor (juce::AudioProcessor::wrapperType_VST3);
    const auto aax = createFor (juce::AudioProcessor::wrapperType_AAX);
    const auto audioUnit = createFor (juce::AudioProcessor::wrapperType_AudioUnit);

    // The input must equal the output as a set of speakers, not just in number: 5.1 and 6.0 both
    // have six channels and are refused. The side chain may differ from both, but the limit of 128
    // holds for it as well.
    const struct
    {
        Layout input, sideChain, output;
        bool inVst3, inAax, inAudioUnit;
    } cases[] {
        { Layout::mono(), {}, Layout::mono(), true, true, true },
        { Layout::create5point1(), Layout::stereo(), Layout::create5point1(), true, true, true },
        { Layout::ambisonic (7), Layout::mono(), Layout::ambisonic (7), true, true, true },
        { Layout::create5point1(), {}, Layout::create7point1(), false, false, false },
        { Layout::create5point1(), {}, Layout::create6point0(), false, false, false },
        { discrete (128), discrete (128), discrete (128), true, false, true },
        { withoutFirst, {}, withoutFirst, true, false, false },
        { discrete (4), {}, discrete (6), false, false, false },
        { discrete (129), {}, discrete (129), false, false, false },
        { Layout::stereo(), discrete (129), Layout::stereo(), false, false, false },
        { {}, {}, {}, false, false, false },
    };

    for (const auto& c : cases)
    {
        // Names the row by its index when an expectation fails.
        SCOPED_TRACE (&c - cases);
        const juce::AudioProcessor::BusesLayout layout { { c.input, c.sideChain }, { c.output } };
        EXPECT_EQ (vst3->checkBusesLayoutSupported (layout), c.inVst3);
        EXPECT_EQ (aax->checkBusesLayoutSupported (layout), c.inAax);
        EXPECT_EQ (audioUnit->checkBusesLayoutSupported (layout), c.inAudioUnit);
    }
}

/// A stereo bus and two 5.1 beds.
struct ModuleWithBeds : QPModuleBuses
{
    // Index 0 is the pair, and indices 1 and 2 share one description of a bed, so only the index
    // tells the two beds apart.
    int getNumInputBuses() const override { return 3; }
    int getNumSideChainBuses() const override { return 0; }
    const DUZA::BusInfo* getInputBusInfo (int index) override { return index == 0 ? &pair : &bed; }
    const DUZA::BusInfo* getSideChainBusInfo (int) override { return nullptr; }

    // A mark of -1 stands for a channel that is no LFE.
    DUZA::ChannelInfo full { .lfeMark = -1 }, lfe { .lfeMark = 0 };
    // The pair reads only the first two of these, so it has no LFE. In a bed the LFE is the fourth
    // channel.
    std::array<const DUZA::ChannelInfo*, 6> channels { &full, &full, &full, &lfe, &full, &full };
    DUZA::BusInfo pair { .numChannels = 2, .channels = channels.data() };
    DUZA::BusInfo bed { .numChannels = 6, .channels = channels.data() };
};

TEST (ProductProcessor, InTheModuleEachLfeLevelLandsOnItsBedsLfeChannel)
{
    for (const auto option : { false, true })
    {
        ModuleWithBeds buses;
        // Fourteen channels: two for the pair and six for each bed. The buses are declared before
        // the rig because the processor keeps a pointer to them and must go first.
        ProcessorRig rig (
            { .layout = Layout::discreteChannels (14), .hostedAsModule = true, .moduleHostOption = option });
        EXPECT_EQ (rig.processor.moduleLfeEntry, -1);

        rig.processor.module = &buses;
        // The list is built from the module's buses, so the module has to be set before.
        rig.processor.rebuildLfeChannelList();
        ASSERT_EQ (rig.processor.lfeChannels.size(), 2u);
        EXPECT_EQ (rig.processor.moduleLfeEntry, 0);

        rig.makeStatic();
        rig.selectInput (0, false);
        rig.set (QPParam::LFEMK, -1);
        rig.set (QPParam::LFEMK2, -2);
        rig.processor.lfeChannels[0].levelDb = 3;
        rig.processor.lfeChannels[1].levelDb = 4;

        std::vector expected (14, 0.0f);
        // The LFE of the first bed is channel 2 + 3 = 5, that of the second 2 + 6 + 3 = 11. The
        // host option decides whether the levels come from the list's own levelDb or from the two
        // parameters.
        expected[5] = option ? 3 : -1;
        expected[11] = option ? 4 : -2;
        const auto gains = rig.measureGainsDb (steadyLevels (std::vector (14, -40.0f)));

        for (size_t channel = 0; channel < gains.size(); ++channel)
            EXPECT_NEAR (gains[channel], expected[channel], 0.01f) << channel;
    }
}

TEST (InstanceName, FollowsTheTrackAndTheState)
{
    const auto rename = [] (QPPluginProcessor& processor, const char* name)
    { processor.updateTrackProperties ({ .name = name }); };

    const auto drums = createFor (juce::AudioProcessor::wrapperType_VST3);
    rename (*drums, "Audio 1");
    rename (*drums, "Drums");
    EXPECT_EQ (drums->getInstanceName(), "Drums");

    // A name of the user's own stays until the track is really renamed.
    drums->setInstanceName ("Kit");
    // The same track name again is no renaming, so "Kit" is what goes into the state.
    rename (*drums, "Drums");
    juce::MemoryBlock state;
    drums->getStateInformation (state);

    for (const auto format : { juce::AudioProcessor::wrapperType_VST3, juce::AudioProcessor::wrapperType_AAX })
    {
        const auto bass = createFor (format);
        rename (*bass, "Bass");
        bass->setStateInformation (state.getData(), (int) state.getSize());
        // Under AAX the first state restored leaves the track's name in place, and the second
        // brings the saved one. VST3 takes the saved name at once.
        EXPECT_EQ (bass->getInstanceName(), format == juce::AudioProcessor::wrapperType_AAX ? "Bass" : "Kit");

        bass->setStateInformation (state.getData(), (int) state.getSize());
        EXPECT_EQ (bass->getInstanceName(), "Kit");
    }
}

TEST (InstanceName, IsTakenOnceFromAPathUnderGenericLive)
{
    QPInstanceNaming naming ({ .isGenericLive = true });
    // Nothing follows the slash, so there is no name to take yet, and the next path still gets its
    // turn.
    EXPECT_EQ (naming.followTrack ("Brontel/"), std::nullopt);
    EXPECT_EQ (naming.followTrack ("2-Brontel/Strings"), "Strings");

    // Once a name has been set, later paths are ignored.
    naming.nameWasSet();
    EXPECT_EQ (naming.followTrack ("2-Brontel/Brass"), std::nullopt);
}

TEST (ProductProcessor, SteadyProcessingAllocatesNothing)
{
    for (const auto topology : { QPAudioKernel::singleDetector, QPAudioKernel::threeDetectors })
    {
        ProcessorRig rig ({ .layout = Layout::create7point1point4() });
        rig.kernel.setTopology (topology, 1);
        // Membership in a group with every entry linked makes the exchange of linked values part
        // of what is counted.
        rig.processor.restoreGroupMembership ("All",
                                              [] (QPLinkGroup& group)
                                              {
                                                  for (auto& entry : group.entries)
                                                      entry.linked = true;
                                              });

        if (topology == QPAudioKernel::threeDetectors)
            rig.pretendEditorIsOpen();

        // Twelve channels of 7.1.4 and two of side chain, long enough for the largest block below.
        juce::AudioBuffer<float> audio (14, 9000);
        juce::MidiBuffer midi;
        juce::Random random (1);
        // Declared after the buffers and the rig, so that only the loop is counted. Anything added
        // to the loop must do without the heap as well.
        const AllocationCounter counter;

        for (auto i = 0; i < 100; ++i)
        {
            for (size_t parameter = 0; parameter < QPParam::count; ++parameter)
                rig.kernel.getParameter (parameter).setValue (random.nextFloat());

            rig.kernel.detectorTimes[0].lookAheadTime = random.nextFloat() * 100.0f;
            rig.kernel.externalSideChain = random.nextBool();
            rig.kernel.inputSelected[3] = random.nextBool();

            // Refers to the memory of the large buffer, and JUCE keeps this few channel pointers
            // inside the object, so the block itself allocates nothing. Every tenth block has 9000
            // samples, the others from 0 to 599, so empty blocks can occur too.
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 14,
                                            i % 10 == 0 ? 9000 : random.nextInt (600));

            for (auto channel = 0; channel < 14; ++channel)
                juce::FloatVectorOperations::fill (block.getWritePointer (channel), random.nextFloat(),
                                                   block.getNumSamples());

            rig.processor.processBlock (block, midi);
        }

        EXPECT_EQ (counter.allocations, 0u);
    }
}

TEST (ProductProcessor, TheWidestInstanceTakesLessThan64Megabytes)
{
    constexpr size_t megabyte = 1000 * 1000;
    // Declared before the rig, so that its construction counts.
    const AllocationCounter counter;
    ProcessorRig rig ({ .layout = Layout::discreteChannels (128), .sideChain = Layout::discreteChannels (128) });
    rig.play (noise(), 64);

    RecordProperty ("bytes", std::to_string (counter.bytes));
    // The count includes memory that was freed again, so the instance holds no more than this at a
    // time from what this thread has requested.
    EXPECT_LT (counter.bytes, 64 * megabyte);
    EXPECT_GT (counter.bytes, 10 * megabyte) << "The counter is not seeing the delay lines";
}
} // namespace
