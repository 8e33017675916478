// The built bundle, as JUCE's VST3 host sees it.

#include "tests/hosts/CloseVst3Editor.h"
#include "tests/hosts/RemoteInput.h"
#include "tests/support/EditorRig.h"
#include "tests/support/TestDesktop.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
using Layout = juce::AudioChannelSet;

// Loads the bundle afresh for each test, and offers ways to automate it, measure its gain and edit
// its saved state. The state helpers have to go through two layers, the host's document and the
// plug-in's own inside it.
class Vst3 : public testing::Test
{
protected:
    void SetUp() override
    {
        format.findAllTypesForFile (types, BRONTEL_VST3_BUNDLE);
        ASSERT_EQ (types.size(), 1);
        plugin = load();
        ASSERT_NE (plugin, nullptr);
    }

    std::unique_ptr<juce::AudioPluginInstance> load()
    {
        // Each call makes a new instance, which lets a test load a state into one that has seen
        // none of the earlier changes.
        return format.createInstanceFromDescription (*types[0], 48000, blockSize);
    }

    static juce::AudioProcessorParameter& find (juce::AudioProcessor& processor, const juce::String& name)
    {
        for (auto* parameter : processor.getParameters())
            if (parameter->getName (128) == name)
                return *parameter;

        // Throwing makes a misspelt or renamed parameter fail the test at once, and lets the
        // function return a reference.
        throw std::out_of_range (name.toStdString());
    }

    void automate (const juce::String& name, const juce::String& text)
    {
        auto& parameter = find (*plugin, name);
        // The text is converted by the parameter itself, so tests can write "-3" instead of a
        // normalised value.
        parameter.setValue (parameter.getValueForText (text));
    }

    /// Feeds constants until the output has settled, and returns the gain of each main channel in dB.
    std::vector<float> measureGainsDb (float mainDb, float sideChainDb)
    {
        const auto numMain = plugin->getMainBusNumInputChannels();
        // The buffer holds all input channels, the side chain's after the main ones, which is why
        // the channel number selects the level below.
        juce::AudioBuffer<float> audio (plugin->getTotalNumInputChannels(), blockSize);
        juce::MidiBuffer midi;

        // 50 blocks of 512 are 25600 samples, a little over half a second at 48000. The input is
        // written anew each time because processing overwrites it.
        for (auto block = 0; block < 50; ++block)
        {
            for (auto channel = 0; channel < audio.getNumChannels(); ++channel)
                std::fill_n (audio.getWritePointer (channel), blockSize,
                             juce::Decibels::decibelsToGain (channel < numMain ? mainDb : sideChainDb));

            plugin->processBlock (audio, midi);
        }

        std::vector<float> gains;

        for (auto channel = 0; channel < numMain; ++channel)
            gains.push_back (juce::Decibels::gainToDecibels (audio.getSample (channel, blockSize - 1)) - mainDb);

        return gains;
    }

    /// Lets constants through to the detector, and the curve alone decide the gain.
    void automateToPlainCurve()
    {
        for (const auto* name : { "Auto Makeup", "Filters On/Off", "SC Filters On/Off" })
            automate (name, "0");
    }

    /// The plug-in's state with some of its own entries replaced, inside the host's wrapping.
    juce::MemoryBlock stateWith (std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        using Processor = juce::AudioProcessor;
        juce::MemoryBlock wrapped, own;
        plugin->getStateInformation (wrapped);

        const auto wrapper = Processor::getXmlFromBinary (wrapped.getData(), (int) wrapped.getSize());
        // The component's element holds the plug-in's state as Base64 text, which decodes to a
        // binary form of its own XML. After the edit the same steps are taken in reverse order.
        auto* component = wrapper->getChildByName ("IComponent")->getFirstChildElement();
        own.fromBase64Encoding (component->getText());
        const auto state = Processor::getXmlFromBinary (own.getData(), (int) own.getSize());

        // The replacement is made in each set of the document, and a key that a set does not have
        // is skipped there.
        for (auto* set : state->getChildIterator())
            for (const auto& [key, value] : entries)
                if (auto* entry = set->getChildByName (key))
                    entry->setAttribute ("value", value);

        Processor::copyXmlToBinary (*state, own);
        component->setText (own.toBase64Encoding());
        Processor::copyXmlToBinary (*wrapper, wrapped);
        return wrapped;
    }

