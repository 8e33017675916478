/*
 * Drives the editor's time knobs, detector buttons, link button and topology switch with a
 * simulated mouse and keyboard, then reads the result from the kernel, the processor's latency,
 * the labels and the undo history. The fixture owns the whole rig, so each test starts from a
 * fresh processor and editor. Latencies are in frames at 48000 per second, so 10 ms make 480.
 * Several tests close the editor midway to show that the history works without it.
 */
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace
{
// Positions in the window that the tests click or drag. They follow the editor's layout, so moving
// a control there means changing them here.
constexpr juce::Point undo { 536, 44 }, redo { 576, 44 }, topology { 421, 384 }, linkTimes { 530, 518 };
constexpr juce::Point attack { 491, 409 }, hold { 570, 409 }, release { 649, 409 };
constexpr juce::Point rms { 491, 502 }, lookAhead { 570, 502 }, drive { 649, 502 };
constexpr std::array<juce::Point<int>, 3> detectorButtons { { { 406, 418 }, { 406, 466 }, { 406, 515 } } };
constexpr juce::Point up { 0, -20 };

class TimeControls : public testing::Test, protected EditorRig
{
protected:
    void click (juce::Point<int> position)
    {
        window->click (position);
        window->settle();
    }

    // A right click opens the knob's text entry, and Return commits what was typed.
    void type (juce::Point<int> knob, const juce::String& text)
    {
        window->click (knob, TestDesktop::Button::right);
        TestDesktop::typeText (text);
        TestDesktop::pressKey ("Return");
        window->settle();
    }

    /// The names of the parameters and times that a drag changes.
    juce::String movedBy (juce::Point<int> knob)
    {
        // Compares everything before and after the drag, so a knob that moves a neighbour's value
        // too is caught. A value already at its upper end would not move and would be missing from
        // the result. The map sorts the names, which fixes their order.
        const auto before = readSettings();
        window->drag (knob, up);
        juce::StringArray moved;

        for (const auto& [name, value] : readSettings())
            if (! juce::exactlyEqual (value, before.at (name)))
                moved.add (name);

        return moved.joinIntoString (" ");
    }

    // Waits instead of comparing at once, because while audio runs the new latency may arrive
    // later than the click that caused it.
    bool latencyBecomes (int frames)
    {
        return TestDesktop::waitUntil ([&] { return processor.getLatencySamples() == frames; }, 3000);
    }

    // The first detector's times, which are the ones in use with a single detector.
    QPDetectorTimes& times = kernel.detectorTimes[0];
    OV::UndoRedo& history = processor.getUndoRedo();

private:
    std::map<juce::String, float> readSettings() const
    {
        std::map<juce::String, float> settings;

        for (const auto id : QPParam::all)
            settings[id] = get (id);

        for (size_t index = 0; index < kernel.detectorTimes.size(); ++index)
        {
            // Detectors count from 1 in these names, so "rms3" belongs to detectorTimes[2].
            settings["rms" + juce::String (index + 1)] = kernel.detectorTimes[index].rmsTime;
            settings["lookAhead" + juce::String (index + 1)] = kernel.detectorTimes[index].lookAheadTime;
        }

        return settings;
    }
};
} // namespace

