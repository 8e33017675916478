/*
 * Checks the input selector, the dialog that chooses which channels are processed and which ones
 * the detector hears, and the labels of its channels. The tests work from both ends: they click,
 * type and scroll in a window and read the kernel's selections and gains, or change the kernel and
 * read the dialog. Some also play signals and measure the gain of each channel. For a module,
 * `HostBuses` plays the host and is attached to the processor before the dialog opens.
 */
#include "dialogs/QPDialogs.h"
#include "dialogs/selector/ChannelLabels.h"
#include "dialogs/selector/Routing.h"
#include "framework/ChannelNames.h"
#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIViewport.h"
#include "gui/text/GUILabel.h"
#include "tests/support/EditorRig.h"
#include "tools/host/Buses.h"

#include <gtest/gtest.h>

namespace
{
using Bounds = juce::Rectangle<int>;
using ChannelSet = juce::AudioChannelSet;
using Lines = std::vector<juce::String>;

constexpr auto windowName = "dw_InputSelector";

/// Tells a processor of a module host's buses, as the module does.
class HostBuses final : public QPModuleBuses
{
public:
    HostBuses (StandIn::Buses inputBuses, StandIn::Bus sideChainBus)
        : inputs (std::move (inputBuses)), sideChain (std::move (sideChainBus))
    {
    }

    // The processor is built from these options before `attachTo` tells it about the buses, so its
    // plain layout gets as many channels as the buses have together.
    RigOptions getOptions (bool moduleHostOption) const
    {
        return { .layout = ChannelSet::discreteChannels (StandIn::countChannels (inputs)),
                 .sideChain = ChannelSet::discreteChannels (sideChain.getInfo().numChannels),
                 .hostedAsModule = true,
                 .moduleHostOption = moduleHostOption };
    }

    void attachTo (QPPluginProcessor& processor)
    {
        // The processor keeps this pointer, so the buses must outlive it; the tests therefore
        // declare them before the rig.
        processor.module = this;
        processor.sideChainBusName = summarise (sideChain);
        std::ranges::transform (inputs, std::back_inserter (processor.inputBusNames), summarise);
    }

    int getNumInputBuses() const override { return (int) inputs.size(); }
    int getNumSideChainBuses() const override { return 1; }
    const DUZA::BusInfo* getInputBusInfo (int index) override { return &inputs.at ((size_t) index).getInfo(); }
    const DUZA::BusInfo* getSideChainBusInfo (int) override { return &sideChain.getInfo(); }

private:
    static QPPluginProcessor::BusName summarise (const StandIn::Bus& bus)
    {
        return { DUZA::toString (bus.getInfo().name), (int) bus.getInfo().id, bus.getInfo().numChannels };
    }

    StandIn::Buses inputs;
    StandIn::Bus sideChain;
};

const auto keyBus = StandIn::Bus::ofSpeakers ("Key", "L R");

struct SelectorRig : EditorRig
{
    using EditorRig::EditorRig;

    bool isOpen() const { return editor().findElement (windowName) != nullptr; }

    // Call it inside `ASSERT_NO_FATAL_FAILURE`: a failed assertion ends this method alone, and the
    // test would go on without a dialog.
    void openSelector()
    {
        window->click ("button_inputselector");
        ASSERT_TRUE (isOpen());

        // Keys go to the window that the window manager has focused, in its own time.
        ASSERT_TRUE (TestDesktop::waitUntil ([this] { return dialog().getWindow()->getPeer()->isFocused(); }));
        window->settle();
    }

    void reopenSelector()
    {
        editor().getDialogs().inputSelector.close();
        ASSERT_NO_FATAL_FAILURE (openSelector());
    }

    void click (const char* name)
    {
        window->click (name);
        window->settle();
    }

    OV::GUIDialogWindow& dialog() const { return window->get<OV::GUIDialogWindow> (windowName); }
    // Relative to the parent and not scaled, so the tests can expect the same numbers at either
    // scale.
    Bounds boundsOf (const juce::String& name) const { return window->get (name).components.at (0)->getBounds(); }
    Lines captionOf (const char* name) const { return window->get<OV::GUIButton> (name).label->getText(); }
    bool isLit (const char* name) const { return window->get<OV::GUIButton> (name).getToggleState(); }