    /// The plug-in's own document of the state, unwrapped.
    std::unique_ptr<juce::XmlElement> ownState()
    {
        using Processor = juce::AudioProcessor;
        juce::MemoryBlock wrapped, own;
        plugin->getStateInformation (wrapped);

        const auto wrapper = Processor::getXmlFromBinary (wrapped.getData(), (int) wrapped.getSize());
        own.fromBase64Encoding (wrapper->getChildByName ("IComponent")->getFirstChildElement()->getText());
        return Processor::getXmlFromBinary (own.getData(), (int) own.getSize());
    }

    /// The host's wrapping of the plug-in's state, holding another document of the plug-in's own.
    juce::MemoryBlock wrapState (const juce::XmlElement& document)
    {
        using Processor = juce::AudioProcessor;
        juce::MemoryBlock wrapped, own;
        // A current state supplies the wrapping, so only the component's text has to be exchanged
        // and the rest stays as the host wrote it.
        plugin->getStateInformation (wrapped);

        const auto wrapper = Processor::getXmlFromBinary (wrapped.getData(), (int) wrapped.getSize());
        Processor::copyXmlToBinary (document, own);
        wrapper->getChildByName ("IComponent")->getFirstChildElement()->setText (own.toBase64Encoding());
        Processor::copyXmlToBinary (*wrapper, wrapped);
        return wrapped;
    }

    static constexpr int blockSize = 512;

    // The format is declared before the plug-in, so it outlives the instance created through it.
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F (Vst3, HasItsIdentityAndParameters)
{
    // The description found by the scan and the one reported by the loaded instance have to agree.
    for (const auto& description : { *types[0], plugin->getPluginDescription() })
    {
        EXPECT_EQ (description.name, "brontel ZPK");
        EXPECT_EQ (description.manufacturerName, "Orvane Audio");
        EXPECT_EQ (description.version, "1.0.5a");
        EXPECT_EQ (description.category, "Fx|Dynamics");
        EXPECT_FALSE (description.isInstrument);
    }

    // The class ID ends in the manufacturer's and the plug-in's code.
    const auto moduleInfo = juce::File (BRONTEL_VST3_BUNDLE).getChildFile ("Contents/Resources/moduleinfo.json");
    // The code's eight characters are compared as hexadecimal digits without spaces, and in either
    // case, since the file may use upper or lower.
    EXPECT_TRUE (moduleInfo.loadFileAsString().containsIgnoreCase (juce::String::toHexString ("KTZWBNZK", 8, 0)));
    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi());

    // JUCE's client adds the bypass.
    const auto& parameters = plugin->getParameters();
    // Indices 0 to 45 are the real parameters, 46 is the one named as not to be used, and 47 is
    // the bypass.
    ASSERT_EQ (parameters.size(), 46 + 2);
    EXPECT_EQ (parameters[0]->getName (128), "Input Gain");
    EXPECT_EQ (parameters[1]->getCurrentValueAsText() + parameters[1]->getLabel(), "-18dB");
    EXPECT_EQ (parameters[17]->getNumSteps(), 6);
    EXPECT_EQ (parameters[45]->getName (128), "Peak Mode");
    EXPECT_EQ (parameters[46]->getName (128), "DO_NOT_USE");
    EXPECT_EQ (parameters[47], plugin->getBypassParameter());
}

TEST_F (Vst3, FollowsAutomationFromMonoTo64Channels)
{
    // Seventh-order ambisonics has (7 + 1) squared, that is 64, channels.
    for (const auto& layout : { Layout::mono(), Layout::stereo(), Layout::ambisonic (7) })
    {
        // The layout may change only while the plug-in is not prepared, so resources are released
        // before and prepared again after.
        plugin->releaseResources();
        ASSERT_TRUE (plugin->setBusesLayout ({ { layout, Layout::disabled() }, { layout } }));
        plugin->prepareToPlay (48000, blockSize);
        automateToPlainCurve();

        for (const auto ratio : { 2, 4 })
        {
            automate ("Ratio Above", juce::String (ratio));

            for (const auto gain : measureGainsDb (-6, -100))
                EXPECT_NEAR (gain, 12.0f / (float) ratio - 12.0f, 0.02f) << layout.getDescription();
        }
    }
}

