/*
 * Works the side-chain controls, the slope screens and the level curve with the mouse, then checks
 * parameters, kernel state, visible elements and captured pixels. Each test builds its own
 * EditorRig, which brings processor, kernel, audio and window together. The usual path is to set
 * or click something, let the window settle or the fades end, and only then look. Positions are
 * fixed logical pixels or element names, so a change of the layout has to be followed here.
 */
#include "editor/Palette.h"
#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIViewport.h"
#include "gui/displays/GUIEQCurve.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace
{
using Bounds = juce::Rectangle<int>;
using Set = juce::AudioChannelSet;
using TestDesktop::Button;
using TestDesktop::differ;
using TestDesktop::waitUntil;

constexpr juce::Point listen { 80, 384 }, external { 80, 417 }, meter { 147, 450 }, inputSelector { 123, 301 };
constexpr juce::Point linkFilters { 344, 515 }, linkKnob { 906, 409 }, peakModeKnob { 906, 502 };

void click (EditorRig& rig, const EditorWindow::Spot& spot, Button button = Button::left)
{
    rig.window->click (spot, button);
    rig.window->settle();
}

bool shows (const EditorRig& rig, const juce::String& name)
{
    return rig.window->get (name).isVisible();
}

/// The editor follows the selection without audio, too.
void useDetectorChannels (EditorRig& rig, std::initializer_list<size_t> channels)
{
    {
        const std::scoped_lock lock (*rig.kernel.getLock());

        // Writes every flag, so a channel left out of the list is switched off: { 4, 99 } leaves
        // exactly two selected, whatever was chosen before.
        for (size_t channel = 0; channel < QP::maxChannels; ++channel)
            rig.kernel.scInputSelected[channel] = std::ranges::count (channels, channel) > 0;
    }

    rig.waitForFades();
}

/// Where the light in a column of the dark display has its centre, in logical pixels.
float findLine (EditorWindow& window, Bounds column)
{
    const auto picture = window.capture (column);
    auto sum = 0.0f, moment = 0.0f;

    for (int y = 0; y < picture.getHeight(); ++y)
    {
        const auto light = std::max (0.0f, picture.getPixelAt (0, y).getBrightness() - 0.15f);
        sum += light;
        // Rows count at their centres, as fractions of the height, which makes the result
        // independent of the scale. Equal light in rows 15 and 16 of 32 gives 16 / 32, or 8 pixels
        // down a 16-pixel column.
        moment += light * ((float) y + 0.5f) / (float) picture.getHeight();
    }

    // A column without light gives 0 / 0, a NaN, which fails a near or less-than check, so a
    // missing line cannot pass for a found one.
    return (float) column.getY() + moment / sum * (float) column.getHeight();
}
} // namespace

TEST (BottomRow, ListenPlaysTheDetectorInputAndBlinks)
{
    EditorRig rig;
    // Channels 0 and 1 are the main input at -6 dB, 2 and 3 the side chain at -30 dB. Hearing the
    // main input gives a gain of 0 dB, hearing the external one -30 - (-6) = -24 dB.
    const auto signal = steadyLevels ({ -6.0f, -6.0f, -30.0f, -30.0f });
    rig.makeStatic();

    click (rig, listen);
    EXPECT_NEAR (rig.measureGainsDb (signal)[0], 0.0f, 0.01f);
    EXPECT_TRUE (waitUntil ([&] { return ! shows (rig, "button_listenSC"); }));
    EXPECT_TRUE (waitUntil ([&] { return shows (rig, "button_listenSC"); }));

    click (rig, external);
    EXPECT_NEAR (rig.measureGainsDb (signal)[0], -24.0f, 0.01f);

    // It takes a click while it is dark, too.
    click (rig, external);
    EXPECT_TRUE (waitUntil ([&] { return ! shows (rig, "button_listenSC"); }));
    click (rig, listen);
    EXPECT_TRUE (waitUntil ([&] { return shows (rig, "button_listenSC"); }));
    EXPECT_NEAR (rig.measureGainsDb (signal)[0], ProcessorRig::usualReductionDb, 0.01f);
    EXPECT_FALSE (rig.processor.getUndoRedo().canUndo());
}

