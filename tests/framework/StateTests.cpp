/*
 * Checks how plug-in state and presets are saved, restored and refused. The `State` tests build a
 * project with a separate processor, often alter its XML, load it into the fixture's processor and
 * compare values or a new save. The `StateThreads` tests do so with loads, saves or callbacks on
 * other threads, where the moment at which messages run matters. The `Presets` tests make the
 * fixture itself the data source of a PresetHandler and work on real files below the data folder.
 */
#include "framework/PresetHandler.h"
#include "tests/framework/SmallProduct.h"

#include <thread>

namespace
{
using namespace SmallProduct;

juce::MemoryBlock toChunk (const juce::XmlElement& document)
{
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (document, chunk);
    return chunk;
}

/// Whatever the bytes are.
juce::MemoryBlock wrapText (const std::string& text)
{
    // Builds the header by hand, magic number and then length, because `copyXmlToBinary` takes
    // only a finished XML element and could not carry malformed text. Nothing is appended, so the
    // text ends exactly where the chunk does.
    juce::MemoryOutputStream chunk;
    chunk.writeInt (0x21324356);
    chunk.writeInt (static_cast<int> (text.size()));
    chunk.write (text.data(), text.size());
    return chunk.getMemoryBlock();
}

/// Texts on which JUCE's parser overflows the stack, hangs, reads past the end, asserts, or drops attributes in
/// silence.
std::vector<std::string> makeTreacherousTexts (const std::string& root)
{
    // The root tag is the one the reader expects, so a refusal has to come from what follows it
    // and not from a foreign name.
    const auto open = "<" + root + ">", close = "<a/></" + root + ">";

    return { open + juce::String::repeatedString ("<a>", 100000).toStdString(),
             open + juce::String::repeatedString ("<a b='</a>'><!--</a>-->", 100000).toStdString(),
             open + "<?x?>text" + close,
             R"(<!DOCTYPE a [<!ENTITY b "<c>&b;</c>">]>)" + open + "&b;" + close,
             open + "<a b='&#x",
             open + "<1a/>" + close,
             open + "<a -b='1'/>" + close,
             open + "<a\xff/>" + close,
             "<" + root + " a=1 level='9'>" + close };
}

std::unique_ptr<juce::XmlElement> toDocument (const juce::MemoryBlock& chunk)
{
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), static_cast<int> (chunk.getSize()));
}

/// A project with the trim at 0.1 and the ratio at `inA` in snapshot A and at 0.75 in B, which is current.
juce::MemoryBlock makeProject (float inA = 0.25f)
{
    // A processor of its own, so that the one under test still has its defaults when the project
    // is loaded. The trim belongs to the main set and is therefore set once for both snapshots.
    Processor processor;
    processor.trim.setValue (0.1f);
    processor.ratio.setValue (inA);
    processor.getStateHandler().switchToSnapshot (1);
    processor.ratio.setValue (0.75f);
    return processor.save();
}

struct State : testing::Test
{
    float ratioIn (int snapshot)
    {
        // Leaves this snapshot current, so whatever a test reads or sets afterwards concerns it.
        handler.switchToSnapshot (snapshot);
        return processor.ratio.getValue();
    }

    Processor processor;
    OV::PluginStateHandler& handler = processor.getStateHandler();
    // Destroyed before the processor, so its connections end while the signals still exist.
    OV::Receiver receiver;
};

using StateThreads = State;

TEST_F (State, TheDocumentKeepsItsForm)
{
    const auto document = toDocument (processor.save());
    // Projects that hosts have stored carry these names. A changed root tag would have them
    // refused like the foreign one in DamagedDataChangesNothing.
    EXPECT_EQ (document->getTagName(), "brontelZPK_pluginstate");
    EXPECT_EQ (document->getChildElement (2)->getTagName(), "ParameterSet2");
    // Entries refer to a parameter by its index in `Spc0`, so reordering ParameterList would
    // assign stored values to other parameters.
    EXPECT_EQ (document->getChildElement (0)->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               R"(<ParameterSet0><ParameterSetName value=""/>)"
               R"(<PluginAudioParameter Spc0="0" Spc1="name" value="Trim"/>)"
               R"(<PluginAudioParameter Spc0="0" Spc1="unit" value="dB"/>)"
               R"(<PluginAudioParameter Spc0="0" Spc1="numberOfSteps" value="0"/>)"
               R"(<PluginAudioParameter Spc0="0" Spc1="value" value="0.5"/></ParameterSet0>)");
}