    void savePicture (const juce::String& name) const
    {
        TestDesktop::savePicture (TestDesktop::capture (*dialog().getWindow()), name);
    }

    void typeGain (const juce::String& text)
    {
        window->click ("slider_detgain0__textField");
        TestDesktop::typeText (text);
        TestDesktop::pressKey ("Return");
        window->settle();
    }
};

/// Such as "1101".
std::string digitsOf (const QPAudioKernel::PerChannel<std::atomic<bool>>& selection, size_t numChannels)
{
    // The first digit is channel 0. A count beyond the layout's channels shows the unused entries
    // too.
    std::string digits;

    for (const auto& selected : std::span (selection).first (numChannels))
        digits += selected ? '1' : '0';

    return digits;
}
} // namespace

TEST (InputSelector, ADeselectedInputStaysDryAndAligned)
{
    SelectorRig rig ({ .layout = ChannelSet::create7point1point4() });
    rig.makeStatic();
    rig.kernel.detectorTimes[0].lookAheadTime = 5.0f;

    const auto signal = noise();
    rig.settle (signal);
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());
    // The detector input's button follows at the next refresh.
    rig.window->click ("button_input1");
    rig.window->settle();
    rig.settle (signal);

    const auto latency = rig.processor.getLatencySamples();
    // The output frame at `position` belongs to the input frame `latency` samples earlier, so the
    // comparison starts there.
    const auto start = rig.position - latency;
    const auto output = rig.play (signal, 1024);
    ASSERT_GT (latency, 0);

    // Exact equality: the dry channel is delayed but otherwise untouched, not even by rounding.
    for (int frame = 0; frame < output.getNumSamples(); ++frame)
        ASSERT_EQ (output.getSample (1, frame), signal (1, start + frame)) << frame;

    const auto gains = rig.measureGainsDb (signal);
    // Other channels are still reduced, so the comparison above did not pass merely because
    // nothing was processed.
    EXPECT_LT (gains[0], -3.0f);
    EXPECT_LT (gains[2], -3.0f);

    rig.window->moveMouse ("button_input8");
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return rig.editor().findElement ("button_input8hint") != nullptr; }));
    // The link is on at the start, so the detector input went off with the main one.
    EXPECT_FALSE (rig.isLit ("button_scinput1"));
    rig.savePicture ("selector-7.1.4");

    rig.window->click ("button_resetInsAll");
    EXPECT_LT (rig.measureGainsDb (signal)[1], -3.0f);
}

TEST (InputSelector, AFaderChangesWhatTheDetectorHears)
{
    SelectorRig rig;
    rig.makeStatic();
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());

    // With 24 dB more on the left, both channels are at the level of the usual reduction.
    const auto signal = steadyLevels ({ -30.0f, -6.0f });
    // Before the edit the left is too quiet, so the detector reacts less and the gain stays more
    // than 3 dB above the usual reduction.
    EXPECT_GT (rig.measureGainsDb (signal)[0], ProcessorRig::usualReductionDb + 3.0f);

    rig.typeGain ("24");
    EXPECT_NEAR (rig.measureGainsDb (signal)[0], ProcessorRig::usualReductionDb, 0.05f);
    EXPECT_EQ (rig.kernel.scInputGain[1], 1.0f);

    // Lies beyond the fader's range, so the entry is limited to 24.
    rig.typeGain ("50");
    EXPECT_EQ (rig.textOf ("slider_detgain0"), "24");

    // A quarter of the travel down from the middle.
    rig.window->drag ("slider_detgain1", { 0, 36 });
    EXPECT_EQ (rig.textOf ("slider_detgain1"), "-8.9");
    // -8.9 dB is 10 ^ (-8.9 / 20) = 0.359. The text is rounded to a tenth of a dB, so the kernel's
    // gain is compared with a tolerance.
    EXPECT_NEAR (rig.kernel.scInputGain[1], gainFromDb (-8.9f), 0.002f);

    rig.window->settle();
    rig.savePicture ("selector-stereo");

    const auto tab = TestDesktop::capture (*rig.window->get ("image_detmixertf1").components.at (0));
    const auto inside = tab.getClippedImage (tab.getBounds().reduced (3));
    EXPECT_FALSE (TestDesktop::findColour (inside, juce::Colour (0xff1a1412), 90).isEmpty()) << "The value is legible";

    rig.window->doubleClick ("slider_detgain1");
    EXPECT_EQ (rig.kernel.scInputGain[1], 1.0f);

    // The layout is stereo, so this channel has no fader. The reset must clear it all the same, or
    // the gain could come back with a wider layout.
    rig.kernel.scInputGain[100] = 2.0f;
    // Opens the text field first: the reset must also replace a value that is being edited.
    rig.window->click ("slider_detgain0__textField");
    rig.click ("button_resetscingain");
    EXPECT_EQ (rig.textOf ("slider_detgain0"), "0");
    EXPECT_EQ (rig.kernel.scInputGain[0], 1.0f);
    EXPECT_EQ (rig.kernel.scInputGain[100], 1.0f);
}

