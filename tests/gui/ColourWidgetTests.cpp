/*
 * Checks that a colour overlay tints its area and that a hue strip turns mouse positions into
 * colours. Both tests build one widget through a descriptor, act on it and then compare captured
 * pixels, with the strip's signal also recording the last colour picked.
 */
#include "gui/colours/GUIColourOverlay.h"
#include "gui/colours/GUIColourSelector.h"
#include "tests/support/GuiTest.h"

namespace
{
using namespace OV;
using namespace TestDesktop;
using Rect = juce::Rectangle<int>;
namespace Colours = juce::Colours;

using ColourWidgets = GuiTest;

TEST_F (ColourWidgets, AnOverlayTintsItsRectangle)
{
    for (const auto withOpenGL : { true, false })
    {
        SCOPED_TRACE (withOpenGL);
        open (
            [&] (Description& d)
            {
                d.sizeSpec->useOpenGL = withOpenGL;
                d.addDrawing ("tint", "color = vec4 (1.0);").useOverlayColour = true;
                d.add (ColourOverlayDescriptor { { .name = "overlay", .layout = fixedLayout ({ 30, 40, 50, 60 }) },
                                                 Colours::red.withAlpha (0.5f),
                                                 "tint" });
            });

        const auto find = [this] (juce::Colour colour) { return findColour (window->capture ({ 120, 120 }), colour); };
        auto& overlay = get<GUIColourOverlay> ("overlay");
        // With OpenGL the drawing yields white, and half-transparent red over it gives ffff8080.
        // Without OpenGL the result is the same red over black, 800000.
        EXPECT_EQ (find (juce::Colour (withOpenGL ? 0xffff8080 : 0xff800000)), Rect (30, 40, 50, 60));

        overlay.colour = Colours::blue;
        // The colour is a plain field, so the test runs an update after assigning it and before
        // capturing.
        overlay.update();
        EXPECT_EQ (find (Colours::blue), Rect (30, 40, 50, 60));

        overlay.setVisible (false, 0);
        EXPECT_TRUE (find (Colours::blue).isEmpty());
        // The overlay is shown again first, so that the empty result below is due to the removal
        // and not to the hiding.
        overlay.setVisible (true, 0);
        editor().removeElement ("overlay");
        EXPECT_TRUE (find (Colours::blue).isEmpty());
    }
}

TEST_F (ColourWidgets, TheHueStripPicksAndMarksAColour)
{
    open (
        [] (Description& d) {
            d.add (ColourSelectorDescriptor { { .name = "hues", .layout = fixedLayout ({ 100, 20, 200, 20 }) } });
        });

    auto& selector = get<GUIColourSelector> ("hues");
    Receiver receiver;
    juce::Colour picked;
    selector.colourChanged.connect (&receiver, [&] (const juce::Colour& colour) { picked = colour; });

    // The drag starts at the centre, x = 200, and ends at 50, left of the strip's start at 100.
    // The position is held at the edge, giving hue 0. The opposite drag ends at 350 and stops just
    // short of hue 1, which would be red again.
    window->drag ("hues", { -150, 0 });
    EXPECT_EQ (picked, Colours::red);
    window->drag ("hues", { 150, 0 });
    EXPECT_NEAR (picked.getHue(), 0.999f, 0.001f);

    window->click ("hues");
    EXPECT_EQ (selector.getColour(), Colours::cyan);
    EXPECT_NEAR (findColour (window->capture(), Colours::cyan, 40).getX(), 199, 1);
    // This point is 133 of 200 units along, a hue of 0.665 and so nearly blue. A value of 89
    // instead of 255 shows that the strip is drawn darker than the colour it picks.
    EXPECT_TRUE (isNear (window->getPixel ({ 233, 30 }), juce::Colour (0, 0, 89)));
    window->savePicture ("hue-strip");

    selector.setEnabled (false);
    window->click ({ 110, 30 });
    EXPECT_EQ (picked, Colours::cyan);
}
} // namespace
