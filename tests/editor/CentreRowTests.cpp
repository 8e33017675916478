/*
 * Uses the threshold, gain, filter, mid-side, LFE and meter controls by mouse and keyboard and
 * compares parameter values, texts, element bounds and pixels with what should follow. Each test
 * makes its own EditorRig; input goes to a fixed point or a named element, and the result is
 * mostly read once the window has settled or the fades are over. Drags are given in pixels with
 * known results in dB or Hz, so the expected values depend on the travel of the knobs and the
 * scale of the displays.
 */
#include "gui/containers/GUIViewport.h"
#include "gui/displays/GUIEQCurve.h"
#include "gui/displays/GUIMetering.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace
{
using Bounds = juce::Rectangle<int>;
using Set = juce::AudioChannelSet;
using TestDesktop::Button;
using TestDesktop::differ;

constexpr juce::Point undo { 536, 44 }, threshold { 244, 155 }, above { 339, 301 }, below { 393, 301 };
constexpr juce::Point midSideButton { 569, 260 }, leftLevelKnob { 629, 258 }, rightLevelKnob { 699, 258 };

/// A sixth of a knob's travel.
constexpr juce::Point sixthUp { 0, -56 };

/// Makes the first channels LFEs, as the module host's buses would.
void setModuleLfes (EditorRig& rig, int count)
{
    // Held to the end of the function, so that the list, the chosen entry and the published
    // channels change together and nobody who takes the lock sees a half-filled list.
    const std::scoped_lock lock (*rig.kernel.getLock());
    rig.processor.lfeChannels.clear();

    for (int channel = 0; channel < count; ++channel)
        rig.processor.lfeChannels.push_back ({ .index = channel });

    // An entry chosen in a longer list, such as 11 of 12, would point past the end of a list of 3.
    rig.processor.moduleLfeEntry = 0;
    rig.kernel.publishLfeChannels();
}
} // namespace

TEST (CentreRow, TheThresholdKnobEditsTheSideThatIsShown)
{
    EditorRig rig;
    const auto lowerAtFirst = rig.get (QPParam::threshBelow);

    // Dragging 111 pixels down takes 20 dB off, here from -18 to -38 dB. The same drag is used for
    // both sides.
    rig.window->drag (threshold, { 0, 111 });
    EXPECT_NEAR (rig.get (QPParam::threshAbove), -38.0f, 0.05f);
    EXPECT_EQ (rig.get (QPParam::threshBelow), lowerAtFirst);

    rig.window->click (undo);
    EXPECT_NEAR (rig.get (QPParam::threshAbove), -18.0f, 0.001f);

    rig.window->click (below);
    rig.window->settle();
    rig.window->drag (threshold, { 0, 111 });
    EXPECT_NEAR (rig.get (QPParam::threshBelow), lowerAtFirst - 20.0f, 0.05f);
    EXPECT_NEAR (rig.get (QPParam::threshAbove), -18.0f, 0.001f);

    rig.window->click (above);
    rig.window->settle();
    rig.window->drag (threshold, { 0, 111 });
    EXPECT_NEAR (rig.get (QPParam::threshAbove), -38.0f, 0.05f);
}

TEST (CentreRow, EachControlMovesItsOwnParameterAlone)
{
    struct Case
    {
        QPParameterId parameter;
        // A row without a drag keeps the empty offset, which makes drag() a plain click; that is
        // how the switches are worked.
        juce::Point<int> at, drag {};
    };

    const Case cases[] {
        { QPParam::ingain, { 80, 206 }, { 0, -20 } },
        { QPParam::ratioAbove, { 244, 248 }, { 0, 20 } },
        { QPParam::kneeAbove, { 488, 155 }, { 0, -20 } },
        { QPParam::rangeAbove, { 488, 248 }, { 0, 20 } },
        { QPParam::filt, { 569, 161 } },
        { QPParam::makeup, { 785, 186 }, { 0, -20 } },
        { QPParam::automakeup, { 786, 263 } },
        { QPParam::GIlimitOnOff, { 843, 130 } },
        { QPParam::GRlimitOnOff, { 843, 257 } },
        { QPParam::GIlimit, { 852, 145 }, { 0, 20 } },
        { QPParam::GRlimit, { 834, 240 }, { 0, -20 } },
        { QPParam::mix, { 901, 296 }, { -20, 0 } },
    };

    EditorRig rig;
    // The limits get fixed values and their switches a fixed state first, so that the points and
    // drag directions in the table apply to a known starting position.
    rig.set (QPParam::GIlimitOnOff, 0.0f);
    rig.set (QPParam::GRlimitOnOff, 0.0f);
    rig.set (QPParam::GIlimit, 12.0f);
    rig.set (QPParam::GRlimit, -12.0f);

    for (const auto& [parameter, at, drag] : cases)
    {
        std::vector<float> before;

        // Taken afresh for each row, because the rows are not undone and their changes add up on
        // the same rig.
        for (size_t index = 0; index < QPParam::count; ++index)
            before.push_back (rig.kernel.getParameter (index).getValue());

        rig.window->settle();
        rig.window->drag (at, drag);

        // Catches both kinds of error: the control's own parameter that did not change, and a
        // different one that did.
        for (size_t index = 0; index < QPParam::count; ++index)
            EXPECT_EQ (rig.kernel.getParameter (index).getValue() != before[index], index == parameter.index)
                << "using " << parameter.text << ", looking at " << rig.kernel.getParameter (index).id;
    }
}