TEST (InputSelector, ShowsARestoredStateWithoutChangingIt)
{
    SelectorRig rig;
    // 20 * log10 (0.123) = -18.2 dB, which is what the fader must show after the restore.
    rig.kernel.scInputGain[0] = 0.123f;
    rig.selectInput (1, false);
    const auto state = rig.saveState();

    // Differs from the saved state, so that the open dialog has something to update.
    rig.kernel.scInputGain[0] = 1.0f;
    rig.selectInput (1, true);
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());
    rig.restoreState (state);
    rig.window->settle();

    EXPECT_EQ (rig.textOf ("slider_detgain0"), "-18.2");
    EXPECT_FALSE (rig.isLit ("button_input1"));
    // Exact on purpose: if the dialog wrote its rounded text back, the gain would become 10 ^
    // (-18.2 / 20) = 0.12303.
    EXPECT_EQ (rig.kernel.scInputGain[0], 0.123f);
}

TEST (InputSelector, TheLinkAndTheLastDetectorInputGovernEachClick)
{
    SelectorRig rig ({ .layout = ChannelSet::createLCR() });
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());

    // A row starts from the state that the one before it leaves, beginning at 111 and 111 with the
    // link on. Row 3 is refused, as input 2 is the last one that the detector hears. Without the
    // link the main inputs may all go off, as in row 9. The link hands on the new value rather
    // than flipping the partner: in row 13 detector input 0 goes off and main input 0 stays off.
    // The resets and the link button leave the other side alone.
    const struct
    {
        const char *button, *inputs, *detectorInputs;
    } steps[] {
        { "button_input0", "011", "011" },        { "button_scinput1", "001", "001" },
        { "button_input2", "001", "001" },        { "button_scinput2", "001", "001" },
        { "button_scinput0", "101", "101" },      { "button_inputssellink", "101", "101" },
        { "button_scinput0", "101", "001" },      { "button_input2", "100", "001" },
        { "button_input0", "000", "001" },        { "button_input1", "010", "001" },
        { "button_inputssellink", "010", "001" }, { "button_resetScInsAll", "010", "111" },
        { "button_scinput0", "010", "011" },      { "button_resetInsAll", "111", "011" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (&step - steps);
        rig.click (step.button);
        // Stops at the first wrong state, because the later rows build on it.
        ASSERT_EQ (digitsOf (rig.kernel.inputSelected, 3), step.inputs);
        ASSERT_EQ (digitsOf (rig.kernel.scInputSelected, 3), step.detectorInputs);
        EXPECT_EQ (rig.isLit ("button_input2"), step.inputs[2] == '1');
        EXPECT_EQ (rig.isLit ("button_scinput2"), step.detectorInputs[2] == '1');
    }

    rig.click ("button_listendetectordw");
    EXPECT_TRUE (rig.kernel.engine.sideChainListen);
}