TEST (BottomRow, TheExternalSideChainPutsAwayWhatShowedTheOtherBus)
{
    EditorRig rig;
    click (rig, meter, Button::right);
    EXPECT_TRUE (rig.processor.scMeterExpanded);
    click (rig, inputSelector);
    // Meter and dialog are first shown to be open; otherwise the checks after the next click could
    // pass without anything having been closed.
    ASSERT_NE (rig.editor().findElement ("dw_InputSelector"), nullptr);

    click (rig, external);
    EXPECT_TRUE (rig.kernel.externalSideChain);
    EXPECT_FALSE (rig.kernel.inputSelectorLinked);
    EXPECT_FALSE (rig.processor.scMeterExpanded);
    EXPECT_EQ (rig.editor().findElement ("dw_InputSelector"), nullptr);
}

TEST (BottomRow, TheModuleOptionLeavesOutTheExternalSideChain)
{
    EditorRig rig ({ .hostedAsModule = true, .moduleHostOption = true });
    EXPECT_EQ (rig.editor().findElement ("button_extSC"), nullptr);
}

TEST (BottomRow, TheMeterFollowsTheDetectorChannels)
{
    EditorRig rig ({ .layout = Set::discreteChannels (128) });
    rig.play (noise(), 64);
    rig.window->settle();
    EXPECT_EQ (rig.areaOf ("drawing_scthr"), Bounds (115, 379, 64, 65));
    EXPECT_EQ (rig.areaOf ("drawing_scthr2"), Bounds (115, 456, 64, 65));

    click (rig, meter, Button::right);
    rig.window->turnWheel (meter, -3);
    EXPECT_GT (rig.window->get<OV::GUIViewport> ("viewport_metering_SC").viewport.getViewPositionX(), 0);

    useDetectorChannels (rig, { 4, 99 });
    // Labels count from 1, so channels 4 and 99 read 5 and 100. Two channels need one row only:
    // the first drawing grows to 124 pixels and the second is empty.
    EXPECT_EQ (rig.textOf ("label_metering_SC0"), "5");
    EXPECT_EQ (rig.textOf ("label_metering_SC1"), "100");
    EXPECT_EQ (rig.areaOf ("drawing_scthr").getHeight(), 124);
    EXPECT_TRUE (rig.areaOf ("drawing_scthr2").isEmpty());
}

TEST (BottomRow, LinkAndPeakModeWorkOnlyWhereTheyHaveAnEffect)
{
    EditorRig rig ({ .layout = Set::createLCR() });

    // Dragging down lowers a working knob, so a value that stays put means the knob is out of
    // action. Each successful probe uses up some travel, and a knob at its minimum would look
    // dead.
    const auto moves = [&] (juce::Point<int> knob, QPParameterId id)
    {
        const auto before = rig.get (id);
        rig.window->drag (knob, { 0, 20 });
        return rig.get (id) < before;
    };

    // Reads as: link knob moves, off label shows, peak mode knob moves. The order in which the
    // tuple's arguments are evaluated is open, so no probe may depend on another.
    const auto state = [&]
    {
        return std::tuple (moves (linkKnob, QPParam::link), shows (rig, "link_labeloff"),
                           moves (peakModeKnob, QPParam::peakmode));
    };

    useDetectorChannels (rig, { 0 });
    EXPECT_EQ (state(), std::tuple (false, false, false));

    useDetectorChannels (rig, { 0, 2 });
    EXPECT_EQ (state(), std::tuple (false, true, true));

    useDetectorChannels (rig, { 0, 1, 2 });
    EXPECT_EQ (state(), std::tuple (true, false, true));
}