TEST_F (TimeControls, OnlyTheChosenDetectorsKnobsTakeTheMouse)
{
    const auto movedByAll = [&]
    {
        juce::StringArray moved;

        // Joined with commas, one field per knob. A knob that changes nothing leaves its field
        // empty, as drive does at the end of the first expectation.
        for (const auto knob : { attack, hold, release, rms, lookAhead, drive })
            moved.add (movedBy (knob));

        return moved.joinIntoString (",").toStdString();
    };

    // With a single detector this click must not bring up the third detector's knobs: the drags
    // still move the fast values.
    click (detectorButtons[2]);
    EXPECT_EQ (movedByAll(), "attackFast,holdFast,releaseFast,rms1,lookAhead1,");

    click (topology);
    EXPECT_EQ (movedByAll(), "attackFast,holdFast,releaseFast,rms1,lookAhead1,driveFast");

    click (detectorButtons[1]);
    EXPECT_EQ (movedByAll(), "attackMid,holdMid,releaseMid,rms2,lookAhead2,driveMid");

    // The mid page is still drawn beneath this one.
    click (detectorButtons[2]);
    EXPECT_EQ (movedByAll(), "attackSlow,holdSlow,releaseSlow,rms3,lookAhead3,driveSlow");

    // The link belongs to the detector on show, so only the third one's flag may change.
    click (linkTimes);
    EXPECT_TRUE (kernel.detectorTimes[2].linkRmsLookAhead);
    EXPECT_FALSE (kernel.detectorTimes[1].linkRmsLookAhead || times.linkRmsLookAhead);

    // Back to a single detector, where the same button must now set the first detector's link.
    click (topology);
    click (linkTimes);
    EXPECT_TRUE (times.linkRmsLookAhead);
    EXPECT_EQ (movedBy (attack), "attackFast");
}

TEST_F (TimeControls, APageLooksTheSameWhicheverCameBeforeIt)
{
    const auto show = [&] (juce::Point<int> button)
    {
        click (button);
        waitForFades();
        return window->capture ({ 455, 375, 240, 160 });
    };

    // Different attack times make the pages differ in at least one knob. Otherwise the comparisons
    // below could pass with the wrong page showing.
    set (QPParam::attackMid, 123.0f);
    set (QPParam::attackSlow, 2.0f);

    // The order matters: each page is captured again below after a different predecessor. The slow
    // page, for instance, first follows the fast one and then the mid one.
    const auto single = show (detectorButtons[0]);
    const auto fast = show (topology);
    const auto slow = show (detectorButtons[2]);
    const auto mid = show (detectorButtons[1]);

    EXPECT_TRUE (TestDesktop::differ (single, fast) && TestDesktop::differ (fast, slow)
                 && TestDesktop::differ (slow, mid));

    // Soft edges add up over the page beneath, so only the faces count here.
    const auto face = juce::Rectangle (28, 14).withCentre (attack - juce::Point (455, 375));
    EXPECT_FALSE (TestDesktop::differ (show (detectorButtons[2]).getClippedImage (face), slow.getClippedImage (face)));
    EXPECT_FALSE (TestDesktop::differ (show (detectorButtons[0]), fast));
    EXPECT_FALSE (TestDesktop::differ (show (topology), single));
}

TEST_F (TimeControls, TheTopologySwitchIsUndoableAndUpdatesTheLatency)
{
    // Set directly, so it makes no undo step. It counts towards the latency only once three
    // detectors run, which is why the switch brings 480 frames and its undo 0.
    kernel.detectorTimes[2].lookAheadTime = 10.0f;

    click (topology);
    EXPECT_EQ (kernel.topology, QPAudioKernel::threeDetectors);
    EXPECT_EQ (processor.getLatencySamples(), 480);

    click (detectorButtons[2]);
    click (undo);
    EXPECT_EQ (kernel.topology, QPAudioKernel::singleDetector);
    // One undo returns everything: the latency, and the selection that was moved to the third
    // detector after the switch. Choosing a detector makes no step of its own, so nothing is left
    // to undo.
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.selectedDetector, 1);
    EXPECT_FALSE (history.canUndo());

    closeEditor();
    history.redo();
    EXPECT_EQ (kernel.topology, QPAudioKernel::threeDetectors);
}

TEST_F (TimeControls, ATypedLookAheadIsExactAndOneUndoStep)
{
    // An entry of 150 is refused: neither the value nor the history changes.
    type (lookAhead, "150");
    EXPECT_EQ (textOf ("slider_lookN"), "0");
    EXPECT_FALSE (history.canUndo());

    type (lookAhead, "10");
    EXPECT_EQ (times.lookAheadTime, 10.0f);
    EXPECT_EQ (processor.getLatencySamples(), 480);
    EXPECT_EQ (textOf ("slider_lookFast"), "10");

    // 10 does not survive the knob's mapping, which must not count as an edit.
    window->moveMouseAway();
    click (lookAhead);
    window->moveMouseAway();
    EXPECT_EQ (times.lookAheadTime, 10.0f);

    // A single undo must empty the history. Had the click above counted as an edit, it would have
    // left a second step.
    click (undo);
    EXPECT_EQ (textOf ("slider_lookN"), "0");
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_FALSE (history.canUndo());

    click (redo);
    EXPECT_EQ (processor.getLatencySamples(), 480);
}