TEST (InputSelector, KeepsTheLastDetectorInputWhenTwoEditsComeBeforeAnyAudioOrRefresh)
{
    // The fourth combination, main inputs without the link, is left out because it does not touch
    // the detector inputs.
    const struct
    {
        bool linked, throughDetectorInputs;
    } cases[] { { true, false }, { true, true }, { false, true } };

    for (const auto& test : cases)
    {
        SCOPED_TRACE (&test - cases);
        ProcessorRig rig;
        const QPSelector::Routing routing (rig.processor);
        routing.setLinked (test.linked);

        // Channel 0 goes off first, which makes channel 1 the last, so it must stay on: "01". The
        // rule has to hold with nothing run between the two edits.
        for (const auto channel : { 0, 1 })
            test.throughDetectorInputs ? routing.selectDetectorInput (channel, false)
                                       : routing.selectInput (channel, false);

        EXPECT_EQ (digitsOf (rig.kernel.scInputSelected, 2), "01");
        EXPECT_TRUE (rig.kernel.singleDetectorChannel);
    }
}

TEST (InputSelector, AnExternalSideChainHasItsOwnStripsAndCannotBeLinked)
{
    SelectorRig rig ({ .sideChain = ChannelSet::discreteChannels (16) });
    // Set before the dialog opens, so that its detector strips are those of the side chain's 16
    // channels, not of the two main ones.
    rig.kernel.externalSideChain = true;
    rig.kernel.inputSelectorLinked = false;
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());

    EXPECT_EQ (rig.dialog().content.getLocalBounds(), Bounds (615, 480));
    // Captions count from 1, so the sixteenth strip is 15 in the element names.
    EXPECT_EQ (rig.captionOf ("button_scinput15"), Lines { "16" });
    EXPECT_EQ (rig.editor().findElement ("button_input2"), nullptr);

    rig.click ("button_inputssellink");
    EXPECT_FALSE (rig.isLit ("button_inputssellink"));

    rig.click ("button_scinput1");
    EXPECT_EQ (digitsOf (rig.kernel.scInputSelected, 2), "10");
    EXPECT_EQ (digitsOf (rig.kernel.inputSelected, 2), "11");

    // Takes the side-chain bus away while it is the detector's source. The dialog closes by
    // itself, and a new one has no detector buttons to show.
    rig.setLayout (ChannelSet::stereo(), ChannelSet::disabled());
    ASSERT_TRUE (TestDesktop::waitUntil ([&] { return ! rig.isOpen(); }));
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());
    EXPECT_EQ (rig.editor().findElement ("button_scinput0"), nullptr);
}

TEST (InputSelector, FitsEveryLayoutAndClosesWhenThatChanges)
{
    const struct
    {
        // Buttons stand 35 pixels apart in x and 25 in y, up to 26 in a row: input 127 is 4 * 26 +
        // 23 and stands at (23 * 35, 4 * 25) = (805, 100). Its five rows need 120 pixels, more
        // than the visible 70, so the list scrolls. The strips have the same spacing: 24 need 24 *
        // 35 - 5 = 835 pixels, and 27 need 940, more than the 905 that the view offers.
        int numChannels, width;
        Bounds inputs, lastInput, strips;
        bool inputsScroll, stripsScroll;
    } cases[] {
        { 24, 895, { 30, 380, 845, 70 }, { 805, 0, 30, 20 }, { 30, 50, 835, 260 }, false, false },
        { 27, 965, { 30, 380, 915, 70 }, { 0, 25, 30, 20 }, { 30, 50, 905, 260 }, false, true },
        { 128, 965, { 30, 380, 915, 70 }, { 805, 100, 30, 20 }, { 30, 50, 905, 260 }, true, true },
        { 2, 430, { 180, 380, 80, 70 }, { 35, 0, 30, 20 }, { 180, 50, 70, 260 }, false, false },
    };

    // One rig goes through the layouts, so each change after the first meets a dialog that is
    // still open.
    SelectorRig rig;

    for (const auto& expected : cases)
    {
        SCOPED_TRACE (expected.numChannels);
        rig.setLayout (ChannelSet::discreteChannels (expected.numChannels));
        rig.window->settle();
        ASSERT_TRUE (TestDesktop::waitUntil ([&] { return ! rig.isOpen(); }));
        ASSERT_NO_FATAL_FAILURE (rig.openSelector());

        auto& inputs = rig.window->get<OV::GUIViewport> ("viewport_input_selector").viewport;
        auto& strips = rig.window->get<OV::GUIViewport> ("viewport_detector_mixer").viewport;

        EXPECT_EQ (rig.dialog().content.getWidth(), expected.width);
        EXPECT_EQ (inputs.getBounds(), expected.inputs);
        EXPECT_EQ (strips.getBounds(), expected.strips);
        EXPECT_EQ (rig.boundsOf ("button_input" + juce::String (expected.numChannels - 1)), expected.lastInput);
        EXPECT_EQ (inputs.getVerticalScrollBar().isVisible(), expected.inputsScroll);
        EXPECT_EQ (strips.getHorizontalScrollBar().isVisible(), expected.stripsScroll);
        rig.savePicture ("selector-" + juce::String (expected.numChannels));
    }

    // The dialog for two channels is still open. The fader ends at 22 + 166 = 188, where its text
    // begins, and the line behind it is centred on the strip at x = 50.
    EXPECT_EQ (rig.boundsOf ("slider_detgain1"), Bounds (35, 22, 30, 166));
    EXPECT_EQ (rig.boundsOf ("slider_detgain1__textField"), Bounds (35, 188, 29, 20));
    EXPECT_EQ (rig.boundsOf ("image_detmixerbg1"), Bounds (49, 30, 2, 150));
    EXPECT_EQ (rig.boundsOf ("button_scinput1"), Bounds (35, 220, 30, 20));
}

