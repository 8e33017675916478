// What the kernel puts into presets and into the plug-in's state, and what it makes of what comes back.

#include "platform/SystemFolders.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
/// Gives every parameter and detector time a value of its own.
void dialIn (ProcessorRig& rig)
{
    // Normalised values: parameter 0 gets 1/64 and parameter 31 gets 0.5. No two are set alike, so
    // a value that lands under the wrong parameter shows up as a difference.
    for (size_t i = 0; i < QPParam::count; ++i)
        rig.kernel.getParameter (i).setValue ((float) (i + 1) / 64.0f);

    for (size_t d = 0; d < 3; ++d)
    {
        // The times, 10.5 to 12.5 and 1.25 to 3.25, are exact in binary, so they can be compared
        // for equality even after a trip through text.
        rig.kernel.detectorTimes[d].rmsTime = 10.5f + (float) d;
        rig.kernel.detectorTimes[d].lookAheadTime = 1.25f + (float) d;
        rig.kernel.detectorTimes[d].linkRmsLookAhead = d == 1;
    }

    rig.kernel.setTopology (QPAudioKernel::threeDetectors, 1);
}

// In frames at 48 kHz. The linked middle detector looks ahead by its RMS time of 11.5 ms, which is
// longer than the 1.25 and 3.25 ms of the others: 11.5 * 48 = 552. Without the link, the longest
// would be 3.25 ms, or 156 frames.
constexpr auto dialledInLatency = 552;

void expectDialledInDetectors (const QPAudioKernel& kernel)
{
    EXPECT_EQ (kernel.topology, QPAudioKernel::threeDetectors);

    for (size_t d = 0; d < 3; ++d)
    {
        EXPECT_EQ (kernel.detectorTimes[d].rmsTime, 10.5f + (float) d);
        EXPECT_EQ (kernel.detectorTimes[d].lookAheadTime, 1.25f + (float) d);
        EXPECT_EQ (kernel.detectorTimes[d].linkRmsLookAhead, d == 1);
    }
}

// The reference points into `state`, so a stored value can also be changed through it. Spc0 holds
// the index that tells apart entries sharing one tag, such as the channels of m_scInputGain.
juce::XmlElement& findEntry (juce::XmlElement& state, int set, const char* key, const juce::String& path = {})
{
    for (auto* entry : state.getChildElement (set)->getChildWithTagNameIterator (key))
        if (entry->getStringAttribute ("Spc0") == path)
            return *entry;

    // The exception fails the calling test, as a reference cannot stand for "not found".
    throw std::out_of_range (key);
}

// Positions among the state's child elements: first the values that the snapshots share, then
// those of the first snapshot.
constexpr auto mainSet = 0, snapshotA = 1;

TEST (KernelPresets, KeepTheirFileFormat)
{
    ProcessorRig rig;
    const auto preset = rig.kernel.createPreset();
    juce::StringArray attributes;

    // Names, order and values go into one string, so a renamed or moved attribute fails the test.
    // Rounding keeps the spelling of a float out of the comparison.
    for (auto i = 0; i < preset.getNumAttributes(); ++i)
        attributes.add (preset.getAttributeName (i) + "="
                        + juce::String (juce::roundToInt (preset.getAttributeValue (i).getDoubleValue())));

    EXPECT_EQ (preset.getTagName(), "orvaneAudioQPCPreset");
    EXPECT_EQ (attributes.joinIntoString (" ").toStdString(),
               "topology=0 ratioAbove=5 ratioBelow=1 makeup=0 amakeup=1 kneeAbove=0 kneeBelow=0 rangeAbove=90 "
               "rangeBelow=90 mhp=5 mlp=24000 mhpo=6 mlpo=6 threshAbove=-18 threshBelow=-18 filt=1 "
               "attackFast=20 holdFast=0 releaseFast=20 lookaheadFast=0 lrmsFast=0 rmsFast=0 driveFast=0 "
               "attackMid=20 holdMid=0 releaseMid=20 lookaheadMid=0 lrmsMid=0 rmsMid=0 driveMid=0 "
               "attackSlow=20 holdSlow=0 releaseSlow=20 lookaheadSlow=0 lrmsSlow=0 rmsSlow=0 driveSlow=0 "
               "GIlimit=12 GRlimit=-12 GIlimitOnOff=1 GRlimitOnOff=0 link=100 peakmode=0 "
               "scfilt=1 schp=5 sclp=24000 schpo=6 sclpo=6 linkf=1 MS=0 MSDRV=0 MSMK=0");
}

TEST (KernelPresets, CarryTheSoundButNotTheLevels)
{
    // Only the source is dialled in. Whatever the preset does not carry must therefore still be at
    // its default in the target.
    ProcessorRig source, target;
    dialIn (source);
    target.kernel.loadPreset (source.kernel.createPreset());

    for (size_t i = 0; i < QPParam::count; ++i)
    {
        const auto& parameter = target.kernel.getParameter (i);
        const auto stays = juce::StringArray { "ingain", "mix", "LFEMK", "LFEMK2" }.contains (parameter.id);
        EXPECT_NEAR (parameter.getValue(),
                     stays ? parameter.getStoredDefault() : source.kernel.getParameter (i).getValue(), 1e-5f)
            << parameter.id;
    }

    expectDialledInDetectors (target.kernel);
    // No audio has been played, so the load itself has to work out the latency.
    EXPECT_EQ (target.processor.getLatencySamples(), dialledInLatency);
    EXPECT_TRUE (target.processor.hostRefreshPending);
}

