/*
 * Checks the editor as a whole: that its pixels agree with known audio levels, that its display
 * state is right with and without audio, and that dialogs, restored states, rescaling and closing
 * are handled. Signals of known level make screen positions predictable, so many checks compare
 * single pixels with figures worked out beforehand. Calling update() refreshes the editor at once,
 * whereas waitUntil() lets messages run in between, and the tests about who keeps the display
 * state rely on that difference.
 */
#include "editor/Layers.h"
#include "editor/Palette.h"
#include "gl/OpenGLElement.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/displays/GUIMetering.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace
{
using Bounds = juce::Rectangle<int>;
using TestDesktop::differ;

/// The brightest row of a picture's first column.
int findBrightestRow (const juce::Image& picture)
{
    // Starts at the top row and moves on only for more brightness, so the upper of two equal rows
    // wins and a uniform column gives 0.
    auto best = 0;

    for (int y = 0; y < picture.getHeight(); ++y)
        if (picture.getPixelAt (0, y).getBrightness() > picture.getPixelAt (0, best).getBrightness())
            best = y;

    return best;
}

bool isLit (juce::Colour pixel)
{
    return pixel.getBrightness() > Palette::darkColour.getBrightness() + 0.08f;
}

// The graph is 146 pixels square and covers 60 dB each way, with 0 dB at the top right. An input
// of -6 dB and an output of -15.6 dB lie 90 percent across and 26 percent down.
bool showsDiscAt (EditorWindow& window, float inputDb, float outputDb)
{
    // Off the disc's centre, through which the curve runs.
    const auto centre = Bounds (293, 120, 146, 146).getRelativePoint (1.0f + inputDb / 60.0f, -outputDb / 60.0f);
    return window.getPixel (centre.translated (1, 2)).getBrightness() > 0.6f;
}

void openDialog (QPPluginEditor& editor, const char* name)
{
    // Only the name matters here: a bare dialog stands for the real one when the editor looks for
    // dialogs to close.
    editor.addAndInit (OV::DialogWindowDescriptor { { .name = name, .layout = OV::fixedLayout ({ 100, 100 }) } });
}
} // namespace

class EditorAtScale : public testing::TestWithParam<float>
{
};

INSTANTIATE_TEST_SUITE_P (Editor, EditorAtScale, testing::Values (1.0f, 2.0f));

TEST_P (EditorAtScale, ShowsWhatTheAudioDoes)
{
    EditorRig rig ({}, GetParam());
    auto& window = *rig.window;
    const auto rowOf = [&] (Bounds column)
    { return (float) column.getY() + (float) findBrightestRow (window.capture (column)) / GetParam(); };

    EXPECT_EQ (rig.editor().getLocalBounds(), Bounds (1000, 560));
    EXPECT_FALSE (showsDiscAt (window, -1.0f, -1.0f));
    EXPECT_FALSE (isLit (window.getPixel ({ 141, 160 })));

    rig.makeStatic();
    // Puts the lower threshold out of the way. The input is 12 dB above the upper one at -18 dB
    // and keeps a fifth of that, so the output is -18 + 2.4 = -15.6 dB, a change of -9.6 dB.
    rig.set (QPParam::threshBelow, -60.0f);
    rig.startAudio (steadyLevels ({ -6.0f, -6.0f }));
    ASSERT_TRUE (TestDesktop::waitUntil ([&] { return showsDiscAt (window, -6.0f, -15.6f); }));

    // The input bars end at -6 dB (y 137), the output bars at -15.6 dB (y 160).
    EXPECT_TRUE (isLit (window.getPixel ({ 141, 139 })));
    EXPECT_FALSE (isLit (window.getPixel ({ 141, 135 })));
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return ! isLit (window.getPixel ({ 890, 158 })); }));
    EXPECT_TRUE (isLit (window.getPixel ({ 890, 162 })));

    // The gain-change bar hangs 9.6 of its 12 dB down from y 193.
    EXPECT_GT (window.getPixel ({ 842, 230 }).getRed(), 150);
    EXPECT_LT (window.getPixel ({ 842, 235 }).getRed(), 80);

    // The threshold lines cross the meter at -18 dB; the curve is the diagonal below that and rises by a fifth above.
    EXPECT_NEAR (rowOf ({ 120, 125, 1, 100 }), 166.0f, 1.0f);
    // Column 340 stands for an input of about -40.7 dB, below the threshold, so the diagonal lies
    // 40.7 / 60 * 146 = 99 pixels under the graph's top at y 120.
    EXPECT_NEAR (rowOf ({ 340, 180, 1, 70 }), 219.0f, 2.0f);
    EXPECT_NEAR (rowOf ({ 410, 125, 1, 38 }), 161.5f, 2.0f);

    // The spectrum has its peak at 1 kHz.
    rig.startAudio (sine (1000.0f, -6.0f));
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return isLit (window.getPixel ({ 677, 140 })); }));
    EXPECT_FALSE (isLit (window.getPixel ({ 710, 140 })));

    // A layer that was never built passes this check as well, which is why the named layers below
    // must be linked and not merely free of failure.
    for (const auto& [name, layer] : rig.editor().getOpenGLElements())
        EXPECT_NE (layer->getProgramState(), OV::OpenGLElement::ProgramState::failed)
            << name << ": " << layer->getProgramError();

    // A layer is built with its first mesh. These are the ones whose pixels were not looked at above.
    for (const auto* name :
         { Layers::coveringKnobs, Layers::bipolarKnobs, Layers::valueTexts, Layers::plainColour, Layers::midSideBars,
           Layers::transferGrid, Layers::mainFilterCurves, Layers::frontSprites, Layers::labels })
        EXPECT_EQ (rig.editor().findOpenGLElement (name)->getProgramState(), OV::OpenGLElement::ProgramState::linked)
            << name;
}