TEST (InputSelector, TheModulesBusButtonsSwitchWholeKindsOff)
{
    // Five channels: object 0, bed channels 1 and 2, objects 3 and 4.
    HostBuses host (
        { StandIn::Bus::ofObjects (1), StandIn::Bus::ofSpeakers ("Bed", "L R"), StandIn::Bus::ofObjects (2) }, keyBus);
    SelectorRig rig (host.getOptions (/*moduleHostOption*/ true));
    host.attachTo (rig.processor);
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());

    EXPECT_EQ (rig.captionOf ("button_offbeds"), Lines { "Beds Off" });
    EXPECT_EQ (rig.boundsOf ("button_offobjs"), Bounds (685, 340, 90, 20));
    EXPECT_EQ (rig.boundsOf ("slider_detgain1"), Bounds (80, 22, 30, 151));

    rig.click ("button_offobjs");
    rig.click ("button_offscbeds");
    // Digits 5 and 6 lie beyond the last channel and are cleared too. The detector still hears the
    // objects whose main inputs went off, so the button changed the main side alone.
    EXPECT_EQ (digitsOf (rig.kernel.inputSelected, 7), "0110000");
    EXPECT_EQ (digitsOf (rig.kernel.scInputSelected, 7), "1001100");
    EXPECT_GT (rig.processor.getLatencySamples(), 0);

    rig.click ("button_offbeds");
    // Together the two buttons can switch off the detector's last input, which the buttons of
    // single channels refuse to do.
    rig.window->click ("button_offscobjs");
    EXPECT_EQ (digitsOf (rig.kernel.inputSelected, 128), std::string (128, '0'));
    EXPECT_EQ (digitsOf (rig.kernel.scInputSelected, 128), std::string (128, '0'));
    // With no input selected, no latency is reported.
    EXPECT_EQ (rig.processor.getLatencySamples(), 0);

    rig.click ("button_input2");
    EXPECT_EQ (digitsOf (rig.kernel.inputSelected, 5), "00100");

    // Now the detector listens to the key bus: its captions name that bus, and the button for its
    // beds is gone.
    rig.kernel.externalSideChain = true;
    ASSERT_NO_FATAL_FAILURE (rig.reopenSelector());
    EXPECT_EQ (rig.editor().findElement ("button_offscbeds"), nullptr);
    EXPECT_EQ (rig.captionOf ("button_scinput1"), (Lines { "Key", "R" }));
}

