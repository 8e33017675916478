/*
 * Puts a drawing, a meter, an analyser and an EQ curve side by side in one dialog and checks in a
 * captured picture that each is painted in its own place. The first three get a callback that
 * floods their area with one colour, while the curve shows a yellow image from a sheet. The dialog
 * is added first, then made visible and settled before the capture, because the picture is taken
 * from its component.
 */
#include "gui/containers/GUIDialogWindow.h"
#include "gui/displays/GUIDrawing.h"
#include "gui/displays/GUIEQCurve.h"
#include "gui/displays/GUIFrequencyAnalyser.h"
#include "gui/displays/GUIMetering.h"
#include "tests/gui/AnalyserModel.h"
#include "tests/gui/DisplayTest.h"

namespace
{
using namespace OV;
using namespace OV::Displays;

using PaintedDisplays = DisplayTest;

TEST_F (PaintedDisplays, InADialogJucePaintsThem)
{
    AnalyserModel model;
    const auto fillWith = [] (Colour colour)
    { return [colour] (juce::Graphics& g, auto&&...) { g.fillAll (colour); }; };
    const auto at = [] (const char* name, int x) { return inPanel (name, fixedLayout ({ x, 0, 30, 30 })); };

    open ([] (Description& description)
          { description.addSheet ("sheet", GuiFixture::makeSheet ({ juce::Colours::yellow })); });

    auto* dialog = editor().addAndInit (
        DialogWindowDescriptor { { .name = "panel", .layout = fixedLayout ({ 0, 0, 200, 100 }) } });
    editor().addAndInit (DrawingDescriptor { at ("drawing", 0), "none", {}, fillWith (red) })->setValue (1.0f);

    editor().addAndInit (MeteringDescriptor { at ("meter", 40),
                                              "none",
                                              "none",
                                              [] { return 2; },
                                              [] (int, GUIMetering&) { return 1.0f; },
                                              {},
                                              {},
                                              [&] (GUIMetering& meter) { meter.paintCallback = fillWith (green); } });

    editor().addAndInit (FrequencyAnalyserDescriptor { at ("analyser", 80),
                                                       {},
                                                       "none",
                                                       [&] (GUIFrequencyAnalyser& analyser)
                                                       {
                                                           analyser.model = &model;
                                                           analyser.curvePainter = fillWith (blue);
                                                       } });

    editor().addAndInit (
        EQCurveDescriptor { inPanel ("curve", fixedLayout ({ 120, 0, 30, 30 }), { { "sheet", { 40, 40 } } }) });
    dialog->setVisible (true, 0);
    window->settle();

    const auto picture = TestDesktop::capture (*dialog->getComponent());

    // Red is sought at x = 0, green at 40, blue at 80 and yellow at 120. The macro evaluates its
    // arguments once, so x advances by one per colour.
    for (int x = 0; const auto colour : { red, green, blue, juce::Colours::yellow })
        EXPECT_EQ (TestDesktop::findColour (picture, colour), Area (40 * x++, 0, 30, 30));

    // The getter returns 1.0 for either channel, which must already count as clipped.
    EXPECT_TRUE (get<GUIMetering> ("meter").getChannels()[1].clipped);
    // Closes while model still exists, since the analyser holds a pointer to that local.
    close();
}
} // namespace