TEST_F (State, AProjectComesBackOnSnapshotA)
{
    const auto project = makeProject();
    const HostLog host (processor);
    // Starts from B, so that ending on A is the work of the load and not just the initial state.
    handler.switchToSnapshot (1);
    processor.load (project);

    EXPECT_EQ (handler.getCurrentSnapshot(), 0);
    EXPECT_EQ (processor.trim.getValue(), 0.1f);
    EXPECT_EQ (processor.ratio.getValue(), 0.25f);
    // The project was saved while B was current and this save happens on A, yet both are equal:
    // the document does not tell which snapshot was current.
    EXPECT_EQ (processor.save(), project);
    EXPECT_EQ (ratioIn (1), 0.75f);
    // Neither the load nor the switch in `ratioIn` may look like an edit to the host.
    EXPECT_EQ (host.heard, "");
}

TEST_F (State, SnapshotsAreCopiedAndLeaveTheMainSetAlone)
{
    processor.load (makeProject());
    processor.trim.setValue (0.9f);
    // Source first, then destination. A is current, so the copy shows at once in the live
    // parameter.
    handler.copySnapshot (1, 0);
    EXPECT_EQ (processor.ratio.getValue(), 0.75f);

    processor.ratio.setValue (0.5f);
    // The 0.5 was set after the last switch, so the copy has to take the live value and not what A
    // held when it was loaded.
    handler.copySnapshot (0, 1);
    EXPECT_EQ (ratioIn (1), 0.5f);
    EXPECT_EQ (processor.trim.getValue(), 0.9f);
}

TEST_F (State, DamagedDataChangesNothing)
{
    const auto project = makeProject();
    auto otherMagic = project;
    otherMagic[0] = 'x';
    auto foreign = toDocument (project);
    foreign->setTagName ("other_pluginstate");

    // These are the defaults, which differ from the project's values, so even a chunk that was
    // applied in part would show.
    const auto before = processor.save();
    processor.stateAboutToBeRestored.connect (&receiver, [] { ADD_FAILURE(); });

    // In turn: nothing, the bare header, a text cut in half, a wrong magic number, a foreign root,
    // and the right root without any sets. The malformed texts follow.
    std::vector chunks { juce::MemoryBlock(),
                         juce::MemoryBlock (project.getData(), 8),
                         juce::MemoryBlock (project.getData(), project.getSize() / 2),
                         otherMagic,
                         toChunk (*foreign),
                         toChunk (juce::XmlElement ("brontelZPK_pluginstate")) };
    std::ranges::transform (makeTreacherousTexts ("brontelZPK_pluginstate"), std::back_inserter (chunks), wrapText);

    for (const auto& damaged : chunks)
    {
        processor.load (damaged);
        EXPECT_EQ (processor.save(), before);
    }
}

