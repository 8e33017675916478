/*
 * Places a red picture in a viewport of 100 by 100 and checks, by the coloured areas in captures
 * and by the widgets' own bounds, how scrolling, clipping, the scroll bar and the margins move it.
 * Both tests open their viewport through the one helper, which lets them vary the record and the
 * child's bounds while the rest stays fixed.
 */
#include "gui/base/LookAndFeelCommons.h"
#include "gui/containers/GUIViewport.h"
#include "gui/images/GUIImage.h"
#include "tests/support/GuiTest.h"

using namespace OV;
using namespace TestDesktop;

namespace
{
const juce::Rectangle<int> viewportBounds (50, 50, 100, 100);
const juce::Colour accent (LookAndFeelCommons::defaultTextColour);

class ViewportTest : public GuiTest
{
protected:
    /// With a red picture for a child.
    GUIViewport& openViewport (ViewportDescriptor record, juce::Rectangle<int> child)
    {
        // Name and layout are set here whatever the caller passed, since the child and the
        // expected places depend on them.
        record.name = "viewport";
        record.layout = fixedLayout (viewportBounds);

        open (
            [=] (Description& description)
            {
                description.addSheet ("sheet", GuiFixture::makeSheet ({ juce::Colours::red }, 400));
                description.addTarget ("bars");
                description.add (record);
                description.add (ImageDescriptor { { .name = "child",
                                                     .layout = fixedLayout (child),
                                                     .parent = "viewport",
                                                     .images = { { "sheet", child.withZeroOrigin() * 2 } } } });
            });

        return get<GUIViewport> ("viewport");
    }

    juce::Rectangle<int> findChild() { return findColour (window->capture(), juce::Colours::red); }
};
} // namespace

TEST_F (ViewportTest, ScrollsAndClipsItsChildrenWithEitherKindOfBar)
{
    for (const auto barIsMesh : { true, false })
    {
        SCOPED_TRACE (barIsMesh);
        ViewportDescriptor record;
        record.verticalScrollBar = true;

        // With an image the bar is drawn from the "bars" target; without one the other kind is
        // used. The same places and colours are expected of both.
        if (barIsMesh)
            record.images = { { "bars", { 16, 200 } } };

        auto& viewport = openViewport (record, { 0, 60, 40, 140 });
        // An idle thumb is half transparent over the black ground, so this blend is the colour to
        // look for.
        const auto idleThumb = juce::Colours::black.overlaidWith (accent.withAlpha (0.5f));
        const auto thumbAtTop = findColour (window->capture(), idleThumb);
        // The child starts 60 down, at 50 + 60 = 110, and the viewport ends at 150, so 40 of its
        // 140 rows show.
        EXPECT_EQ (findChild(), juce::Rectangle (50, 110, 40, 40));
        EXPECT_EQ (thumbAtTop.getCentreX(), viewportBounds.getRight() - 4);
        EXPECT_NEAR (thumbAtTop.getHeight(), 46, 2);

        window->turnWheel (viewportBounds.getCentre(), -10);
        // The content is 60 + 140 = 200 tall and the view 100, so a long turn of the wheel stops
        // at 100. The child then spans -40 to 100 and fills the height of the view.
        EXPECT_EQ (viewport.viewport.getViewPositionY(), 100);
        EXPECT_EQ (findChild(), juce::Rectangle (50, 50, 40, 100));
        EXPECT_EQ (findColour (window->capture(), idleThumb), thumbAtTop.translated (0, 50));

        window->moveMouse (thumbAtTop.getCentre().translated (0, 50));
        EXPECT_FALSE (findColour (window->capture(), accent).isEmpty()) << "the thumb lights up under the mouse";

        viewport.setVisible (false, 0);
        EXPECT_EQ (findColour (window->capture(), juce::Colours::white, 254), juce::Rectangle<int>());
    }
}

TEST_F (ViewportTest, MarginsAreAppliedOnce)
{
    struct Case
    {
        bool trim;
        juce::Rectangle<int> child;
        juce::Point<int> position;
        int canvasWidth;
    };

    // With margins of 10, 5 and 10, trimming drops the child's own offset: 10 + 200 + 10 = 220.
    // Untrimmed it stays: 40 + 10 = 50 and 50 + 200 + 10 = 260. A child at -20 is moved in to the
    // margin, and its canvas is no narrower than the viewport's 100.
    for (const auto& [trim, child, position, canvasWidth] :
         { Case { true, { 40, 30, 200, 20 }, { 10, 5 }, 220 }, Case { false, { 40, 30, 200, 20 }, { 50, 35 }, 260 },
           Case { false, { -20, 0, 30, 20 }, { 10, 5 }, 100 } })
    {
        SCOPED_TRACE (child.toString() + (trim ? " trimmed" : ""));
        auto& viewport = openViewport ({ {}, { 10, 5, 10, 0 }, trim }, child);
        auto& picture = get ("child");

        // Hiding, showing and resizing each give the layout a chance to run again. Margins added
        // twice would put the first child at (20, 10).
        picture.setVisible (false, 0);
        window->settle();
        picture.setVisible (true, 0);
        EXPECT_EQ (findChild().getPosition(), viewportBounds.getPosition() + position);

        editor().resized();
        window->settle();
        EXPECT_EQ (picture.getBounds(), child.withPosition (position));
        EXPECT_EQ (viewport.canvas.getWidth(), canvasWidth);
    }
}