TEST (Editor, IsRightBeforeTheFirstBlockAndWhileNoAudioComes)
{
    constexpr juce::Point linkKnob { 906, 409 }, midSideButton { 569, 260 }, sideLevelKnob { 699, 258 };
    EditorRig rig;
    const auto shows = [&] (const char* name) { return rig.window->get (name).isVisible(); };
    const auto numDetectorBars = [&] { return rig.window->get<OV::GUIMetering> ("metering_SC").getChannels().size(); };
    const auto linkMoves = [&]
    {
        const auto before = rig.get (QPParam::link);
        rig.window->drag (linkKnob, { 0, 20 });
        return rig.get (QPParam::link) < before;
    };

    // The first frame.
    EXPECT_TRUE (shows ("button_ms"));
    EXPECT_FALSE (shows ("link_labeloff"));
    EXPECT_EQ (numDetectorBars(), 2u);
    EXPECT_TRUE (linkMoves());

    rig.window->click (midSideButton);
    rig.waitForFades();
    rig.window->drag (sideLevelKnob, { 0, -56 });
    EXPECT_NEAR (rig.get (QPParam::MSMK), 6.0f, 0.1f);

    // The curves are drawn from the filters that the audio would use.
    const auto curveArea = rig.areaOf ("eqc-mhp");
    // Changed with no audio running, so the editor alone has to work out the new curves. A short
    // run of audio afterwards must not alter the picture.
    rig.set (QPParam::mhp, 2000.0f);
    rig.set (QPParam::mlpo, 36.0f);
    rig.window->settle();
    const auto withoutAudio = rig.window->capture (curveArea);
    rig.play (steadyLevels ({}), 64);
    rig.window->settle();
    EXPECT_FALSE (differ (rig.window->capture (curveArea), withoutAudio));

    {
        const std::scoped_lock lock (*rig.kernel.getLock());
        rig.kernel.scInputSelected[1] = false;
    }

    rig.waitForFades();
    // A single detector channel leaves nothing to link, so the knob is dead and the off label
    // stays away too.
    EXPECT_FALSE (shows ("link_labeloff") || shows ("button_ms") || linkMoves());
    EXPECT_EQ (numDetectorBars(), 1u);

    rig.setLayout (juce::AudioChannelSet::create5point1());
    rig.waitForFades();
    EXPECT_TRUE (shows ("metering_ms") && shows ("lfemk_label") && shows ("link_labeloff"));
    EXPECT_FALSE (shows ("button_ms") || linkMoves());
    // Five of the six channels feed the detector; as not all take part, linking stays off.
    EXPECT_EQ (numDetectorBars(), 5u);
}

TEST (Editor, LeavesTheDisplayStateToTheAudioWhileItRunsAndTakesItOverWhenItStops)
{
    EditorRig rig;
    rig.startAudio (steadyLevels ({ -6.0f, -6.0f }));
    rig.stopAudio();

    // No message runs until the refresh is over, so the processor's timer cannot yet declare the audio stopped.
    ASSERT_TRUE (rig.processor.isAudioRunning());
    {
        const std::scoped_lock lock (*rig.kernel.getLock());
        rig.kernel.scInputSelected[1] = false;
    }

    // Called directly, so isAudioRunning() still holds and the refresh must leave the count at 2,
    // although channel 1 is already deselected.
    rig.editor().update();
    EXPECT_EQ (rig.kernel.detectorChannelCount, 2);

    ASSERT_TRUE (TestDesktop::waitUntil ([&] { return ! rig.processor.isAudioRunning(); }));
    rig.window->settle();
    EXPECT_EQ (rig.kernel.detectorChannelCount, 1);
}