TEST_F (TimeControls, EachKindOfEditIsOneUndoStep)
{
    // Collects the value before each edit, so that the loop at the end can walk back through them
    // in reverse.
    std::vector<float> values { times.rmsTime };

    window->drag (rms, { 0, -111 });
    // About 3.657, as the cube root of 101 is 4.657.
    EXPECT_NEAR (times.rmsTime, std::cbrt (101.0f) - 1.0f, 0.01f);
    values.push_back (times.rmsTime);

    // The wheel has no release to end the edit, so the pointer leaves the knob to close the step
    // before the double click begins another.
    window->turnWheel (rms, 3);
    window->moveMouseAway();
    EXPECT_GT (times.rmsTime, values.back());
    values.push_back (times.rmsTime);

    window->doubleClick (rms);
    EXPECT_EQ (times.rmsTime, 0.0f);

    closeEditor();

    for (; ! values.empty(); values.pop_back())
    {
        EXPECT_TRUE (history.undo());
        EXPECT_EQ (times.rmsTime, values.back());
    }

    EXPECT_FALSE (history.canUndo());
}

TEST_F (TimeControls, UndoWritesTheEditedTimeWhateverBecameOfTheLink)
{
    times.rmsTime = 5.0f;
    type (lookAhead, "20");

    // Linked, the look-ahead follows the RMS time: 5 ms make 240 frames. Its knob then edits the
    // RMS time and leaves its own stored value alone.
    click (linkTimes);
    EXPECT_EQ (processor.getLatencySamples(), 240);
    EXPECT_EQ (textOf ("slider_lookN"), "5");
    EXPECT_EQ (movedBy (lookAhead), "rms1");

    // The first undo takes back the drag on the RMS time, the second the typed look-ahead. The
    // link is not in the history and stays on.
    click (undo);
    click (undo);
    EXPECT_EQ (times.rmsTime, 5.0f);
    EXPECT_EQ (times.lookAheadTime, 0.0f);
    EXPECT_TRUE (times.linkRmsLookAhead);
    EXPECT_FALSE (history.canUndo());
}

TEST_F (TimeControls, AKnobThatCanChangeTheLatencyHoldsItUntilThePointerLeaves)
{
    times.lookAheadTime = 10.0f;
    startAudio (noise());

    // Without the link the RMS time has no effect on the latency, so its knob must not hold it.
    click (rms);
    EXPECT_FALSE (kernel.latencyHold);

    window->moveMouse (lookAhead);
    TestDesktop::pressMouse();
    // While held, the latency stands at 4800 frames, or 100 ms, whatever the knob's value.
    // Releasing the button keeps it there and leaving the knob brings back the 480 frames of the
    // set 10 ms.
    EXPECT_TRUE (latencyBecomes (4800));
    TestDesktop::releaseMouse();
    EXPECT_TRUE (kernel.latencyHold);

    window->moveMouseAway();
    EXPECT_TRUE (latencyBecomes (480));

    // A drag that ends beside the knob.
    window->drag (lookAhead, { 0, 200 });
    EXPECT_TRUE (latencyBecomes (0));

    // Closing ends an edit as leaving does.
    click (linkTimes);
    window->turnWheel (rms, 5);
    EXPECT_TRUE (latencyBecomes (4800));

    closeEditor();
    EXPECT_TRUE (latencyBecomes (times.getLookAheadFrames (48000)));
    history.undo();
    EXPECT_EQ (times.rmsTime, 0.0f);

    // The hold of another instance in the link group is not this editor's to release.
    openEditor();
    kernel.latencyHold = true;
    closeEditor();
    EXPECT_TRUE (kernel.latencyHold);
}