TEST (BottomRow, TheFilterLinkNeedsBothPairsOfFiltersOn)
{
    EditorRig rig;

    // Each switch is off alone, since its round ends by putting it back to 1. The click must then
    // leave linkf at 1; with both on, the same click clears it.
    for (const auto off : { QPParam::filt, QPParam::filterssc })
    {
        rig.set (off, 0.0f);
        rig.window->settle();
        click (rig, linkFilters);
        EXPECT_EQ (rig.get (QPParam::linkf), 1.0f) << off.text;
        rig.set (off, 1.0f);
    }

    rig.window->settle();
    click (rig, linkFilters);
    EXPECT_EQ (rig.get (QPParam::linkf), 0.0f);
    EXPECT_FALSE (rig.processor.getUndoRedo().canUndo());
}

// While linked, the side-chain handle writes the main cut-off. Unlinking in mid-drag must not move
// the drag over to the side-chain's own parameter.
TEST (BottomRow, ADragStaysOnTheCutOffThatItBeganOn)
{
    EditorRig rig;
    const auto& handle = rig.window->get<OV::GUIEQCurve> ("eqc-schp").handle;
    const auto lowest = rig.get (QPParam::schp);

    // Linked, though no audio has run.
    rig.window->drag (handle, { 40, 0 });
    const auto dragged = rig.get (QPParam::mhp);
    EXPECT_GT (dragged, lowest);

    rig.window->settle();
    const auto start = rig.window->toScreen (handle);
    TestDesktop::moveMouse (start);
    TestDesktop::pressMouse();
    // The link goes off with the mouse button still held. Playing and settling let the editor take
    // up the change before the mouse moves on, so the rest of the drag meets the new state.
    rig.set (QPParam::linkf, 0.0f);
    rig.play (noise(), 64);
    rig.window->settle();
    TestDesktop::moveMouse (start.translated (30, 0));
    TestDesktop::releaseMouse();

    EXPECT_GT (rig.get (QPParam::mhp), dragged);
    EXPECT_EQ (rig.get (QPParam::schp), lowest);
    // A release that looked up its parameter anew would end a gesture on schp and leave the one on
    // mhp open.
    EXPECT_FALSE (rig.kernel.getParameter (QPParam::mhp).isGestureOpen());

    rig.processor.getUndoRedo().undo();
    EXPECT_NEAR (rig.get (QPParam::mhp), dragged, 0.001f);

    rig.window->settle();
    EXPECT_EQ (rig.textOf ("scfiltv_labelHP"), "HP: 5 Hz");
    rig.window->drag (handle, { 40, 0 });
    EXPECT_GT (rig.get (QPParam::schp), lowest);
}

TEST (SlopeScreens, AChoiceIsOneUndoStepAndClosesTheScreen)
{
    struct Case
    {
        const char* opener;
        int screen;
        bool linked;
        QPParameterId slope;
    };

    // The last two rows share a button and a screen: unlinked, the choice goes to the side-chain's
    // sclpo, linked to the main filter's mlpo.
    const Case cases[] {
        { "button_hpslope", 0, false, QPParam::mhpo },    { "button_lpslope", 1, false, QPParam::mlpo },
        { "button_schpslope", 2, false, QPParam::schpo }, { "button_sclpslope", 3, false, QPParam::sclpo },
        { "button_sclpslope", 3, true, QPParam::mlpo },
    };

    EditorRig rig;
    auto& history = rig.processor.getUndoRedo();

    for (const auto& [opener, screen, linked, slope] : cases)
    {
        SCOPED_TRACE (slope.text);
        // The last digit picks the slope in steps of 6 dB, so button_slope04 on screen 0 gives 4 *
        // 6 = 24 dB.
        const auto choice = "button_slope" + juce::String (screen) + "4";

        rig.set (QPParam::linkf, linked ? 1.0f : 0.0f);
        const auto six = rig.window->capture (rig.areaOf (opener));

        click (rig, opener);
        click (rig, choice);
        EXPECT_NEAR (rig.get (slope), 24.0f, 0.001f);
        EXPECT_FALSE (shows (rig, "slopeGroup" + juce::String (screen)));
        EXPECT_TRUE (differ (rig.window->capture (rig.areaOf (opener)), six));

        history.undo();
        EXPECT_NEAR (rig.get (slope), 6.0f, 0.001f);
        // One undo empties the history: the choice was a single step, and rig.set() recorded none.
        // The next round starts from 6 dB again.
        EXPECT_FALSE (history.canUndo());
    }
}