TEST (CentreRow, ARightClickOpensAValueForTypingAndAFaderCarriesItAlong)
{
    EditorRig rig;
    EXPECT_EQ (rig.areaOf ("slider_makeup__textField"), Bounds (763, 173, 43, 12));

    rig.window->click ({ 785, 179 }, Button::right);
    TestDesktop::typeText ("12");
    TestDesktop::pressKey ("Return");
    rig.window->settle();

    EXPECT_NEAR (rig.get (QPParam::makeup), 12.0f, 0.001f);
    // The text moves with the fader, 22 pixels up for 12 dB, from y 173 to 151. The drag that
    // follows therefore starts at 157, the middle of the text's new place.
    EXPECT_EQ (rig.areaOf ("slider_makeup__textField"), Bounds (763, 151, 43, 12));
    EXPECT_TRUE (rig.editor().hasKeyboardFocus (false));

    // The value lets the mouse through again.
    rig.window->drag ({ 785, 157 }, { 0, 10 });
    EXPECT_LT (rig.get (QPParam::makeup), 11.0f);

    // Going straight on to another value commits the first.
    rig.window->click (threshold, Button::right);
    TestDesktop::typeText ("-7");
    // There is no Return after "-7": the right click on the knee alone has to commit the threshold
    // and open the next field.
    rig.window->click ({ 488, 155 }, Button::right);
    TestDesktop::typeText ("9");
    TestDesktop::pressKey ("Return");
    rig.window->settle();

    EXPECT_NEAR (rig.get (QPParam::threshAbove), -7.0f, 0.001f);
    EXPECT_NEAR (rig.get (QPParam::kneeAbove), 9.0f, 0.001f);
}

TEST (CentreRow, TheHighPassHandleDragsItsCutOffWhileTheFiltersAreOn)
{
    EditorRig rig;
    const auto& handle = rig.window->get<OV::GUIEQCurve> ("eqc-mhp").handle;
    rig.set (QPParam::mhp, 100.5f);

    rig.set (QPParam::filt, 0.0f);
    rig.window->settle();
    // With the filters off the handle is dead, so the cut-off must keep the value it was given.
    rig.window->drag (handle, { 40, 0 });
    EXPECT_NEAR (rig.get (QPParam::mhp), 100.5f, 0.01f);

    rig.set (QPParam::filt, 1.0f);
    rig.window->settle();
    EXPECT_EQ (rig.textOf ("mfiltv_labelHP"), "HP: 100 Hz");

    // The handle moves half as far as the mouse, and 109 pixels span 5 Hz to 24 kHz.
    rig.window->drag (handle, { 40, 0 });
    // A mouse movement of 40 pixels is 20 on the display, and 24000 / 5 = 4800 is the whole range
    // as a ratio. So the cut-off grows by 4800 ^ (20 / 109), about 4.74, from 100.5 to roughly 476
    // Hz.
    const auto expected = 100.5f * std::pow (4800.0f, 20.0f / 109.0f);
    EXPECT_NEAR (rig.get (QPParam::mhp), expected, 0.5f);

    rig.window->settle();
    rig.window->moveMouse (handle);
    rig.waitForFades();
    EXPECT_EQ (rig.textOf ("mfiltv_labelHP"), "HP: " + juce::String ((int) rig.get (QPParam::mhp)) + " Hz");
    EXPECT_TRUE (rig.window->get ("mfiltv_labelHP").isVisible());
    EXPECT_FALSE (rig.window->get ("mfiltv_labelLP").isVisible());

    rig.window->click (undo);
    EXPECT_NEAR (rig.get (QPParam::mhp), 100.5f, 0.01f);
    // The whole drag was one step, and the values put in through rig.set() left none of their own.
    EXPECT_FALSE (rig.processor.getUndoRedo().canUndo());

    // Closing the editor in mid-drag leaves the host no open gesture.
    rig.window->settle();
    rig.window->moveMouse (handle);
    TestDesktop::pressMouse();
    EXPECT_TRUE (rig.kernel.getParameter (QPParam::mhp).isGestureOpen());
    // The mouse button is still down here, so the editor has to end the gesture itself as it goes.
    // The release comes afterwards and frees the button for later tests.
    rig.closeEditor();
    EXPECT_FALSE (rig.kernel.getParameter (QPParam::mhp).isGestureOpen());
    TestDesktop::releaseMouse();
}