TEST (Editor, FollowsTheKnobsWhileTheHostSendsOnlyEmptyBlocks)
{
    EditorRig rig;
    rig.startEmptyBlocks (30);
    // Empty blocks bring no samples, so the refresh has to carry the knob's change to the engine.
    // Being off beforehand shows that the later check sees a real change.
    ASSERT_FALSE (rig.kernel.engine.midSideActive);

    rig.set (QPParam::MS, 1.0f);
    rig.editor().update();
    EXPECT_TRUE (rig.kernel.engine.midSideActive);
}

TEST (Editor, OverMarkersStayLitUntilTheMeterIsClicked)
{
    EditorRig rig ({ .layout = juce::AudioChannelSet::discreteChannels (128) });
    const juce::Point lastChannelsMarker { 178, 196 };

    // Only channel 127 goes above full scale, at 1.5; the others stay at 0.1. Its marker must
    // still be lit when the 2048 samples are over, and the pixel beside it dark.
    rig.play ([] (int channel, int) { return channel == 127 ? 1.5f : 0.1f; }, 2048);
    EXPECT_EQ (rig.window->getPixel (lastChannelsMarker), Palette::clipColour);
    EXPECT_FALSE (isLit (rig.window->getPixel (lastChannelsMarker.translated (-1, 0))));

    rig.window->click ({ 147, 150 });
    EXPECT_FALSE (isLit (rig.window->getPixel (lastChannelsMarker)));
}

TEST (Editor, ALayoutChangeClosesTheDialogsThatListChannels)
{
    EditorRig rig;
    openDialog (rig.editor(), "dw_InputSelector");
    openDialog (rig.editor(), "dw_ParamLinks");
    rig.window->settle();
    EXPECT_NE (rig.editor().findElement ("dw_InputSelector"), nullptr);

    rig.setLayout (juce::AudioChannelSet::create5point1());
    rig.window->settle();
    EXPECT_EQ (rig.editor().findElement ("dw_InputSelector"), nullptr);
    EXPECT_EQ (rig.editor().findElement ("dw_ParamLinks"), nullptr);

    // The closing is posted, and must not outlive the editor.
    rig.setLayout (juce::AudioChannelSet::stereo());
    rig.editor().update();
    rig.closeEditor();
    // Runs whatever was still queued when the editor closed, so a message that reaches for it
    // fails here and not in a later test.
    TestDesktop::handlePendingEvents();
}

TEST (Editor, RecoversFromTheWildestValuesThatAStateCanHold)
{
    EditorRig rig;
    rig.waitForFades();
    const auto before = rig.window->capture();
    const auto sound = rig.saveState();

    // Just below the largest float, about 3.4e38: the values are finite when loaded, but
    // arithmetic on them can overflow. An infinity or NaN that stuck would still show after the
    // sound state is back.
    for (const auto* wild : { "3e38", "-3e38" })
    {
        auto state = sound; // NOLINT(performance-unnecessary-copy-initialization): changed through its children

        for (auto* set : state.getChildIterator())
            for (auto* entry : set->getChildIterator())
                if (entry->getStringAttribute ("Spc1") == "value" || entry->hasTagName ("PluginEditorResolution"))
                    entry->setAttribute ("value", wild);

        rig.restoreState (state);
        rig.window->settle();
    }

    rig.restoreState (sound);
    rig.waitForFades();
    const auto after = rig.window->capture();
    // Ends the test if the window did not regain its size, since the loops read both pictures at
    // the same coordinates.
    ASSERT_EQ (after.getBounds(), before.getBounds());
    auto numChanged = 0;

    for (int y = 0; y < after.getHeight(); ++y)
        for (int x = 0; x < after.getWidth(); ++x)
            if (std::abs (after.getPixelAt (x, y).getBrightness() - before.getPixelAt (x, y).getBrightness()) > 0.1f)
                ++numChanged;

    EXPECT_EQ (numChanged, 0);
}

TEST (EditorThreads, OpensRescalesAndClosesWhileAudioRuns)
{
    EditorRig rig;
    rig.set (QPParam::filt, 1.0f);
    rig.startAudio (noise());

    rig.window->setScale (1.5f);
    rig.openEditor();

    // Fetched after openEditor(), because the element belongs to the editor that is open now.
    const auto& meter = rig.window->get<OV::GUIMetering> ("metering_output");
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return meter.getChannels().at (0).value > 0.5f; }));
    // The audio has not been stopped, so the editor is taken down while blocks are still being
    // processed.
    rig.closeEditor();
}