TEST (KernelPresets, MissingAndWildValuesStillGiveSound)
{
    ProcessorRig rig;
    dialIn (rig);
    // A third detector exists only in the three-detector topology. Topology 7 is unknown and falls
    // back to a single detector, so the selection has to fall back to 1 with it.
    rig.processor.selectedDetector = 3;
    rig.kernel.loadPreset (*juce::parseXML (R"(<orvaneAudioQPCPreset topology="7" filt="1" scfilt="1" mhpo="900"
        mlpo="-50" mlp="1e9" attackFast="-1" lookaheadFast="5000" rmsFast="-3" rmsMid="nan" rmsSlow="1e300"/>)"));

    const auto& times = rig.kernel.detectorTimes;
    EXPECT_EQ (rig.kernel.topology, QPAudioKernel::singleDetector);
    EXPECT_EQ (rig.processor.selectedDetector, 1);
    // A missing attribute reads as 0, not as the default, which is -18 for this parameter.
    EXPECT_EQ (rig.get (QPParam::threshAbove), 0.0f);
    // Finite times are brought into their range: 5000 becomes 100 and -3 becomes 0.
    EXPECT_EQ (times[0].lookAheadTime, 100.0f);
    EXPECT_EQ (times[0].rmsTime, 0.0f);
    // Neither "nan" nor 1e300, which is too large for a float, is taken: these detectors keep the
    // 11.5 and 12.5 from dialIn. The look-ahead missing beside them does change, from 2.25 to 0.
    EXPECT_EQ (times[1].rmsTime, 11.5f);
    EXPECT_EQ (times[1].lookAheadTime, 0.0f);
    EXPECT_EQ (times[2].rmsTime, 12.5f);

    // Presets leave the input gain alone, so the value from dialIn is still set and has to go
    // before the gain is measured against 0 dB.
    rig.set (QPParam::ingain, 0);
    EXPECT_NEAR (rig.measureGainsDb (sine (1000, -20))[0], 0.0f, 0.05f);
}

TEST (KernelPresets, BothSnapshotsStartFromTheDefaultPreset)
{
    // create() also makes the folders above the file.
    const auto file = OV::getSharedDataFolder().getChildFile ("Orvane Audio/Brontel/Presets/Init.xml");
    ASSERT_TRUE (file.create());

    ProcessorRig author;
    dialIn (author);
    ASSERT_TRUE (author.kernel.presetHandler->savePreset (file));

    // Built only after the file is saved, because an instance takes up the default preset while it
    // is being constructed.
    ProcessorRig rig;
    EXPECT_EQ (rig.processor.getLatencySamples(), dialledInLatency);

    for (const auto snapshot : { 0, 1 })
    {
        rig.processor.getStateHandler().switchToSnapshot (snapshot);
        expectDialledInDetectors (rig.kernel);
        EXPECT_NEAR (rig.get (QPParam::threshAbove), author.get (QPParam::threshAbove), 1e-3f);
        EXPECT_EQ (rig.kernel.presetHandler->getPresetName(), "Init");
    }
}

TEST (KernelState, ARestoredInstanceSoundsTheSame)
{
    ASSERT_TRUE (OV::getSharedDataFolder().getChildFile ("Orvane Audio/Brontel/Presets").createDirectory());
    const RigOptions options { .layout = juce::AudioChannelSet::create5point1(),
                               .sideChain = juce::AudioChannelSet::discreteChannels (40) };

    ProcessorRig source (options), target (options);
    dialIn (source);
    source.set (QPParam::ingain, 0);
    source.kernel.presetHandler->setPresetName ("Glue");
    source.kernel.externalSideChain = true;
    source.kernel.inputSelectorLinked = false;
    source.selectInput (1, false);
    source.kernel.scInputSelected[30] = false;
    source.kernel.scInputGain[39] = 2.5f;

    auto state = source.saveState();
    target.restoreState (state);

    expectDialledInDetectors (target.kernel);
    // The LFE is channel 3 of 5.1. With input 1 deselected, it moves up to place 2 among the
    // channels that the engine gets.
    EXPECT_EQ (target.kernel.engine.lfeChannel, 2);
    EXPECT_EQ (target.processor.getLatencySamples(), dialledInLatency);
    // With false, the order of the attributes counts as well.
    EXPECT_TRUE (target.saveState().isEquivalentTo (&state, false));
    // Exact equality. Neither instance has played anything yet, and noise() has to give the same
    // signal at both calls.
    EXPECT_TRUE (target.play (noise(), 12000) == source.play (noise(), 12000));

    // Saved sessions hold these keys, so they must stay as they are. Detectors count from 1 here,
    // so rms3 is detectorTimes[2] with 12.5, while channels count from 0.
    const std::tuple<int, const char*, const char*, const char*> entries[] {
        { mainSet, "ExtSC", "", "1" },
        { mainSet, "InputSelectorLinked", "", "0" },
        { mainSet, "m_inputSelected", "1", "0" },
        { mainSet, "m_scInputSelected", "30", "0" },
        { mainSet, "m_scInputGain", "39", "2.5" },
        { snapshotA, "Topology", "", "1" },
        { snapshotA, "rms3", "", "12.5" },
        { snapshotA, "lrms2", "", "1" },
        { snapshotA, "lookAhead1", "", "1.25" },
        { snapshotA, "PRESETNAME", "", "Glue" },
    };

    for (const auto& [set, key, path, value] : entries)
        EXPECT_EQ (findEntry (state, set, key, path).getStringAttribute ("value"), value) << key;
}

TEST (KernelState, SnapshotsSwitchTheDetectorsButNotTheRoutingOrTheInputGain)
{
    ProcessorRig rig;
    dialIn (rig);
    rig.set (QPParam::ingain, 6);
    rig.selectInput (1, false);

    std::vector<int> fades;
    rig.kernel.topologyChanged.connect (&rig, [&fades] (int fadeMs) { fades.push_back (fadeMs); });

    // The second snapshot was never dialled in, so it brings the defaults, a single detector
    // without look-ahead. The mix switches too, although presets leave it alone.
    rig.processor.getStateHandler().switchToSnapshot (1);
    EXPECT_EQ (fades, std::vector { 1 });
    EXPECT_EQ (rig.kernel.topology, QPAudioKernel::singleDetector);
    EXPECT_EQ (rig.processor.getLatencySamples(), 0);
    EXPECT_EQ (rig.get (QPParam::mix), 100.0f);
    EXPECT_EQ (rig.get (QPParam::ingain), 6.0f);
    EXPECT_FALSE (rig.kernel.inputSelected[1]);

    rig.processor.getStateHandler().switchToSnapshot (0);
    expectDialledInDetectors (rig.kernel);
    EXPECT_EQ (rig.processor.getLatencySamples(), dialledInLatency);
}

TEST (KernelState, TheLatencyIsRightAtActivation)
{
    // At 44.1 kHz the same 11.5 ms are about 507 frames. The state has to carry times rather than
    // frames to give 552 at the target's 48 kHz.
    ProcessorRig source ({ .sampleRate = 44100 });
    dialIn (source);
    juce::MemoryBlock state;
    source.processor.getStateInformation (state);

    const auto target = std::make_unique<QPPluginProcessor>();
    // The state arrives before the sample rate does, so the latency can be settled only in
    // prepareToPlay.
    target->setStateInformation (state.getData(), (int) state.getSize());
    target->prepareToPlay (48000, 512);
    EXPECT_EQ (static_cast<juce::AudioProcessor&> (*target).getLatencySamples(), dialledInLatency);
}

TEST (KernelState, StoredValuesAreLimited)
{
    ProcessorRig rig;
    dialIn (rig);
    auto state = rig.saveState();
    const auto store = [&state] (int set, const char* key, const char* path, const char* value)
    { findEntry (state, set, key, path).setAttribute ("value", value); };

    // A number that is no known topology gives the single detector.
    store (snapshotA, "Topology", "", "2");
    // Cut to 100 ms, which is 4800 frames at 48 kHz.
    store (snapshotA, "lookAhead1", "", "1e6");
    store (snapshotA, "rms2", "", "inf");
    store (mainSet, "m_scInputGain", "0", "1e9");
    store (mainSet, "m_scInputGain", "1", "-1");
    store (mainSet, "m_scInputGain", "2", "nan");
    rig.restoreState (state);

    EXPECT_EQ (rig.kernel.topology, QPAudioKernel::singleDetector);
    EXPECT_EQ (rig.processor.getLatencySamples(), 4800);
    EXPECT_EQ (rig.kernel.detectorTimes[1].rmsTime, 11.5f);
    // The highest gain is +36 dB, and 10^(36/20) is 63.096. A negative gain becomes 0, and one
    // that is not a number gives unity.
    EXPECT_NEAR (rig.kernel.scInputGain[0], 63.096f, 0.001f);
    EXPECT_EQ (rig.kernel.scInputGain[1], 0.0f);
    EXPECT_EQ (rig.kernel.scInputGain[2], 1.0f);

    // The routing is taken whole, and its absence of detector channels reaches the latency; or it is not taken at all.
    state.getChildElement (mainSet)->deleteAllChildElementsWithTagName ("m_scInputSelected");
    rig.restoreState (state);
    EXPECT_EQ (rig.processor.getLatencySamples(), 0);

    store (mainSet, "ExtSC", "", "1");
    // ExtSC alone would switch the side chain on. Without this entry the routing is refused as a
    // whole, so the flag keeps its earlier false.
    state.getChildElement (mainSet)->deleteAllChildElementsWithTagName ("InputSelectorLinked");
    rig.restoreState (state);
    EXPECT_FALSE (rig.kernel.externalSideChain);
}
} // namespace