TEST (CentreRow, ASlopeButtonShowsItsSlopeAndFadesWithTheFilters)
{
    const Bounds highPass (546, 180, 47, 32), lowPass (546, 111, 47, 32);
    EditorRig rig;

    rig.set (QPParam::filt, 0.0f);
    rig.waitForFades();
    const auto socket = rig.window->capture (highPass);

    rig.set (QPParam::mhpo, 12.0f);
    // While the filters are off the button shows no slope, so a new slope leaves its picture
    // unchanged.
    EXPECT_FALSE (differ (rig.window->capture (highPass), socket));

    rig.set (QPParam::filt, 1.0f);
    rig.waitForFades();
    const auto twelve = rig.window->capture (highPass);
    const auto other = rig.window->capture (lowPass);
    EXPECT_TRUE (differ (twelve, socket));

    rig.set (QPParam::mhpo, 36.0f);
    EXPECT_TRUE (differ (rig.window->capture (highPass), twelve));
    EXPECT_FALSE (differ (rig.window->capture (lowPass), other));
}

TEST (CentreRow, MidSideInStereoGivesWayToTheLfeLevelInSurround)
{
    EditorRig rig;
    const auto shows = [&] (const char* name) { return rig.window->get (name).isVisible(); };

    rig.startAudio (noise());
    rig.waitForFades();
    EXPECT_TRUE (shows ("button_ms") && shows ("msdrv_label") && shows ("MSMK_label"));
    EXPECT_FALSE (shows ("lfemk_label") || shows ("metering_ms"));

    rig.window->drag (leftLevelKnob, sixthUp);
    EXPECT_EQ (rig.get (QPParam::MSDRV), 0.0f);

    rig.window->click (midSideButton);
    // The knobs take drags only once mid-side is shown, so going on without it would make the
    // checks below meaningless.
    ASSERT_TRUE (TestDesktop::waitUntil ([&] { return shows ("metering_ms"); }));
    rig.window->drag (leftLevelKnob, sixthUp);
    rig.window->drag (rightLevelKnob, -sixthUp);
    EXPECT_NEAR (rig.get (QPParam::MSDRV), 6.0f, 0.1f);
    EXPECT_NEAR (rig.get (QPParam::MSMK), -6.0f, 0.1f);

    rig.setLayout (Set::create5point1());
    rig.startAudio (noise());
    rig.waitForFades();
    EXPECT_EQ (rig.textOf ("lfemk_label"), "LFE Level");
    EXPECT_TRUE (shows ("lfemk_label") && shows ("metering_ms"));
    EXPECT_FALSE (shows ("button_ms") || shows ("msdrv_label") || shows ("MSMK_label") || shows ("lfemk2_label"));

    // What has faded out takes no clicks.
    rig.window->click (midSideButton);
    // The same two points now meet other controls. The left knob edits LFEMK, while the right one
    // does nothing, as there is only one LFE: MSMK keeps its -6 dB and LFEMK2 its 0.
    rig.window->drag (leftLevelKnob, -sixthUp);
    rig.window->drag (rightLevelKnob, sixthUp);
    EXPECT_EQ (rig.get (QPParam::MS), 1.0f);
    EXPECT_NEAR (rig.get (QPParam::LFEMK), -6.0f, 0.1f);
    EXPECT_NEAR (rig.get (QPParam::MSMK), -6.0f, 0.1f);
    EXPECT_EQ (rig.get (QPParam::LFEMK2), 0.0f);

    auto twoLfes = Set::create5point1();
    // A second LFE brings the right knob back, now for LFEMK2, and numbers the label of the first.
    twoLfes.addChannel (Set::LFE2);
    rig.setLayout (twoLfes);
    rig.startAudio (noise());
    EXPECT_EQ (rig.textOf ("lfemk_label"), "LFE1 Level");
    EXPECT_EQ (rig.window->get<OV::GUIMetering> ("metering_ms").getChannels().size(), 2u);
    rig.window->drag (rightLevelKnob, sixthUp);
    EXPECT_NEAR (rig.get (QPParam::LFEMK2), 6.0f, 0.1f);
}