TEST (SlopeScreens, HideTheSpectrumBeneath)
{
    EditorRig rig;
    const auto screenArea = [&] (int screen) { return rig.areaOf ("slopeGroup" + juce::String (screen)); };

    click (rig, "button_hpslope");
    click (rig, "button_schpslope");
    rig.waitForFades();
    // Without audio there is no spectrum, so these pictures show the screens alone and serve as
    // the reference.
    const juce::Image silent[] { rig.window->capture (screenArea (0)), rig.window->capture (screenArea (2)) };

    rig.startAudio (noise());
    rig.waitForFades();
    rig.window->savePicture ("slope-screens-over-spectrum");
    EXPECT_FALSE (differ (rig.window->capture (screenArea (0)), silent[0]));
    EXPECT_FALSE (differ (rig.window->capture (screenArea (2)), silent[1]));

    // Closed, the spectrum is there again.
    click (rig, "button_hpslope");
    rig.waitForFades();
    EXPECT_TRUE (differ (rig.window->capture (screenArea (0)), silent[0]));
}

TEST (SlopeScreens, OneOfAPairIsOpenAndCoversItsCurves)
{
    EditorRig rig;
    const auto openScreens = [&]
    {
        std::string numbers;

        for (const auto number : std::string ("0123"))
            if (shows (rig, juce::String ("slopeGroup") + number))
                numbers += number;

        return numbers;
    };

    click (rig, "button_slope05");
    EXPECT_EQ (openScreens(), "");

    click (rig, "button_hpslope");
    click (rig, "button_schpslope");
    EXPECT_EQ (openScreens(), "02");

    // Screens 0 and 1 form a pair, so opening 1 closes 0 but leaves 2 alone.
    click (rig, "button_lpslope");
    EXPECT_EQ (openScreens(), "12");
    EXPECT_TRUE (rig.window->get<OV::GUIButton> ("button_slope11").getToggleState());

    // Neither the current slope nor a click that is meant for the host changes anything.
    click (rig, "button_slope11");
    {
        const TestDesktop::HeldKey control ("Control_L"), alt ("Alt_L");
        click (rig, "button_slope12");
    }
    EXPECT_EQ (openScreens(), "12");
    EXPECT_FALSE (rig.processor.getUndoRedo().canUndo());

    click (rig, "button_lpslope");
    EXPECT_EQ (openScreens(), "2");
    rig.window->drag (rig.window->get<OV::GUIEQCurve> ("eqc-mhp").handle, { 40, 0 });
    EXPECT_GT (rig.get (QPParam::mhp), 10.0f);

    // A release anywhere chooses.
    rig.window->drag ("button_slope23", { 0, -150 });
    // Pressed on slope 3 and released 150 pixels higher, the button still chooses 3 * 6 = 18 dB.
    // The value lands in mhpo because the filters are linked.
    EXPECT_NEAR (rig.get (QPParam::mhpo), 18.0f, 0.001f);

    // The order matters: linkf goes first and stays 0, so the second round opens the screen
    // unlinked and closes it by switching filterssc off.
    for (const auto id : { QPParam::linkf, QPParam::filterssc })
    {
        rig.window->settle();
        click (rig, "button_sclpslope");
        EXPECT_EQ (openScreens(), "3");
        rig.set (id, 0.0f);
        rig.window->settle();
        EXPECT_EQ (openScreens(), "") << id.text;
    }
}

// The parameter is the window's scale; positions are compared in logical pixels, so the same
// tolerances serve both values.
class RunningCurve : public testing::TestWithParam<float>
{
};