TEST_F (Vst3, AStateBringsItsSideChainAndLatencyTo714)
{
    automateToPlainCurve();
    automate ("LFE Level", "-3");
    plugin->prepareToPlay (48000, blockSize);
    // A VST3 host hands parameter changes to the processor along with the audio, so some blocks
    // are played before the state is taken.
    measureGainsDb (-30, -6);
    const auto state = stateWith ({ { "ExtSC", "1" }, { "lookAhead1", "5" } });

    // A new instance replaces the automated one, so what it shows below can have come only from
    // the state.
    plugin = load();
    const auto layout = Layout::create7point1point4();
    ASSERT_TRUE (plugin->setBusesLayout ({ { layout, Layout::stereo() }, { layout } }));
    plugin->setStateInformation (state.getData(), (int) state.getSize());
    plugin->prepareToPlay (48000, blockSize);

    // The look-ahead of 5 ms is 240 samples at 48000, and the 10 ms set later are 480.
    EXPECT_EQ (plugin->getLatencySamples(), 240);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 1.0);
    EXPECT_NEAR (find (*plugin, "LFE Level").getCurrentValueAsText().getFloatValue(), -3.0f, 1e-3f);

    const auto gains = measureGainsDb (-30, -6);
    ASSERT_EQ (gains.size(), 12u);

    // The side chain's -6 dB is 12 dB above the threshold, and a reduction of 9.6 dB is what 5:1
    // makes of that. The LFE channel loses another 3 dB through its level, although the main
    // signal itself is below the threshold.
    for (auto channel = 0; channel < 12; ++channel)
        EXPECT_NEAR (gains[(size_t) channel], layout.getTypeOfChannel (channel) == Layout::LFE ? -12.6f : -9.6f, 0.02f);

    // A change while running reaches the host too.
    const auto later = stateWith ({ { "lookAhead1", "10" } });
    plugin->setStateInformation (later.getData(), (int) later.getSize());
    // The new latency may arrive later through the message loop, so it is waited for and not read
    // at once.
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return plugin->getLatencySamples() == 480; }));
}

TEST_F (Vst3, ADamagedStateLeavesBothSnapshots)
{
    const auto describe = [] (const juce::XmlElement& document)
    {
        juce::StringArray sets;

        for (const auto* set : document.getChildIterator())
            sets.add (set->getTagName() + (set->getNumChildElements() > 1 ? "" : " (empty)"));

        return sets.joinIntoString (", ");
    };

    // The root has the plug-in's name but none of the sets it should contain, so all three have to
    // be filled in by the plug-in.
    const auto damaged = juce::parseXML ("<brontelZPK_pluginstate><a/><b/></brontelZPK_pluginstate>");
    const auto state = wrapState (*damaged);
    plugin->setStateInformation (state.getData(), (int) state.getSize());

    // Until the message thread has restored it, a save gives the document as it came.
    ASSERT_TRUE (TestDesktop::waitUntil ([&] { return describe (*ownState()).startsWith ("ParameterSet0"); }));
    const auto saved = ownState();
    EXPECT_EQ (describe (*saved), "ParameterSet0, ParameterSet1, ParameterSet2");
    // This is a copy, renamed because the comparison includes the tag name. What remains to differ
    // is the content, with attributes in the same order.
    auto snapshotB = *saved->getChildElement (2);
    snapshotB.setTagName ("ParameterSet1");
    EXPECT_TRUE (snapshotB.isEquivalentTo (saved->getChildElement (1), false)) << "B is a copy of A";
}