TEST (CentreRow, TheModulesStepperChoosesWhichLfeTheKnobEdits)
{
    EditorRig rig ({ .layout = Set::discreteChannels (12), .hostedAsModule = true, .moduleHostOption = true });
    const auto after = [&] (const char* button)
    {
        rig.window->click (button);
        rig.window->settle();
        return rig.textOf ("lfeindexno_label") + ": " + rig.textOf ("slider_lfemk");
    };

    setModuleLfes (rig, 12);
    rig.startAudio (noise());
    // Stepping back from the first entry wraps round to the last, and stepping forward from there
    // returns to 1. The text joins position and level, as in "12 / 12: 0".
    EXPECT_EQ (after ("btn_lfeindexback"), "12 / 12: 0");

    rig.window->drag (leftLevelKnob, sixthUp);
    rig.window->settle();
    EXPECT_EQ (after ("btn_lfeindexfwd"), "1 / 12: 0");
    // The list is read below without the kernel's lock, so the audio is stopped first.
    rig.stopAudio();
    EXPECT_NEAR (rig.processor.lfeChannels[11].levelDb, 6.0f, 0.1f);
    EXPECT_EQ (rig.get (QPParam::LFEMK), 0.0f);
    EXPECT_FALSE (rig.processor.getUndoRedo().canUndo());

    setModuleLfes (rig, 3);
    rig.window->settle();
    EXPECT_EQ (rig.textOf ("lfeindexno_label"), "1 / 3");
}

TEST (CentreRow, ARightClickExpandsAMeterToLabelsThatFollowTheLayoutAndTheScrolling)
{
    constexpr juce::Point outputMeter { 896, 200 };
    EditorRig rig;
    const auto hasLabel = [&] (const char* name) { return rig.editor().findElement (name) != nullptr; };

    rig.window->click (outputMeter);
    rig.window->settle();
    EXPECT_FALSE (hasLabel ("label_metering_output0"));

    rig.window->click (outputMeter, Button::right);
    // The expanded state must outlive the window: the labels are looked for in the newly opened
    // editor.
    rig.openEditor();
    EXPECT_FALSE (hasLabel ("label_metering_input0"));
    EXPECT_EQ (rig.textOf ("label_metering_output1"), "R");
    EXPECT_EQ (rig.areaOf ("label_metering_output0"), Bounds (875, 248, 20, 20));

    rig.setLayout (Set::create7point1point4());
    rig.window->settle();
    EXPECT_EQ (rig.textOf ("label_metering_output3"), "LFE");

    // The area beside starts at x 928, just where the 64-pixel meter ends, so a change in it would
    // mean drawing outside the viewport.
    const Bounds beside (928, 112, 70, 162), labels (864, 240, 64, 20);
    const auto besideBefore = rig.window->capture (beside);
    const auto labelsBefore = rig.window->capture (labels);

    rig.startAudio (noise());
    // The label of channel 3 ends up at the viewport's left edge, x 864, so the labels before it
    // take 63 pixels, 21 each. They have to scroll along with the bars.
    rig.window->get<OV::GUIViewport> ("viewport_metering_output").viewport.setViewPosition (63, 0);
    EXPECT_EQ (rig.areaOf ("label_metering_output3"), Bounds (864, 240, 20, 20));
    EXPECT_TRUE (differ (rig.window->capture (labels), labelsBefore));
    EXPECT_FALSE (differ (rig.window->capture (beside), besideBefore));

    rig.window->click (outputMeter, Button::right);
    rig.window->settle();
    EXPECT_FALSE (hasLabel ("label_metering_output0"));
    EXPECT_EQ (rig.areaOf ("metering_output"), Bounds (864, 118, 64, 148));
}