TEST (InputSelector, ReachesTheModulesLastChannelAtEitherScale)
{
    HostBuses host (StandIn::findLayout ("128"), keyBus);

    for (const auto scale : { 1, 2 })
    {
        // The rig is rebuilt for each scale, while the host's buses, declared outside the loop,
        // serve both.
        SelectorRig rig (host.getOptions (/*moduleHostOption*/ false), (float) scale);
        host.attachTo (rig.processor);
        ASSERT_NO_FATAL_FAILURE (rig.openSelector());

        EXPECT_EQ (rig.boundsOf ("button_offbeds"), Bounds (745, 340, 110, 20));

        rig.window->moveMouse ("button_input0");
        EXPECT_TRUE (TestDesktop::waitUntil ([&] { return rig.editor().findElement ("button_input0hint"); }));
        EXPECT_TRUE (rig.dialog().content.getLocalBounds().contains (rig.boundsOf ("button_input0hint")));
        rig.savePicture ("selector-module-128-x" + juce::String (scale));

        // Input 127 lies below the visible rows, so the list has to scroll before its button can
        // be clicked.
        rig.window->turnWheel ("button_input0", -20);
        rig.window->turnWheel ("button_scinput0", -3);
        rig.click ("button_input127");
        EXPECT_FALSE (rig.kernel.inputSelected[127]);
        rig.savePicture ("selector-module-128-scrolled-x" + juce::String (scale));
    }
}

TEST (InputSelector, OpensOnceClosesOnEscapeAndGoesWithTheEditor)
{
    SelectorRig rig;
    rig.startAudio (noise());

    // Counted before opening, so that the comparison after Escape shows whether the dialog's
    // elements have left the editor too.
    const auto numElements = rig.editor().getElements().size();
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());

    const auto* first = &rig.dialog();
    rig.editor().getDialogs().inputSelector.open();
    EXPECT_EQ (&rig.dialog(), first);

    TestDesktop::pressKey ("Escape");
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return rig.editor().getElements().size() <= numElements; }));

    // With a value half typed and a bubble up.
    ASSERT_NO_FATAL_FAILURE (rig.openSelector());
    rig.window->click ("slider_detgain0__textField");
    TestDesktop::typeText ("1");
    rig.window->moveMouse ("button_input0");
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return rig.editor().findElement ("button_input0hint"); }));

    // Once the pending events have been handled, no component may stay on the desktop, whether
    // dialog, text field or bubble.
    rig.closeEditor();
    TestDesktop::handlePendingEvents();
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}

TEST (InputSelector, KeepsTheKeyboardAfterEachOfItsControlsSoThatEscapeClosesIt)
{
    SelectorRig rig;
    rig.startAudio (noise());

    // A control that takes the mouse could also take the keyboard away, and Escape would then miss
    // the dialog. Each entry is used in a freshly opened one.
    const struct
    {
        const char* control;
        std::function<void()> use;
    } controls[] {
        { "a main input", [&] { rig.click ("button_input1"); } },
        { "a detector input", [&] { rig.click ("button_scinput1"); } },
        { "the link", [&] { rig.click ("button_inputssellink"); } },
        { "a reset", [&] { rig.click ("button_resetInsAll"); } },
        { "a fader",
          [&] {
              rig.window->drag ("slider_detgain1", { 0, 20 });
          } },
        { "a typed gain", [&] { rig.typeGain ("3"); } },
    };

    for (const auto& [control, use] : controls)
    {
        ASSERT_NO_FATAL_FAILURE (rig.openSelector());
        use();
        rig.window->settle();

        // The focus has to be on a component inside the dialog's window; having none at all fails
        // too.
        const auto* focused = juce::Component::getCurrentlyFocusedComponent();
        EXPECT_TRUE (focused != nullptr && rig.dialog().getWindow()->isParentOf (focused)) << control;

        if (&control == &controls[0].control)
            rig.savePicture ("selector-after-a-click");

        TestDesktop::pressKey ("Escape");
        EXPECT_TRUE (TestDesktop::waitUntil ([&] { return ! rig.isOpen(); })) << control;

        // Closes the dialog by hand after a failure, so that the next control still gets a fresh
        // one.
        if (rig.isOpen())
            rig.editor().getDialogs().inputSelector.close();
    }
}