TEST_F (State, OddEntriesAreReadWithCare)
{
    // The root is accepted in another case, and sets count by position, whatever their tags: first
    // the main set, then A. Loose text and unknown elements between the entries are skipped.
    processor.load (wrapText (R"(<BRONTELzpk_pluginstate>text
        <Main>text<Odd/><Odd Spc1="x" value="1"/>
          <PluginAudioParameter Spc0="0" Spc1="name" value=""/>
          <PluginAudioParameter Spc0="0" Spc1="numberOfSteps" value="-1"/>
          <PluginAudioParameter Spc0="0" Spc1="value" value="nan"/></Main>
        <A><PluginAudioParameter Spc0="1" Spc1="value" value="0.9"/>
           <PluginAudioParameter Spc0="2" Spc1="name" value="Order"/>
           <PluginAudioParameter Spc0="2" Spc1="numberOfSteps" value="3"/>
           <PluginAudioParameter Spc0="2" Spc1="value" value="2"/></A></BRONTELzpk_pluginstate>)"));

    // The nan, the empty name and the negative step count are each replaced by the parameter's own
    // default.
    EXPECT_EQ (processor.trim.getValue(), 0.5f);
    EXPECT_EQ (processor.trim.getName (64), "Trim");
    EXPECT_EQ (processor.trim.getNumSteps(), juce::AudioProcessor::getDefaultNumParameterSteps());
    EXPECT_NEAR (processor.ratio.getPlainValue(), 5.0f, 1e-4f) << "it has no name entry";
    EXPECT_EQ (processor.slope.getName (64), "Order");
    // The document names this parameter but gives no unit, and the descriptor's "dB/Octave" does
    // not stand in for it.
    EXPECT_EQ (processor.slope.getLabel(), "");
    // The stored number counts steps, so 3 means four states.
    EXPECT_EQ (processor.slope.getNumSteps(), 4);
    EXPECT_EQ (processor.slope.getValue(), 2.0f);
    EXPECT_TRUE (handler.find (false, "Odd", { juce::Identifier() }).found);
}

TEST_F (State, AnyTextThatIsSavedComesBack)
{
    // With half a surrogate pair, as a host leaves it when it cuts a track's name short.
    const juce::juce_wchar characters[] { '<', '&', '"', '\'', '>', '\n', 1, 0xe6, 0x1f3b9, 0xd83c, 0 };
    // The 0 at the end of the array terminates the string; the 1 before it is a control character
    // that has to survive as well.
    const juce::String text { juce::CharPointer_UTF32 (characters) };
    const auto document = toDocument (processor.save());
    // Child 0 of the main set is its own name, so child 1 is the trim's "name" entry.
    document->getChildElement (0)->getChildElement (1)->setAttribute ("value", text);

    processor.load (toChunk (*document));
    EXPECT_EQ (processor.trim.getName (64), text);
}

TEST_F (State, MissingOrEmptySnapshotsAreMadeUp)
{
    struct Case
    {
        const char* name;
        std::function<void (juce::XmlElement&set)> changeA, changeB;
        float trim, inA, inB;
    };

    // Only renames the set. Deleting A right away would move B from index 1 + 1 to 1, and
    // `changeB` would miss it; the deletion follows once both changes are made.
    const auto remove = [] (juce::XmlElement& set) { set.setTagName ("removed"); };
    const auto empty = [] (juce::XmlElement& set) { set.deleteAllChildElements(); };
    const auto keep = [] (juce::XmlElement&) {};
    // A set that is missing or empty is filled from the nearest source: B from A, and A from the
    // live value, which is 0.6 here. So with A empty and B intact, A becomes 0.6 and B keeps 0.75.
    const std::vector<Case> cases { { "without B", keep, remove, 0.1f, 0.25f, 0.25f },
                                    { "without A and B", remove, remove, 0.1f, 0.6f, 0.6f },
                                    { "with B empty", keep, empty, 0.1f, 0.25f, 0.25f },
                                    { "with A empty", empty, keep, 0.1f, 0.6f, 0.75f },
                                    { "with both empty", empty, empty, 0.1f, 0.6f, 0.6f } };

    for (const auto& [name, changeA, changeB, trim, inA, inB] : cases)
    {
        SCOPED_TRACE (name);
        auto document = toDocument (makeProject());
        changeA (*document->getChildElement (1));
        changeB (*document->getChildElement (2));
        document->deleteAllChildElementsWithTagName ("removed");
        // The processor is reused from case to case, so the live value is set anew before each
        // load.
        processor.ratio.setValue (0.6f);
        processor.load (toChunk (*document));

        const auto saved = toDocument (processor.save());
        ASSERT_EQ (saved->getNumChildElements(), 3);

        // A set without parameters would still hold its name element, hence more than one child.
        for (const auto* set : saved->getChildIterator())
            EXPECT_GT (set->getNumChildElements(), 1) << set->getTagName();

        EXPECT_EQ (processor.trim.getValue(), trim);
        EXPECT_EQ (processor.ratio.getValue(), inA);
        // Changes A after the load to show that a B made from it is a copy of its own and does not
        // follow. The switch back then finds the 0 in A.
        processor.ratio.setValue (0.0f);
        EXPECT_EQ (ratioIn (1), inB);
        EXPECT_EQ (ratioIn (0), 0.0f);
    }

    // The sets hold nothing that the sources know, but for B's ratio.
    processor.ratio.setValue (0.3f);
    processor.load (wrapText (R"(<brontelZPK_pluginstate><a/><b/><c>
        <PluginAudioParameter Spc0="1" Spc1="name" value="Ratio"/>
        <PluginAudioParameter Spc0="1" Spc1="value" value="0.9"/></c></brontelZPK_pluginstate>)"));
    EXPECT_EQ (processor.ratio.getValue(), 0.3f);
    EXPECT_EQ (ratioIn (1), 0.9f);
    EXPECT_EQ (ratioIn (0), 0.3f);
}

TEST_F (StateThreads, ASaveGivesTheStateThatWaitsToBeRestored)
{
    const auto first = makeProject (0.3f), second = makeProject (0.4f);
    std::vector<float> restored;
    processor.ratio.valueRestored.connect (&receiver, [&] (int, float value) { restored.push_back (value); });

    // Both loads are over before this thread runs any message, so the restores are still waiting:
    // no receiver has been told, while `save` and `getValue` already answer with the second state.
    std::jthread ([&] { processor.load (first), processor.load (second); }).join();
    EXPECT_TRUE (restored.empty());
    EXPECT_EQ (processor.save(), second);
    EXPECT_EQ (processor.ratio.getValue(), 0.4f) << "a host reads the values back at once";

    runPostedMessages();
    // The first state is not skipped although the second had replaced it by then; receivers hear
    // of both, in order.
    EXPECT_EQ (restored, (std::vector { 0.3f, 0.4f }));

    // Once the restore is done, a save must follow the live values again instead of repeating the
    // state that was waiting.
    processor.trim.setValue (1.0f);
    EXPECT_NE (processor.save(), second);
}

TEST_F (StateThreads, AHostMayCallBackDuringARestore)
{
    const auto project = makeProject();
    int numCalls = 0;

    const auto callBack = [&]
    {
        EXPECT_EQ (processor.trim.getDefaultValue(), 0.5f);
        EXPECT_EQ (processor.save(), project);
        ++numCalls;
    };

    // Calls back on this thread and then on another one, and waits for that. If a restore held a
    // lock that `save` needs while it emits this signal, the join would never return.
    handler.restoreStarting.connect (&receiver, [&] { callBack(), std::jthread (callBack).join(); });
    processor.load (project);
    EXPECT_EQ (ratioIn (1), 0.75f);
    // Three emissions with two calls each, spread over the load and the switch to B.
    EXPECT_EQ (numCalls, 6);
}

TEST_F (StateThreads, SavesNeverMixTwoSnapshots)
{
    const auto project = makeProject();
    processor.load (project);

    // Its destructor requests the stop and joins at the end of the test, while the processor still
    // exists.
    const std::jthread saver (
        [&] (const std::stop_token& stop)
        {
            for (; ! stop.stop_requested(); std::this_thread::sleep_for (std::chrono::microseconds (50)))
                ASSERT_EQ (processor.save(), project);
        });

    // Goes to B and returns to A ten times, by a load on even rounds and by a switch on odd ones.
    // No value is edited, so a save at any moment has to equal the project.
    for (int i = 0; i < 10; ++i)
    {
        handler.switchToSnapshot (1);

        if (i % 2 == 0)
            processor.load (project);
        else
            handler.switchToSnapshot (0);
    }
}

TEST (ProcessorThreads, TasksAndTimerEndWithTheProcessor)
{
    const auto project = makeProject();
    std::atomic<bool> done { false };

    // Creates and destroys processors away from the message thread, which meanwhile dispatches in
    // `runMessagesUntil`. The waits grow from 0 to 1.9 ms, so that destruction meets tasks and
    // timers at different stages.
    const std::jthread hostThread (
        [&]
        {
            for (int i = 0; i < 20; ++i)
            {
                const auto processor = std::make_unique<Processor>();
                processor->requestHostRefresh();
                processor->load (project);
                std::this_thread::sleep_for (std::chrono::microseconds (100 * i));
            }

            done = true;
        });

    ASSERT_TRUE (runMessagesUntil ([&] { return done.load(); }));

    auto ran = false;
    // The temporary processor is gone at the end of this statement, before a message can run, so
    // its task must be dropped.
    Processor().postToMessageThread ([&] { ran = true; });
    runPostedMessages();
    EXPECT_FALSE (ran);
}

struct Presets : testing::Test, OV::PresetDataSource
{
    void loadPreset (const juce::XmlElement& preset) override
    {
        level = preset.getIntAttribute ("level");
        // `createPreset` does not write this attribute; the handler adds the path of the file.
        loadedPath = preset.getStringAttribute ("presetPath");
    }

    juce::XmlElement createPreset() override
    {
        juce::XmlElement preset ("smallPreset");
        preset.setAttribute ("level", level);
        return preset;
    }

    // A new handler loads "Init.xml" by itself if that file exists, which changes `level`. The
    // backslash separates folders, as in `folder` below.
    OV::PresetHandler makeHandler() { return { this, "Small\\Presets", "smallPreset", true, "Init.xml", "Maker" }; }

    // Needs XDG_DATA_HOME to be set. The first test expects this folder to be absent, whereas the
    // later ones create it and leave it behind, so the data folder has to be a fresh one.
    const juce::File folder = juce::File (std::getenv ("XDG_DATA_HOME")).getChildFile ("Maker/Small/Presets");
    int level = 0;
    juce::String loadedPath;
};

TEST_F (Presets, AMissingFolderIsNotCreated)
{
    auto handler = makeHandler();
    handler.setPresetName ("Init");

    EXPECT_EQ (handler.getPresetFolder(), nullptr);
    EXPECT_EQ (handler.getPresetName(), "");
    EXPECT_FALSE (folder.exists());
}

TEST_F (Presets, AreSavedAndLoadedByName)
{
    ASSERT_TRUE (folder.createDirectory());
    auto handler = makeHandler();
    level = 7;
    ASSERT_TRUE (handler.savePreset (folder.getChildFile ("Init.xml")));
    level = 8;
    // Just the last extension is removed, in either case, so "Brass.2.XML" is shown as "Brass.2".
    ASSERT_TRUE (handler.savePreset (folder.getChildFile ("Brass.2.XML")));
    EXPECT_EQ (handler.getPresetName(), "Brass.2");

    // Constructing this handler loads the default preset, which takes `level` from 8 back to 7.
    EXPECT_EQ (makeHandler().getPresetName(), "Init");
    EXPECT_EQ (level, 7);
    EXPECT_EQ (loadedPath, folder.getChildFile ("Init.xml").getFullPathName());
    EXPECT_EQ (OV::PresetHandler::getPresetNameOf (folder.getChildFile (".xml")), ".xml");
}

TEST_F (Presets, AFailureChangesNothing)
{
    ASSERT_TRUE (folder.createDirectory());
    auto handler = makeHandler();
    const auto good = folder.getChildFile ("Good.xml"), bad = folder.getChildFile ("Bad.xml");
    // Unusual but valid: a declaration, a comment with markup characters, a root in another case,
    // single quotes and stray spaces. It has to load, so that the refusals below are not mere
    // strictness.
    ASSERT_TRUE (good.replaceWithText (R"(<?xml version="1.0" encoding="ISO-8859-1"?> <!-- Drums & <bass> -->
                                          <SMALLpreset level = '3' ></SMALLpreset >)"));
    ASSERT_TRUE (handler.loadPreset (good));

    // The file does not exist yet.
    EXPECT_FALSE (handler.loadPreset (bad));

    auto texts = makeTreacherousTexts ("smallPreset");
    // These carry a level of 9 where they can, so a text that got through would show in the final
    // check for 3.
    texts.insert (texts.end(), { "", "noise", R"(<smallPreset level="9")", R"(<other level="9"/>)" });

    for (const auto& text : texts)
    {
        ASSERT_TRUE (bad.replaceWithData (text.data(), text.size()));
        EXPECT_FALSE (handler.loadPreset (bad)) << text.substr (0, 80);
    }

    // The first target lies in a folder that does not exist, the second is itself a folder;
    // neither failure may change the current name.
    EXPECT_FALSE (handler.savePreset (folder.getChildFile ("Nowhere/Lost.xml")));
    EXPECT_FALSE (handler.savePreset (folder));
    EXPECT_EQ (handler.getPresetName(), "Good");
    EXPECT_EQ (level, 3);
}
} // namespace