/// The editor is in a window of the host, and belongs to the bundle's copy of JUCE.
class Vst3Editor : public Vst3, private juce::AudioProcessorParameter::Listener
{
protected:
    void SetUp() override
    {
        // A failed assertion in the base only returns from that function, so without this check
        // the lines below would go on with a null plug-in.
        ASSERT_NO_FATAL_FAILURE (Vst3::SetUp());
        plugin->prepareToPlay (48000, blockSize);
        threshold().addListener (this);
        // The setting is made before the editor is created, so that it already applies when the
        // editor opens.
        showHelpPagesAtStart (false);

        editor.reset (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->setTopLeftPosition (100, 100);
        editor->addToDesktop (0);
        editor->setVisible (true);
    }

    // This runs before the members are destroyed, while the plug-in behind the editor still
    // exists.
    void TearDown() override { closeVst3Editor (editor); }

    juce::AudioProcessorParameter& threshold() const { return *plugin->getParameters()[1]; }

    juce::Point<int> onScreen (juce::Point<int> logical) const
    {
        // Positions are given for a width of 1000. At 1500 the point (244, 170) becomes (366,
        // 255), and multiplying before dividing keeps the integers from losing the fraction of the
        // scale.
        return editor->getScreenPosition() + logical * editor->getWidth() / 1000;
    }

    float getBrightness (juce::Point<int> logical) const
    {
        return TestDesktop::capture (juce::Rectangle (1, 1) + onScreen (logical)).getPixelAt (0, 0).getBrightness();
    }

    /// Plays until the input meter shows the level, and the picture reaches the window's far corner.
    bool showsLevel (float levelDb)
    {
        constexpr juce::Point atMinus9Db (141, 145), aboveMinus6Db (141, 130), corner (997, 557);

        return TestDesktop::waitUntil (
            [&]
            {
                // Audio is played anew at each check, so the meter keeps getting the level. For -6
                // dB the point at -9 must be lit and the one above -6 dark; for -60 dB both are
                // dark.
                measureGainsDb (levelDb, -100);
                return (getBrightness (atMinus9Db) > 0.7f) == (levelDb > -9) && getBrightness (aboveMinus6Db) < 0.2f
                       && getBrightness (corner) > 0.5f;
            },
            60000);
    }

    /// Returns the turns of the message loop that it took for the release to arrive.
    int dragThreshold (int distance)
    {
        constexpr juce::Point knob (244, 170);

        input.moveMouse (onScreen (knob));
        input.setButton (RemoteInput::left, true);
        input.moveMouse (onScreen (knob.translated (0, distance / 2)));
        input.moveMouse (onScreen (knob.translated (0, distance)));
        // The release is sent only after the gesture has begun, or the wait for its end could
        // succeed before the press had arrived.
        EXPECT_TRUE (TestDesktop::waitUntil ([this] { return thresholdIsHeld; }));

        // The host is busy for a few frames, so that the render thread is the first to read the release.
        input.setButton (RemoteInput::left, false);
        juce::Thread::sleep (100);

        auto turns = 0;
        // The condition counts its own calls, so a release that is already there gives 1 and a
        // late one gives the number of checks it took.
        EXPECT_TRUE (TestDesktop::waitUntil ([&] { return ++turns, ! thresholdIsHeld; }));
        return turns;
    }

    const RemoteInput input;
    std::unique_ptr<juce::AudioProcessorEditor> editor;

private:
    void parameterValueChanged (int, float) override {}
    // The flag follows the begin and end of the threshold's gesture, the only parameter listened
    // to, and dragThreshold waits on it.
    void parameterGestureChanged (int, bool began) override { thresholdIsHeld = began; }

    bool thresholdIsHeld = false;
};

TEST_F (Vst3Editor, ShowsLiveMetersAndTakesDragsAtTheHostsScale)
{
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (1000, 560));

    for (const auto scale : { 1.5f, 2.0f, 1.0f })
    {
        SCOPED_TRACE (scale);
        editor->setScaleFactor (scale);
        ASSERT_TRUE (showsLevel (-6));
        // The size is checked only after the picture has appeared, which gives the new scale time
        // to arrive: 1.5 makes it 1500 by 840.
        EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (1000, 560) * scale);
        TestDesktop::savePicture (TestDesktop::capture (editor->getScreenBounds()), "vst3-" + juce::String (scale));

        // The drags add up over the scales, so each is measured against the value just before it.
        // Moving down has to lower it by more than 0.03.
        const auto before = threshold().getValue();
        dragThreshold (30);
        EXPECT_LT (threshold().getValue(), before - 0.03f);
    }

    EXPECT_TRUE (showsLevel (-60));
}

TEST_F (Vst3Editor, NoReleaseWaitsForTheNextEvent)
{
    ASSERT_TRUE (showsLevel (-6));

    // A forgotten one is found by chance in the end, hundreds of turns later.
    auto numLate = 0;

    // Alternating directions bring the knob back each time, so it does not run into the end of its
    // range and stop changing.
    for (const auto distance : { 20, -20, 20, -20, 20, -20, 20, -20 })
        numLate += dragThreshold (distance) > 20 ? 1 : 0;

    // Two of the eight releases may take more than 20 turns, which leaves room for a busy machine
    // but not for a regular delay.
    EXPECT_LE (numLate, 2);
}
} // namespace
