/*
 * Shows one sheet sprite, one SVG drawing and one picture made by a callback, and looks for each
 * in a window capture by its plain colour. The test repeats with and without OpenGL and at scales
 * 1 and 2, so expected rectangles are multiplied by the scale. Removing the elements must then
 * take the three colours off the screen.
 */
#include "tests/gui/BasicWidgetTest.h"

namespace
{
using namespace OV;
using namespace OV::BasicWidgets;
using namespace TestDesktop;

using Images = BasicWidgetTest;

/// A cyan picture of 30 by 20 at the display scale.
ImageDescriptor providedImage (juce::Point<int> position, int& calls)
{
    ImageDescriptor record { { .name = "provided", .layout = fixedLayout (Rect (30, 20) + position) } };

    record.configure = [&calls] (GUIImage& widget)
    {
        widget.imageProvider = [&] (juce::Image& picture, juce::String& target, juce::Point<int>&)
        {
            // The picture is sized in physical pixels: at scale 2 it is 60 by 40, although the
            // layout stays 30 by 20.
            const auto pixels = (Rect (30, 20).toFloat() * widget.editor->getDisplayScale()).toNearestInt();
            picture = juce::Image (juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), false);
            // The image was created without clearing, so its pixels are undefined until this fill.
            picture.clear (pixels, Colours::cyan);
            target = "text";
            ++calls;
        };
    };

    return record;
}

TEST_F (Images, ShowSpritesDrawingsAndProvidedPictures)
{
    for (const auto withOpenGL : { true, false })
    {
        SCOPED_TRACE (withOpenGL);
        int calls = 0;

        open (
            [&] (Description& d)
            {
                d.sizeSpec->useOpenGL = withOpenGL;
                addLayers (d);
                d.add (image ("sprite", { 10, 10, 20, 20 }, blueSprite));
                d.add (image ("drawing", { 50, 10, 20, 20 }, { "svg" }));
                d.add (providedImage ({ 90, 10 }, calls));
            });

        for (const auto scale : { 1, 2 })
        {
            window->setScale ((float) scale);
            editor().resized();

            const auto picture = window->capture ({ 150, 50 });
            EXPECT_EQ (findColour (picture, Colours::blue, 100), Rect (10, 10, 20, 20) * scale);
            EXPECT_EQ (findColour (picture, Colours::yellow, 100), Rect (50, 10, 20, 20) * scale);
            EXPECT_EQ (findColour (picture, Colours::cyan, 100), Rect (90, 10, 30, 20) * scale);
            // The count runs on through the scale loop: 1 after the first scale, 2 after the
            // second. A provider called on every repaint would exceed it.
            EXPECT_EQ (calls, scale) << "once for each scale";
        }

        for (const auto* name : { "sprite", "drawing", "provided" })
            editor().removeElement (name);

        const auto picture = window->capture ({ 150, 50 });

        for (const auto colour : { Colours::blue, Colours::yellow, Colours::cyan })
            EXPECT_TRUE (findColour (picture, colour, 100).isEmpty());
    }
}
} // namespace