TEST (ChannelLabels, FollowTheKernelsOrderInAnItuLayout)
{
    // In this layout the kernel's order differs from the host's, so labels taken in the wrong
    // order would show.
    ProcessorRig rig ({ .layout = ChannelSet::create9point1point6ITU() });
    const auto layout = rig.processor.getChannelLayoutOfBus (true, 0);
    const auto labels = QPSelector::labelChannels (rig.processor, QPSelector::InputBus::main);
    rig.makeStatic();

    // Deselecting an input leaves dry the host's channel that its label names.
    for (int input = 0; input < layout.size(); ++input)
    {
        rig.selectInput (input, false);
        // With one input off, the others are reduced and the dry channel has the highest gain,
        // which gives its position in the host's order.
        const auto gains = rig.measureGainsDb (sine (1000.0f, -3.0f));
        rig.selectInput (input, true);

        const auto dry = (int) (std::ranges::max_element (gains) - gains.begin());
        auto name = ChannelSet::getAbbreviatedChannelTypeName (layout.getTypeOfChannel (dry));
        OV::toShortChannelName (name);
        EXPECT_EQ (labels.at ((size_t) input).shortLines, Lines { name }) << input;
    }
}

TEST (ChannelLabels, KeepTheHostsOrderInAnItuSideChain)
{
    const auto layout = ChannelSet::create9point1point6ITU();
    ProcessorRig rig ({ .sideChain = layout });
    const auto labels = QPSelector::labelChannels (rig.processor, QPSelector::InputBus::sideChain);

    for (int channel = 0; channel < layout.size(); ++channel)
    {
        // Unlike the main bus, the side chain is not reordered: label and host channel share the
        // index.
        auto name = ChannelSet::getAbbreviatedChannelTypeName (layout.getTypeOfChannel (channel));
        OV::toShortChannelName (name);
        EXPECT_EQ (labels.at ((size_t) channel).shortLines, Lines { name }) << channel;
    }
}

TEST (ChannelLabels, ComeFromTheModulesHostAsFarAsItsRecordsReach)
{
    // 35 characters, more than either form shows: short lines end after 10 and long ones after 30.
    const auto longName = juce::String::repeatedString ("abcde", 7);
    HostBuses host ({ StandIn::Bus::ofSpeakers ("Composite Music", "LSS " + longName), StandIn::Bus::ofObjects (1),
                      StandIn::Bus::ofSpeakers ("Aux", "LSS") },
                    keyBus);

    auto options = host.getOptions (/*moduleHostOption*/ false);
    // The buses have 2 + 1 + 1 = 4 channels, so the fifth has no bus to take a name from.
    options.layout = ChannelSet::discreteChannels (5);
    ProcessorRig rig (options);
    host.attachTo (rig.processor);

    // The last record has lost a channel since the buses were configured.
    ++rig.processor.inputBusNames.back().channelCount;

    // An entry holds the short lines, then the long ones. "Composite " keeps its space, being the
    // first 10 characters. "LSS" is spelled out for the first bus but not for "Aux", whose record
    // no longer fits its bus. The fifth channel falls back to its number, although that record now
    // claims two channels.
    const QPSelector::ChannelLabel expected[] {
        { { "Composite ", "LSS" }, { "Composite Music", "Left Side Surround" } },
        { { "Composite ", longName.substring (0, 10) }, { "Composite Music", longName.substring (0, 30) } },
        { { "Objects", "Obj 1" }, { "Objects", "Obj 1", "Track 1" } },
        { { "Aux", "LSS" }, { "Aux", "LSS" } },
        { { "5" }, { "Discrete 5" } },
    };

    const auto labels = QPSelector::labelChannels (rig.processor, QPSelector::InputBus::main);
    ASSERT_EQ (labels.size(), std::size (expected));

    for (size_t i = 0; i < labels.size(); ++i)
    {
        EXPECT_EQ (labels[i].shortLines, expected[i].shortLines);
        EXPECT_EQ (labels[i].longLines, expected[i].longLines);
    }
}
