#pragma once

#include "gui/containers/GUIGroupComponent.h"
#include "tests/support/GuiTest.h"

/// What the tests of the displays share.
namespace OV::Displays
{
using juce::Colour;
using Area = juce::Rectangle<int>;

inline const Colour red (0xffff0000), green (0xff00ff00), blue (0xff0000ff);

inline GUIElementDescriptor
inPanel (const juce::String& name, LayoutFunction layout, std::vector<ImageReference> images = {})
{
    return { .name = name, .layout = std::move (layout), .parent = "panel", .layer = 1, .images = std::move (images) };
}

/// Every display here lies in a group at (100, 50).
class DisplayTest : public GuiTest
{
protected:
    void openPanel (const std::function<void (Description&)>& describe)
    {
        open (
            [&describe] (Description& description)
            {
                description.add (
                    GroupComponentDescriptor { { .name = "panel", .layout = fixedLayout ({ 100, 50, 280, 200 }) } });
                describe (description);
            });
    }

    Area find (Colour colour) const { return TestDesktop::findColour (window->capture(), colour); }

    /// Checks that the colour goes and comes with the panel, and that removing the widget leaves nothing behind.
    void expectFollowsPanelAndLeaves (const juce::String& name, Colour colour)
    {
        const auto shown = find (colour);
        ASSERT_FALSE (shown.isEmpty());

        get ("panel").setVisible (false, 0);
        EXPECT_TRUE (find (colour).isEmpty());

        get ("panel").setVisible (true, 0);
        EXPECT_EQ (find (colour), shown);

        editor().removeElement (name);
        EXPECT_TRUE (find (colour).isEmpty());
    }
};
} // namespace OV::Displays