INSTANTIATE_TEST_SUITE_P (BottomRow, RunningCurve, testing::Values (1.0f, 2.0f));

TEST_P (RunningCurve, MeetsTheThresholdLineOfTheSameLevel)
{
    EditorRig rig ({}, GetParam());
    rig.makeStatic();

    for (const auto levelDb : { -6.0f, -48.0f })
    {
        // 0 dB lies at y 375 and -60 dB 146 pixels lower, at 521. So -6 dB gives 389.6 and -48 dB
        // gives 491.8.
        const auto y = 375.0f - levelDb / 60.0f * 146.0f;
        const auto lineAt = [&] (int x) { return findLine (*rig.window, { x, (int) y - 8, 1, 16 }); };

        rig.set (QPParam::threshAbove, levelDb);
        rig.set (QPParam::threshBelow, levelDb);
        const auto thresholdY = lineAt (835);
        EXPECT_NEAR (thresholdY, y, 1.0f);

        // Moves both threshold lines to y 448, outside the searched column, so that only the
        // running curve can be found there.
        rig.set (QPParam::threshAbove, -30.0f);
        rig.set (QPParam::threshBelow, -30.0f);
        rig.startAudio (steadyLevels ({ levelDb, levelDb }));
        EXPECT_TRUE (waitUntil ([&] { return std::abs (lineAt (835) - thresholdY) < 1.0f; }))
            << lineAt (835) << " against " << thresholdY;
    }
}

TEST (BottomRow, ThreeDetectorsDrawThreeCurvesAndTheHighestLightsItsLamp)
{
    EditorRig rig;
    const auto isLit = [&] (int lampY) { return rig.window->getPixel ({ 428, lampY }).getBrightness() > 0.7f; };
    const auto litLamps = [&] { return std::tuple (isLit (417), isLit (465), isLit (514)); };

    // A thin line is darker than its colour, but has its hue.
    const auto showsCurve = [&] (juce::Colour colour, int levelDb)
    {
        return waitUntil (
            [&]
            {
                // Integer arithmetic drops the fraction: -24 dB is 3504 / 60 = 58 pixels below y
                // 375, at row 433, and -36 dB is at row 462.
                const auto pixel = rig.window->getPixel ({ 835, 375 - levelDb * 146 / 60 });
                return pixel.getBrightness() > 0.5f && std::abs (pixel.getHue() - colour.getHue()) < 0.03f;
            });
    };

    // Until audio arrives the curve rests at the bottom.
    rig.window->waitForFrames (8);
    EXPECT_TRUE (showsCurve (Palette::curveColour, -60));

    for (const auto& detector : QPParam::detectors)
        for (const auto time : { detector.attack, detector.release })
            rig.set (time, 0.0f);

    rig.makeStatic();
    rig.startAudio (steadyLevels ({ -30.0f, -30.0f }));
    EXPECT_TRUE (showsCurve (Palette::curveColour, -30));

    rig.kernel.setTopology (QPAudioKernel::threeDetectors, QPAudioKernel::restoredFadeMs);
    rig.waitForFades();
    // Three detectors at the same level have no highest among them, so no lamp is lit yet.
    EXPECT_TRUE (waitUntil ([&] { return litLamps() == std::tuple (false, false, false); }));

    // The drives shift two of the three curves, to -30 + 6 = -24 dB and -30 - 6 = -36 dB. The
    // second is now the highest and lights its lamp alone.
    rig.set (QPParam::driveMid, 6.0f);
    rig.set (QPParam::driveSlow, -6.0f);
    EXPECT_TRUE (showsCurve (Palette::detector1CurveColour, -30));
    EXPECT_TRUE (showsCurve (Palette::detector2CurveColour, -24));
    EXPECT_TRUE (showsCurve (Palette::detector3CurveColour, -36));
    EXPECT_TRUE (waitUntil ([&] { return litLamps() == std::tuple (false, true, false); }));
}
